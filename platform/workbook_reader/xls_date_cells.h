#pragma once

// The numbers of an XLS workbook's first sheet that its cells' formats may show as dates or
// times, read in the structure check's walk of the records (platform/workbook_reader/
// xls_record_rules.h). libfreexl tells a date's or a time's format from a number's, and gives such
// a cell as its text, but reads the serial a day early for every year past 1900 that ends a
// century and is no leap year, gives an elapsed time ("[h]:mm") of a day or more as the time of
// day, a serial below 1 as 1900-01-01, and the calendar of 1904 a day on. The reading shows the
// cells libfreexl takes for dates and times from these numbers instead
// (platform/workbook_reader/serial_dates.h).

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

struct t_xls_serial {
    uint32_t key = 0;      // row << 16 | column
    bool elapsed = false;  // its format counts hours past a day
    double value = 0;
};

struct t_xls_serials {
    std::vector<t_xls_serial> cells;  // by row and column, the last record of each
    bool from_1904 = false;           // the workbook counts its days from 1904-01-01

    // The number of the cell, or null where no number of a date's format was read there.
    const t_xls_serial* find(uint32_t row, uint32_t column) const;
};

class t_xls_date_cells {
public:
    // Every record inside a part of the workbook but its BOF, in order, whose size the structure
    // check found to be that of its kind: `globals` whether it is in the workbook's globals,
    // `first_sheet` whether in the sheet libfreexl reads first.
    void take(uint16_t type, uint16_t version, const unsigned char* data, size_t size, bool globals,
              bool first_sheet);
    // Once the last record is taken.
    t_xls_serials take_serials();

private:
    struct t_format {
        bool dated = false;    // it may show a date or a time
        bool elapsed = false;  // hours past a day
    };

    void take_format(uint16_t version, const unsigned char* data, size_t size);
    t_format format_of_cell(uint16_t cell_format) const;
    void keep(uint32_t row, uint32_t column, uint16_t cell_format, double value);

    std::vector<uint16_t> cell_formats_;    // the number format of each cell format, in order
    std::map<uint16_t, t_format> formats_;  // the number formats the workbook writes out
    t_xls_serials serials_;
};

#pragma once

// What libfreexl keeps of the records of an XLS workbook's parts, as the structure check walks
// them (platform/workbook_reader/xls_structure.cpp): where each part begins and ends, the records
// of the globals it keeps one of, a sheet's size and cells, and the bytes it is to read otherwise.

#include "platform/workbook_reader/xls_date_cells.h"
#include "platform/workbook_reader/xls_shared_texts.h"
#include "platform/workbook_reader/xls_skipped_cells.h"
#include "platform/workbook_reader/xls_structure.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// A byte of the workbook stream that libfreexl is to read as another.
struct t_changed_byte {
    uint64_t at;
    unsigned char byte;
};

// What libfreexl keeps of the records of the parts it reads, and where it keeps it, record by
// record: a record it trusts out of place, repeated, or shorter than what it reads of it is
// damage; a sound record it cannot read (a part inside a sheet, a code page, a text too long) is
// what makes the file unreadable.
class t_record_rules {
public:
    t_xls_structure take(uint16_t type, const unsigned char* data, size_t size, uint64_t at);
    // Once the last record is taken.
    t_xls_structure end() const;
    // 0 between parts, 1 inside one.
    int depth() const { return depth_; }
    t_xls_skipped_cells& skipped() { return skipped_; }
    t_xls_date_cells& dates() { return dates_; }
    uint16_t version() const { return version_; }
    // The bytes libfreexl is to read otherwise, in the stream's order.
    const std::vector<t_changed_byte>& changed_bytes() const { return changed_; }
    // Whether the part the globals list last (it begins last) has begun, and whether a part
    // began after it, which nothing lists.
    bool last_listed_part_begun() const {
        return !listed_.empty() && !begun_.empty() && begun_.back() >= last_listed();
    }
    bool part_after_last_listed() const { return last_listed_part_begun() && begun_.back() > last_listed(); }

private:
    t_xls_structure take_of_globals(uint16_t type, const unsigned char* data, size_t size, uint64_t at);
    t_xls_structure take_excel5_format(const unsigned char* data, size_t size, uint64_t at);
    t_xls_structure read_texts(t_xls_shared_texts::t_verdict verdict) const;
    // Where the part the globals list last begins; there is one.
    uint32_t last_listed() const { return *std::max_element(listed_.begin(), listed_.end()); }

    int depth_ = 0;
    int parts_ = 0;
    uint16_t version_ = 0;
    std::vector<uint32_t> listed_;  // where the sheets begin, as the globals say
    std::vector<uint32_t> begun_;   // where the parts after the globals begin
    // Of the part being read.
    bool sized_ = false;   // a DIMENSIONS record came
    bool celled_ = false;  // a cell record libfreexl reads came
    // The columns its cells begin in and those they fill: libfreexl sizes a sheet that does not
    // give its size by where each cell record begins.
    uint32_t columns_begun_ = 0;
    uint32_t columns_filled_ = 0;
    uint32_t unsized_ = 0;  // where the last part holding cells without its size began, or 0
    // Of the globals: records libfreexl keeps one of.
    bool texts_read_ = false;
    bool code_page_read_ = false;
    bool date_mode_read_ = false;
    uint16_t code_page_ = 1252;  // as Excel 5 takes a workbook that names none
    uint32_t cell_formats_ = 0;
    t_xls_shared_texts texts_;
    bool in_texts_ = false;  // CONTINUE records go on the table of texts
    // The characters of a text cell longer than its record, which the record after it tells apart.
    uint32_t text_going_on_ = 0;
    t_xls_skipped_cells skipped_;
    t_xls_date_cells dates_;
    std::vector<t_changed_byte> changed_;
    std::vector<unsigned char> walk_;  // of a record's bytes, for `ends_in_records_with`
};

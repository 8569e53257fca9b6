// Dates and times of XLS files into a grid, as the spreadsheet shows them: libfreexl tells a
// date's or a time's format from a number's, and the reader shows such a cell from its number.

#include "platform/grid_excel.h"

#include "tests/platform/spreadsheet_test_support.h"
#include "tests/platform/xls_test_files.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <iterator>

#include <string>
#include <vector>

#include <gtest/gtest.h>

// Gnumeric's Excel 95 week of hours: libfreexl read 19 of its cells otherwise than the
// spreadsheet shows them. An elapsed time of a day or more under "[h]:mm" came in as the time of
// day (41:50 as 17:50:00), a date past 2100-02-28 a day early for every year that ends a century
// and is no leap year (9999-12-31 as 9999-11-01), and the serials 0 and -1 as 1900-01-01. The
// spreadsheet shows 0 as the day before the first, and no date for -1, whose number comes in.
TEST_F(xls_import, gnumerics_week_of_hours_reads_as_the_spreadsheet_shows_it) {
    const QStringList rows = {
        "Employee|Mon|Tue|Wed|Thu|Fri|Week|Overtime|Week as number",
        "Anna Müller|08:30:00|09:15:00|07:45:00|10:00:00|06:20:00|41:50:00|01:50:00|41.8333333333333",
        "???? ??????|08:30:00|09:15:00|07:45:00|10:00:00|06:21:00|41:51:00|01:51:00|41.85",
        "????? ?????|08:30:00|09:15:00|07:45:00|10:00:00|06:22:00|41:52:00|01:52:00|41.8666666666667",
        "?? ??|08:30:00|09:15:00|07:45:00|10:00:00|06:23:00|41:53:00|01:53:00|41.8833333333333",
        "Omar Haddad|08:30:00|09:15:00|07:45:00|10:00:00|06:24:00|41:54:00|01:54:00|41.9",
        "Zoë Ørsted|08:30:00|09:15:00|07:45:00|10:00:00|06:25:00|41:55:00|01:55:00|41.9166666666667",
        "Total||||||251:15:00|11:15:00|251.25",
        "constant durations|26:15:00|36:00:00|18:00:00|49:30:00|00:00:00|||",
        "serials|-1|1900-01-00|1900-02-27|1900-02-28|1900-03-01|12:00:00|9999-12-31|9999-12-31 12:00:00",
        "more dates|9000-01-01|5000-06-15|3000-02-28|2100-03-01|2400-02-29|1904-01-01|1900-02-28|1900-03-01",
    };
    const QString path = QStringLiteral(SARNEL_TEST_DATA_DIR "/xls_dates_and_elapsed_times.xls");
    std::string reason;
    ASSERT_EQ(import_grid_from_excel(*grid, path, &reason), excel_ok) << reason;
    EXPECT_EQ(data_rows(*grid), in_user_format(rows.join(u'\n').toUtf8().constData()));
    EXPECT_EQ(read_here(path), "");
}

// Each kind of number cell (a number, a whole number, one of several, a formula's) in the formats
// of dates, times and elapsed times, on the calendar of 1900 and on that of 1904, which a workbook
// names in its globals: libfreexl showed the calendar of 1904 a day on (0 as 1904-01-02), and
// the last half second of a day as 24:00:00. Where the spreadsheet shows no date, past
// 9999-12-31 or below 0, the number comes in; a format of numbers keeps its number.
TEST_F(xls_import, dates_and_times_of_each_cell_read_on_either_calendar) {
    const struct {
        double serial;
        const char* format;
        const char* of_1900;
        const char* of_1904;
    } cases[] = {
        {73110, "YYYY-MM-DD", "2100-03-01", "2104-03-02"},
        {2958465, "YYYY-MM-DD", "9999-12-31", "2958465"},
        {0, "YYYY-MM-DD", "1900-01-00", "1904-01-01"},
        {-1, "YYYY-MM-DD", "-1", "-1"},
        {60, "D.M.YYYY", "1900-02-29", "1904-03-01"},
        {45366.35416666667, "YYYY-MM-DD HH:MM", "2024-03-15 08:30:00", "2028-03-16 08:30:00"},
        {2958465.5, "hh:mm:ss", "12:00:00", "2958465.5"},
        {1.75, "hh:mm:ss", "18:00:00", "18:00:00"},
        {0.9999999, "h:mm", "00:00:00", "00:00:00"},
        {1.7430555555555556, "[h]:mm", "41:50:00", "41:50:00"},
        {10.46875, "[hh]:mm:ss", "251:15:00", "251:15:00"},
        {1.5, "[mm]:ss", "36:00:00", "36:00:00"},
        {1.75, "0.00", "1.75", "1.75"},
        {1.75, "\"h\"0", "1.75", "1.75"},
    };
    QJsonArray cells;
    for (size_t i = 0; i < std::size(cases); ++i)
        cells.append(QJsonObject{{"row", int(i)},
                                 {"col", 0},
                                 {"kind", "number"},
                                 {"value", cases[i].serial},
                                 {"format", cases[i].format}});
    // The sheet's size takes in the cells added below.
    cells.append(QJsonObject{{"row", 21}, {"col", 2}, {"kind", "text"}, {"value", "end"}});
    write_xls(file("written.xls"), cells);
    const t_compound_file written(file_bytes(file("written.xls")));
    std::vector<t_record> records = records_of(written.stream());
    // The cell formats of the dates and of the elapsed hours, as xlwt gave them to the first cells.
    const auto format_of_row = [&](uint16_t row) {
        for (const t_record& r : records)
            if ((r.type == 0x0203 || r.type == 0x027E) && r.data.size() >= 6 && le16(row) == r.data.left(2))
                return r.data.mid(4, 2);
        ADD_FAILURE() << "no number in row " << row;
        return QByteArray(2, '\0');
    };
    const auto rk = [](int32_t whole, bool hundredths = false) {
        return le32(static_cast<uint32_t>(whole) << 2 | 0x02 | (hundredths ? 0x01 : 0));
    };
    // Row 20: one record of several numbers, a date, a date and a time in hundredths, elapsed
    // hours; row 21: a formula's number.
    const QByteArray date = format_of_row(0);
    const QByteArray elapsed = format_of_row(9);
    const QByteArray date_time = format_of_row(5);
    records.insert(records.begin() + record_index(records, eof_type, 1),
                   {{0x00BD, le16(20) + le16(0) + date + rk(73110) + date_time + rk(7311050, true) + elapsed +
                                 rk(2) + le16(2)},
                    formula_cell(21, 0, number_result(182682),
                                 static_cast<uint16_t>(uint8_t(date[0]) | uint8_t(date[1]) << 8))});
    const std::vector<QString> more_1900 = {"2100-03-01", "2100-03-01 12:00:00", "48:00:00", "2400-02-29"};
    const std::vector<QString> more_1904 = {"2104-03-02", "2104-03-02 12:00:00", "48:00:00", "2404-03-01"};

    for (const bool from_1904 : {false, true}) {
        SCOPED_TRACE(from_1904 ? "1904" : "1900");
        std::vector<t_record> dated = records;
        dated[record_index(dated, 0x0022)].data = le16(from_1904 ? 1 : 0);
        t_compound_file changed = written;
        changed.set_stream(stream_of(dated));
        ASSERT_TRUE(write_bytes(file("dates.xls"), changed.bytes));
        std::string reason;
        ASSERT_EQ(import_grid_from_excel(*grid, file("dates.xls"), &reason), excel_ok) << reason;
        for (size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(grid->cell_text(1, int(i) + 1),
                      in_user_format(from_1904 ? cases[i].of_1904 : cases[i].of_1900))
                << cases[i].serial << " in " << cases[i].format;
        const std::vector<QString>& more = from_1904 ? more_1904 : more_1900;
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(grid->cell_text(column + 1, 21), more[column]) << "of several, " << column;
        EXPECT_EQ(grid->cell_text(1, 22), more[3]) << "a formula's";
        EXPECT_EQ(read_here(file("dates.xls")), "");
    }
}

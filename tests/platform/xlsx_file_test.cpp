// The one writer of every workbook: a private temporary file, then the atomic writer.

#include "platform/xlsx_file.h"

#include "tests/platform/spreadsheet_test_support.h"

#include <gtest/gtest.h>

namespace {

class xlsx_file : public spreadsheet_fixture {};

lxw_error write_two_cells(lxw_workbook* workbook) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    if (lxw_error e = worksheet_write_string(sheet, 0, 0, "Länge", nullptr)) return e;
    return worksheet_write_number(sheet, 1, 0, 12.5, nullptr);
}

TEST_F(xlsx_file, writes_the_workbook_the_filler_builds_and_leaves_no_temporary_file) {
    const t_workbook_result r = write_xlsx_file(path("out.xlsx"), write_two_cells);
    ASSERT_TRUE(r.ok()) << r.reason;
    const QJsonObject book = read_back_xlsx(file("out.xlsx"));
    EXPECT_EQ(book["sheets"].toArray(), QJsonArray{"Sheet1"});
    EXPECT_EQ(book["cells"]["A1"]["value"].toString(), "Länge");
    EXPECT_EQ(book["cells"]["A2"]["value"].toDouble(), 12.5);
    EXPECT_EQ(files_left(), QStringList{"out.xlsx"});
}

// Written row by row, the cells come out the same, and a cell above the row being written is
// refused rather than silently left out of a workbook reported saved.
TEST_F(xlsx_file, a_workbook_written_in_row_order_reads_back_and_refuses_a_cell_above) {
    auto fill = [](bool back_up) {
        return [back_up](lxw_workbook* workbook) -> lxw_error {
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
            for (lxw_row_t row = 0; row < 3; ++row)
                if (lxw_error e = worksheet_write_string(sheet, row, 1, "Länge", nullptr)) return e;
            if (lxw_error e = worksheet_write_number(sheet, 3, 0, 12.5, nullptr)) return e;
            return back_up ? worksheet_write_number(sheet, 1, 0, 7.0, nullptr) : LXW_NO_ERROR;
        };
    };
    const t_workbook_result r = write_xlsx_file(path("rows.xlsx"), fill(false), t_workbook_rows::in_order);
    ASSERT_TRUE(r.ok()) << r.reason;
    const QJsonObject book = read_back_xlsx(file("rows.xlsx"));
    EXPECT_EQ(book["cells"]["B1"]["value"].toString(), "Länge");
    EXPECT_EQ(book["cells"]["B3"]["value"].toString(), "Länge");
    EXPECT_EQ(book["cells"]["A4"]["value"].toDouble(), 12.5);
    EXPECT_FALSE(book["cells"].toObject().contains("A1"));

    ASSERT_TRUE(write_bytes(file("old.xlsx"), "the old workbook"));
    EXPECT_EQ(write_xlsx_file(path("old.xlsx"), fill(true), t_workbook_rows::in_order).code, excel_not_saved);
    EXPECT_EQ(file_bytes(file("old.xlsx")), "the old workbook");
    EXPECT_TRUE(write_xlsx_file(path("old.xlsx"), fill(true)).ok()) << "held whole, any order goes";
}

// Whatever fails, an existing target keeps its bytes and nothing else is left behind; the code
// says whether the workbook could not be made (1) or only not put in place of the old file (4).
TEST_F(xlsx_file, a_failed_save_keeps_the_old_file_byte_for_byte) {
    struct t_case {
        const char* what;
        t_write_fault fault;
        bool refused_cell;
        bool target_exists;
        int32_t code;
    };
    const t_case cases[] = {
        {"write fails", t_write_fault::on_write, false, true, excel_not_saved},
        {"temporary file cannot be made beside the target", t_write_fault::on_open, false, true,
         excel_not_saved},
        {"rename over the old file fails", t_write_fault::on_rename, false, true, excel_cannot_replace},
        {"rename fails with no old file", t_write_fault::on_rename, false, false, excel_not_saved},
        {"a cell is refused", t_write_fault::none, true, true, excel_not_saved},
    };
    const QByteArray old_bytes("the old workbook");
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file("out.xlsx"));
        if (c.target_exists) {
            ASSERT_TRUE(write_bytes(file("out.xlsx"), old_bytes));
        }
        set_write_fault_for_tests(c.fault);
        const t_workbook_result r = write_xlsx_file(path("out.xlsx"), [&](lxw_workbook* workbook) {
            lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
            if (!c.refused_cell) return worksheet_write_string(sheet, 0, 0, "new", nullptr);
            return worksheet_write_number(sheet, LXW_ROW_MAX, 0, 1.0, nullptr);  // one past the last row
        });
        set_write_fault_for_tests(t_write_fault::none);
        EXPECT_EQ(r.code, c.code);
        EXPECT_FALSE(r.reason.empty());
        if (c.target_exists) {
            EXPECT_EQ(file_bytes(file("out.xlsx")), old_bytes);
            EXPECT_EQ(files_left(), QStringList{"out.xlsx"});
        } else {
            EXPECT_EQ(files_left(), QStringList{});
        }
    }
}

}  // namespace

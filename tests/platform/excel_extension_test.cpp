// Which name a workbook is saved under, and the question when that name is another file's.

#include "platform/dialog_script.h"
#include "platform/grid_excel.h"
#include "texts/languages.h"
#include "texts/text_slots.h"

#include "tests/platform/spreadsheet_test_support.h"

#include <gtest/gtest.h>

namespace {

class excel_extension : public spreadsheet_fixture {
protected:
    void SetUp() override {
        spreadsheet_fixture::SetUp();
        // The replace question below is compared word for word in English, so the language is set
        // before each test.
        set_language("English");
    }
};

TEST_F(excel_extension, the_version_is_that_of_the_format_written) {
    int32_t version = 0;
    EXPECT_TRUE(excel_major_version(version));
    // The expected 16 is checked only after excel_major_version has reported success through its
    // return value.
    EXPECT_EQ(version, 16);
}

// With no file of the adjusted name nothing is asked.
TEST_F(excel_extension, xls_and_xlsx_in_any_case_become_xlsx_and_other_names_stay) {
    // Each pair is a chosen name and the name expected after adjusting. Only a last extension of
    // .xls or .xlsx, in any case, becomes .xlsx. So "f.xls.bak" keeps its name, "parts.list.xls"
    // changes only its last part, and in "g.d/plain" the dot belongs to a directory and not to the
    // file name.
    const std::pair<const char*, const char*> cases[] = {
        {"a.XLS", "a.xlsx"},
        {"a.xls", "a.xlsx"},
        {"b.xlsx", "b.xlsx"},
        {"B.XlSx", "B.xlsx"},
        {"c.csv", "c.csv"},
        {"d.xlsm", "d.xlsm"},
        {"e", "e"},
        {"f.xls.bak", "f.xls.bak"},
        {"g.d/plain", "g.d/plain"},
        {"parts.list.xls", "parts.list.xlsx"},
    };
    for (const auto& [name, expected] : cases) {
        QString file_name = file(name);
        EXPECT_TRUE(adjust_excel_extension(file_name)) << name;
        EXPECT_EQ(file_name, file(expected)) << name;
    }
}

TEST_F(excel_extension, an_existing_file_of_the_adjusted_name_is_replaced_only_when_the_user_agrees) {
    // m.xls adjusts to m.xlsx, and that file already exists, so adjusting must ask first.
    ASSERT_TRUE(write_bytes(file("m.xlsx"), "kept"));
    const QString chosen = file("m.xls");
    const QString question = "The file already exists. Do you want to replace it?: " + file("m.xlsx");
    {
        t_dialog_script script;
        script.answer_message(mr_no, question);
        QString file_name = chosen;
        // Declining returns false and leaves the caller's name as it was chosen.
        EXPECT_FALSE(adjust_excel_extension(file_name));
        EXPECT_EQ(file_name, chosen);
        // Exactly one dialog is shown, of the confirmation kind, with the exact question text.
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].message_kind, t_message_kind::confirmation);
        EXPECT_EQ(script.message_texts(), QStringList{question});
    }
    // Declining the question leaves the existing file's bytes as they were.
    EXPECT_EQ(file_bytes(file("m.xlsx")), "kept");
    {
        t_dialog_script script;
        script.answer_message(mr_yes, question);
        QString file_name = chosen;
        // Agreeing returns true and gives the caller the .xlsx name.
        EXPECT_TRUE(adjust_excel_extension(file_name));
        EXPECT_EQ(file_name, file("m.xlsx"));
    }
    // The name the file dialog already asked about is not asked about again.
    QString same = file("m.xlsx");
    EXPECT_TRUE(adjust_excel_extension(same));
    EXPECT_EQ(same, file("m.xlsx"));
}

}  // namespace

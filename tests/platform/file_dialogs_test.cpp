/*
 * Checks how a filter string becomes dialog filters and how a dialog's answer comes back.
 * parse_file_filter splits the pipe-separated string into description and pattern pairs,
 * qt_name_filter names each pair for Qt, and with_default_extension completes a saved name.
 * t_file_dialog::execute runs against a t_dialog_script, which hands out its queued answers in
 * order and records each dialog it stood in for.
 */
#include "platform/file_dialogs.h"
#include "platform/dialog_script.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// Only the pattern halves are split, on semicolons, with the spaces that follow them dropped; the
// commas in a description stay.
const QString excel_or_csv = "Excel (*.xls, *.xlsx)|*.xls; *.xlsx|CSV (*.csv)|*.csv";

TEST(file_dialogs, filter_strings_split_into_descriptions_and_patterns) {
    std::vector<t_file_filter> f = parse_file_filter(excel_or_csv);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].description, "Excel (*.xls, *.xlsx)");
    EXPECT_EQ(f[0].patterns, QStringList({"*.xls", "*.xlsx"}));
    EXPECT_EQ(f[1].description, "CSV (*.csv)");
    EXPECT_EQ(f[1].patterns, QStringList({"*.csv"}));

    f = parse_file_filter("*.jpg;*.jpeg;*.bmp;*.png|*.jpg;*.jpeg;*.bmp;*.png");
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].patterns, QStringList({"*.jpg", "*.jpeg", "*.bmp", "*.png"}));

    // Fields are taken in description and pattern pairs: a last description with no pattern after
    // it is dropped, and a pair whose pattern half is empty yields no filter.
    EXPECT_EQ(parse_file_filter("xml|*.xml|Lost description").size(), 1u);
    EXPECT_TRUE(parse_file_filter("").empty());
    EXPECT_TRUE(parse_file_filter("Nothing|").empty());
}

// The Qt name keeps the description and puts the patterns in one pair of parentheses, joined by
// spaces. A description whose parentheses already list them is rewritten, so "*.xls, *.xlsx"
// becomes "*.xls *.xlsx", while one with other words in its parentheses, or none, gets the list
// appended.
TEST(file_dialogs, filters_reach_qt_with_their_patterns_once) {
    struct {
        QString filter;
        QStringList expected;
    } cases[] = {
        {excel_or_csv, {"Excel (*.xls *.xlsx)", "CSV (*.csv)"}},
        {"XML Files (*.xml)|*.xml", {"XML Files (*.xml)"}},
        {"xml|*.xml", {"xml (*.xml)"}},
        {"DXF|*.dxf", {"DXF (*.dxf)"}},
        {"Text (tab separated)|*.txt", {"Text (tab separated) (*.txt)"}},
        {"JPEG Image File (*.jpg; *.jpeg)|*.jpg; *.jpeg", {"JPEG Image File (*.jpg *.jpeg)"}},
        {"*.jpg;*.png|*.jpg;*.png", {"*.jpg;*.png (*.jpg *.png)"}},
    };
    for (const auto& c : cases) {
        QStringList names;
        for (const t_file_filter& f : parse_file_filter(c.filter))
            names.append(qt_name_filter(f));
        EXPECT_EQ(names, c.expected) << c.filter.toStdString();
    }
}

// The index counts filters from 1. A name without extension gets the default when the chosen
// filter lists it, else that filter's pattern; a catch-all or out-of-range index falls back to the
// default, shorn of a leading "*" or "*.", and an empty default adds nothing.
TEST(file_dialogs, saved_names_without_extension_get_the_chosen_filters) {
    const QString pictures = "*.jpg;*.jpeg;*.bmp;*.png|*.jpg;*.jpeg;*.bmp;*.png";
    const QString results = "Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv|Bitmap (*.bmp)|*.bmp";
    struct {
        QString path, filter;
        int32_t index;
        QString default_ext, expected;
    } cases[] = {
        {"/r/out", results, 1, "xlsx", "/r/out.xlsx"},
        {"/r/out", results, 2, "xlsx", "/r/out.csv"},
        {"/r/out", results, 3, "xlsx", "/r/out.bmp"},
        {"/r/out.txt", results, 2, "xlsx", "/r/out.txt"},  // the user's own extension stays
        {"/r/out.", results, 2, "xlsx", "/r/out.csv"},
        {"/r/v1.2/out", results, 1, "xlsx", "/r/v1.2/out.xlsx"},  // a dot in a folder is no extension
        {"/p/parts", "XML Files (*.xml)|*.xml", 1, "*.xml", "/p/parts.xml"},
        {"/p/parts", excel_or_csv, 1, "*xlsx", "/p/parts.xlsx"},
        {"/p/parts", excel_or_csv, 2, "*xlsx", "/p/parts.csv"},
        {"/i/logo", pictures, 1, "png", "/i/logo.png"},  // the default stands while the filter takes it
        {"/d/a", "DXF|*.dxf", 1, "", "/d/a"},            // no default extension: nothing added
        {"/d/a", "All|*.*", 1, "dxf", "/d/a.dxf"},
        {"/d/a", "All|*.*", 7, "dxf", "/d/a.dxf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(with_default_extension(c.path, parse_file_filter(c.filter), c.index, c.default_ext),
                  c.expected)
            << c.path.toStdString() << " index " << c.index;
}

TEST(file_dialogs, the_chosen_filter_index_comes_back) {
    t_dialog_script script;
    // Each answer_file gives the name picked, without extension, and the filter index picked;
    // because the dialog saves, execute adds that filter's extension, so index 2 turns "parts"
    // into "parts.csv".
    script.answer_file("/tmp/export/parts", 2).answer_file("/tmp/export/parts", 1);

    t_file_dialog save;
    save.kind = t_file_dialog_kind::save;
    save.filter = excel_or_csv;
    save.default_ext = "xlsx";
    save.filter_index = 1;
    save.overwrite_prompt = true;
    ASSERT_TRUE(save.execute());
    EXPECT_EQ(save.filter_index, 2);
    EXPECT_EQ(save.file_name, "/tmp/export/parts.csv");

    // The next showing starts on the filter chosen last and may go back.
    ASSERT_TRUE(save.execute());
    EXPECT_EQ(save.filter_index, 1);
    EXPECT_EQ(save.file_name, "/tmp/export/parts.xlsx");

    // With no title set, the save dialog is shown as "Save As", and the whole filter string is
    // what the script saw as its text.
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[0].kind, t_dialog_kind::file);
    EXPECT_EQ(script.shown()[0].title, "Save As");
    EXPECT_EQ(script.shown()[0].text, excel_or_csv);
}

TEST(file_dialogs, open_takes_the_name_as_chosen_and_cancel_changes_nothing) {
    t_dialog_script script;
    script.answer_file("/tmp/in/stock", 2).cancel_file();

    t_file_dialog open;
    open.title = "Import";
    open.filter = excel_or_csv;
    open.default_ext = "*.xls";
    ASSERT_TRUE(open.execute());
    EXPECT_EQ(open.file_name, "/tmp/in/stock") << "an open dialog adds no extension";
    EXPECT_EQ(open.filter_index, 2);

    // A cancel makes execute return false and leaves the name and filter index of the earlier
    // answer in place.
    EXPECT_FALSE(open.execute());
    EXPECT_EQ(open.file_name, "/tmp/in/stock");
    EXPECT_EQ(open.filter_index, 2);
    EXPECT_EQ(script.shown()[1].title, "Import");
}

}  // namespace

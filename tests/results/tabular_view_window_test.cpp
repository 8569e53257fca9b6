/*
 * Tests a window that lists the pieces of one pattern in a grid, with a header row and then one
 * row per piece, whose columns follow a t_columns_pieces_1d layout that the window also writes
 * back to. The fixture builds a three-piece pattern and a temporary folder for each process. Each
 * test builds the window from the layout, font and images, hands it a pattern with set_pattern,
 * and calls FormShow before reading the grid. The tests cover cell formatting by locale, the
 * column menu, CSV and workbook export through scripted dialogs and injected write faults,
 * printing to PDF, button sizes in several languages, and finding the selected results row's
 * pattern after a sort.
 */
#include "results/tabular_view_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <filesystem>

#include "foundation/atomic_file.h"
#include "model/solution_fractional_1d.h"
#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "platform/grid_utilities.h"
#include "platform/modal_window.h"
#include "platform/text_bridge.h"
#include "settings/cad_font.h"
#include "settings/column_sets.h"
#include "tests/results/dxf_export_fixtures.h"
#include "tests/support/png_output.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_program.h"
#include "tests/support/user_format.h"
#include "texts/languages.h"
#include "texts/text_slots.h"
#include "windows/model_cut_vcl_module.h"

namespace {

namespace fs = std::filesystem;

// The pieces layout as the program starts it: eleven columns in the table, all shown.
t_columns_pieces_1d startup_layout() {
    t_columns_pieces_1d c;
    // Every column first gets grid index -1, a saved width of 0 and is hidden, so a column left
    // out of the table below stays out of the grid.
    t_column_info* all[] = {&c.index,          &c.length,       &c.height,    &c.label,      &c.grinding_left,
                            &c.grinding_right, &c.customer,     &c.color,     &c.ox_rotated, &c.oy_rotated,
                            &c.oz_rotated,     &c.start_bottom, &c.start_top, &c.end_bottom, &c.end_top,
                            &c.angle1,         &c.angle2,       &c.price,     &c.mass,       &c.area};
    for (t_column_info* column : all)
        *column = {-1, 0, false};
    // The order here fixes the grid indices 0 to 10, which is the header order checked in
    // a_row_per_piece; for example the label is column 9 and the customer column 10.
    t_column_info* table[] = {&c.index,   &c.length, &c.height, &c.start_bottom, &c.start_top, &c.end_bottom,
                              &c.end_top, &c.angle1, &c.angle2, &c.label,        &c.customer};
    // The bound 11 must match the size of table above; adding a column to the array without
    // raising it leaves that column hidden.
    for (int i = 0; i < 11; ++i)
        *table[i] = {i, 0, true};
    return c;
}

class tabular_view : public ::testing::Test {
protected:
    void SetUp() override {
        set_language("English");
        // The process id keeps test processes running at the same time out of each other's files;
        // TearDown removes the folder again.
        dir = fs::temp_directory_path() / ("tabular_view_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // The pattern's width of 40 is what every row shows in the Height column.
        pattern.width = fd(40);
        // Arguments run length, start bottom, start top, end bottom, end top, angle 1, angle 2,
        // label, customer; the second piece's fractional positions and empty texts exercise
        // decimals and blank cells.
        add_piece(1200, 0, 0, 1200, 1200, 90, 90, "Door", "Berg");
        add_piece(12.5, 1203, 1203.25, 1215.5, 1215.5, 45.5, 90, "", "");
        add_piece(800, 1218.5, 1218.5, 2018.5, 2018.5, 90, 135, "Sill", "");
    }
    void TearDown() override {
        // Resetting the default locale and the write fault keeps a test that fails halfway from
        // changing the next one.
        QLocale::setDefault(QLocale::system());
        set_write_fault_for_tests(t_write_fault::none);
        fs::remove_all(dir);
    }
    void add_piece(double length, double bs, double ts, double be, double te, double a1, double a2,
                   const char* label, const char* customer) {
        t_piece_fractional_1d& p = pattern.pieces.emplace_back();
        p.length = fd(length);
        p.start_bottom_x = fd(bs);
        p.start_top_x = fd(ts);
        p.end_bottom_x = fd(be);
        p.end_top_x = fd(te);
        p.a1 = a1;
        p.a2 = a2;
        p.label = my_w_string(label);
        p.customer = my_w_string(customer);
    }
    // Reads every grid column of row r, so row 0 gives the header captions.
    QStringList row(const Tf_tabular_view_window& w, int r) {
        QStringList cells;
        for (int c = 0; c < w.g_pieces_1d->column_count(); ++c)
            cells << w.g_pieces_1d->cell_text(c, r);
        return cells;
    }
    QString path(const char* name) { return QString::fromStdString((dir / name).string()); }

    fs::path dir;
    // The window changes this layout in place when menu items fire, so the tests read it after
    // each action.
    t_columns_pieces_1d columns = startup_layout();
    t_cad_font font;
    Tdm_model_cut_vcl images;
    t_solution_fractional_1d pattern;
};

TEST_F(tabular_view, a_row_per_piece) {
    // The decimal point first, whatever the user's locale; the German separator below.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Tf_tabular_view_window w(columns, font, images);
    w.set_pattern(&pattern);
    w.FormShow();
    EXPECT_EQ(w.windowTitle(), "Tabular");
    EXPECT_EQ(w.g_pieces_1d->column_count(), 11);
    // Four rows are the header plus the three pieces.
    ASSERT_EQ(w.g_pieces_1d->row_count(), 4);
    EXPECT_EQ(row(w, 0),
              (QStringList{"#", "Length", "Height", "Left - Bottom", "Left - Top", "Right - Bottom",
                           "Right - Top", "Angle 1", "Angle 2", "Label", "Customer name"}));
    // Whole positions without decimals, the others with exactly three; angles in the shortest form.
    EXPECT_EQ(row(w, 1),
              (QStringList{"1", "1200", "40", "0", "0", "1200", "1200", "90", "90", "Door", "Berg"}));
    // The Length column, like the angles, uses the shortest form: "12.5" and not "12.500". Only
    // the four position columns are padded to three decimals.
    EXPECT_EQ(row(w, 2), (QStringList{"2", "12.5", "40", "1203", "1203.250", "1215.500", "1215.500", "45.5",
                                      "90", "", ""}));
    EXPECT_EQ(row(w, 3), (QStringList{"3", "800", "40", "1218.500", "1218.500", "2018.500", "2018.500", "90",
                                      "135", "Sill", ""}));

    // In the user's format, and rebuilt whole at every showing.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // With the last piece dropped, showing again must give three rows, not seven, so the grid is
    // cleared before it is filled.
    pattern.pieces.pop_back();
    w.FormShow();
    ASSERT_EQ(w.g_pieces_1d->row_count(), 3);
    EXPECT_EQ(row(w, 2), (QStringList{"2", "12,5", "40", "1203", "1203,250", "1215,500", "1215,500", "45,5",
                                      "90", "", ""}));

    // No sorting: the rows stay in the order of the bar.
    w.g_pieces_1d->user_sort_click(1);
    // Sorting by Length would put 12.5 first. Cell (1, 1) still holding 1200 shows that the click
    // reordered nothing.
    EXPECT_EQ(w.g_pieces_1d->cell_text(1, 1), "1200");

    t_solution_fractional_1d empty;
    w.set_pattern(&empty);
    w.FormShow();
    // An empty pattern leaves only the header row.
    EXPECT_EQ(w.g_pieces_1d->row_count(), 1);
}

TEST_F(tabular_view, the_column_menu_shows_and_hides_groups_of_columns) {
    using m_t = t_column_info t_columns_pieces_1d::*;
    // before edits a fresh layout before the window is built, item points to the menu action under
    // test, and checked is the check state expected after the trigger.
    struct t_case {
        const char* name;
        std::function<void(t_columns_pieces_1d&)> before;
        QAction* Tf_tabular_view_window::*item;
        // Visible flags and given grid widths afterwards of the columns checked.
        std::vector<std::tuple<m_t, bool, int>> after;
        bool checked;
    };
    // Each case starts from startup_layout, so the cases do not depend on each other's order.
    const std::vector<t_case> cases = {
        {"Angles with the first shown and the second hidden hides both",
         [](t_columns_pieces_1d& c) { c.angle2.visible = false; },
         &Tf_tabular_view_window::mi_show_angles_column_results_1d,
         {{&t_columns_pieces_1d::angle1, false, 0}, {&t_columns_pieces_1d::angle2, false, 0}},
         false},
        {"Angles shows both, each with its own saved width",
         [](t_columns_pieces_1d& c) {
             // A saved width of 120 is kept. angle2's width of 0 gives the grid width 70, as the
             // expected widths show.
             c.angle1 = {7, 120, false};
             c.angle2 = {8, 0, false};
         },
         &Tf_tabular_view_window::mi_show_angles_column_results_1d,
         {{&t_columns_pieces_1d::angle1, true, 120}, {&t_columns_pieces_1d::angle2, true, 70}},
         true},
        {"Position Top flips each of its two columns by itself",
         [](t_columns_pieces_1d& c) { c.end_top.visible = false; },
         &Tf_tabular_view_window::mi_show_position_top_column_results_1d,
         {{&t_columns_pieces_1d::start_top, false, 0}, {&t_columns_pieces_1d::end_top, true, 70}},
         false},
        {"Position Bottom",
         [](t_columns_pieces_1d&) {},
         &Tf_tabular_view_window::mi_show_position_bottom_column_results_1d,
         {{&t_columns_pieces_1d::start_bottom, false, 0}, {&t_columns_pieces_1d::end_bottom, false, 0}},
         false},
        {"Height",
         [](t_columns_pieces_1d& c) {
             c.height = {2, 33, false};
         },
         &Tf_tabular_view_window::mi_show_width_column_results_1d,
         {{&t_columns_pieces_1d::height, true, 33}},
         true},
        {"Label",
         [](t_columns_pieces_1d&) {},
         &Tf_tabular_view_window::mi_show_label_column_results_1d,
         {{&t_columns_pieces_1d::label, false, 0}},
         false},
        {"Customer",
         [](t_columns_pieces_1d&) {},
         &Tf_tabular_view_window::mi_show_customer_column_results_1d,
         {{&t_columns_pieces_1d::customer, false, 0}},
         false},
        {"Index toggles its column and never shows a check mark",
         [](t_columns_pieces_1d&) {},
         &Tf_tabular_view_window::mi_show_index_column_results_1d,
         {{&t_columns_pieces_1d::index, false, 0}},
         false},
        {"Index again",
         [](t_columns_pieces_1d& c) { c.index.visible = false; },
         &Tf_tabular_view_window::mi_show_index_column_results_1d,
         {{&t_columns_pieces_1d::index, true, 70}},
         false},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset, because the previous case's window changed columns through its menu.
        columns = startup_layout();
        c.before(columns);
        Tf_tabular_view_window w(columns, font, images);
        w.set_pattern(&pattern);
        w.FormShow();
        const t_columns_pieces_1d shown = columns;  // setting the check marks runs no handler
        for (const auto& [member, visible, width] : c.after)
            EXPECT_EQ((shown.*member).visible, (columns.*member).visible);
        (w.*c.item)->trigger();
        EXPECT_EQ((w.*c.item)->isChecked(), c.checked);
        for (const auto& [member, visible, width] : c.after) {
            const t_column_info& column = columns.*member;
            EXPECT_EQ(column.visible, visible) << column.index;
            EXPECT_EQ(w.g_pieces_1d->column_visible(column.index), visible) << column.index;
            if (visible) {
                EXPECT_EQ(w.g_pieces_1d->given_column_width(column.index), width) << column.index;
                // The drawn width may exceed the given one, because a caption wider than the saved
                // width widens its column.
                EXPECT_GE(w.g_pieces_1d->column_width(column.index), width) << column.index;
            }
        }
    }

    // Hiding the label here takes it out of the pieces columns the patterns' files carry.
    columns = startup_layout();
    // A nonzero saved width, so is_shown below is checked on a column with a width of its own.
    columns.label.width = 80;
    Tf_tabular_view_window w(columns, font, images);
    w.FormShow();
    ASSERT_TRUE(columns.label.is_shown());
    w.mi_show_label_column_results_1d->trigger();
    EXPECT_FALSE(columns.label.is_shown());

    // The menu's captions are the same in every language.
    set_language("German");
    w.FormShow();
    QStringList captions;
    // The actions come back in menu order, which fixes the order of the expected captions.
    for (QAction* a : w.tabular_1d_columns_pm->actions())
        captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Index", "Height", "Angles", "Position Top", "Position Bottom", "Label",
                                     "Customer"}));
    // Index is not checkable, which is why both Index cases above expect isChecked to be false.
    EXPECT_FALSE(w.mi_show_index_column_results_1d->isCheckable());
}

TEST_F(tabular_view, the_layout_sets_widths_and_what_is_shown) {
    columns.length.width = 120;
    columns.label.visible = false;
    Tf_tabular_view_window w(columns, font, images);
    w.set_pattern(&pattern);
    w.FormShow();
    EXPECT_EQ(w.g_pieces_1d->column_width(1), 120);
    // Height has a saved width of 0, so it gets the grid's width of 70.
    EXPECT_EQ(w.g_pieces_1d->column_width(2), 70);
    EXPECT_FALSE(w.g_pieces_1d->column_visible(9));
    EXPECT_FALSE(w.mi_show_label_column_results_1d->isChecked());
    EXPECT_TRUE(w.mi_show_customer_column_results_1d->isChecked());
    // Widths dragged in the grid stay out of the layout.
    w.g_pieces_1d->user_resize_column(2, 200);
    // Dragging a column wider leaves the layout's width at 0, so only the menu and the layout
    // itself set widths.
    EXPECT_EQ(columns.height.width, 0);

    // A saved width narrower than the caption shows the caption whole, and shows the grid's
    // own width when the caption is short.
    columns.height.width = 33;
    columns.index.width = 33;
    w.FormShow();
    const int height_caption =
        w.g_pieces_1d->drawn_text_width("Height") + t_grid::cell_margin_left + t_grid::cell_margin_right;
    // The premise of the next check: "Height" plus the cell margins must be wider than 33, or the
    // widening could not be seen.
    ASSERT_GT(height_caption, 33);
    EXPECT_EQ(w.g_pieces_1d->column_width(2), height_caption);
    // The "#" caption fits in 33, so the saved width is used as it is.
    EXPECT_EQ(w.g_pieces_1d->column_width(0), 33);
}

TEST_F(tabular_view, exports_the_table_as_shown) {
    // With both top positions hidden, the CSV header below leaves out "Left - Top" and "Right -
    // Top".
    columns.start_top.visible = columns.end_top.visible = false;
    Tf_tabular_view_window w(columns, font, images);
    w.set_pattern(&pattern);
    w.set_results_folder(QString::fromStdString(dir.string()));
    w.FormShow();

    {  // CSV: UTF-8 with a byte-order mark, the visible columns only.
        t_dialog_script script;
        // The scripted dialog answers with this path and 2, the value every CSV export here
        // passes; the workbook exports pass 1.
        script.answer_file(path("pieces.csv"), 2);
        w.tb_exportClick();
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(w.sdExcel.initial_dir, QString::fromStdString(dir.string()));
        EXPECT_TRUE(w.sdExcel.file_name.endsWith("pieces.csv"));
        QFile f(path("pieces.csv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF" +
                                     in_user_csv("#|Length|Height|Left - Bottom|Right - Bottom|Angle 1|Angle 2|"
                                                 "Label|Customer name")
                                         .toUtf8()))
            << bytes.toStdString();
        // Piece 2's row has no top positions and ends in two empty cells for the label and
        // customer.
        EXPECT_NE(bytes.indexOf(in_user_csv("2|12.5|40|1203|1215.500|45.5|90||").toUtf8()), -1)
            << bytes.toStdString();
    }
    {  // A workbook, read by openpyxl.
        t_dialog_script script;
        script.answer_file(path("pieces.xlsx"), 1);
        w.tb_exportClick();
        // The script prints JSON whose "cells" object is keyed by cell address.
        const std::string out = run_python(SARNEL_SOURCE_DIR "/tests/platform/data/read_xlsx.py",
                                           "'" + path("pieces.xlsx").toStdString() + "'");
        const QJsonObject cells =
            QJsonDocument::fromJson(QByteArray::fromStdString(out)).object()["cells"].toObject();
        EXPECT_EQ(cells["A1"].toObject()["value"].toString(), "#") << out;
        EXPECT_EQ(cells["B1"].toObject()["value"].toString(), "Length");
        EXPECT_EQ(cells["J1"].toObject()["value"].toString(), "Label");
        // B3 is piece 2's length, written as a number and not as text.
        EXPECT_EQ(cells["B3"].toObject()["value"].toDouble(), 12.5);
        EXPECT_EQ(cells["J2"].toObject()["value"].toString(), "Door");
        EXPECT_FALSE(cells.contains("E1")) << "a hidden column stays empty";
    }
    {  // A write that fails says so, without the path.
        t_dialog_script script;
        script.answer_file(path("full.csv"), 2).answer_message(mr_ok);
        // The write fails after the dialog; the message box is answered with OK.
        set_write_fault_for_tests(t_write_fault::on_write);
        w.tb_exportClick();
        // Cleared at once, so the blocks that follow write normally.
        set_write_fault_for_tests(t_write_fault::none);
        EXPECT_EQ(script.message_texts(), QStringList{utf8_to_qstring(txt_cannot_save_file)});
        // A failed write leaves no file behind under the chosen name.
        EXPECT_FALSE(fs::exists(dir / "full.csv"));
    }
    {
        t_dialog_script script;
        script.answer_file(path("full.xlsx"), 1).answer_message(mr_ok);
        set_write_fault_for_tests(t_write_fault::on_write);
        w.tb_exportClick();
        set_write_fault_for_tests(t_write_fault::none);
        EXPECT_EQ(script.message_texts(), QStringList{utf8_to_qstring(txt_cannot_save_file)});
    }
    {  // The user would not replace the workbook the ".xls" name turns into: nothing is written.
        const QByteArray old = "an older workbook";
        QFile f(path("old.xlsx"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
        f.close();
        t_dialog_script script;
        // The ".xls" answer becomes "old.xlsx", which already exists, so the window asks before
        // replacing it; "No" stops the export.
        script.answer_file(path("old.xls"), 1).answer_message(mr_no);
        w.tb_exportClick();
        // The one message is the question about replacing the file.
        EXPECT_EQ(script.message_texts().size(), 1);
        EXPECT_FALSE(fs::exists(dir / "old.xls"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
    }
    {  // Cancel writes nothing.
        t_dialog_script script;
        script.cancel_file();
        w.tb_exportClick();
        // Three entries are pieces.csv, pieces.xlsx and old.xlsx; neither the failed writes nor
        // the cancelled dialog added a file.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
    }
}

TEST_F(tabular_view, prints_the_table_under_its_title) {
    Tf_tabular_view_window w(columns, font, images);
    w.set_pattern(&pattern);
    w.FormShow();
    {
        t_dialog_script script;
        // A cancelled print dialog must return without printing or asking anything more.
        script.cancel_print();
        w.tb_printClick();
    }
    const QString pdf = path("pieces.pdf");
    t_dialog_script script;
    script.answer_print_to_pdf(pdf);
    w.tb_printClick();
    const QString text = pdf_text(pdf);
    // "Pieces" is the printed title; "1203.250" checks that the print uses the grid's formatting.
    for (const char* expected : {"Pieces", "Length", "Angle 1", "Customer", "1203.250", "Door"})
        EXPECT_TRUE(text.contains(in_user_format(expected))) << expected << "\n" << text.toStdString();
    // The PDF's title metadata is the window title.
    EXPECT_TRUE(run_program("pdfinfo", {pdf}).contains(QRegularExpression("Title: +Tabular")));
}

TEST_F(tabular_view, window_in_a_short_and_a_long_language) {
    for (const char* language : {"English", "German", "Finnish"}) {
        SCOPED_TRACE(language);
        set_language(language);
        Tf_tabular_view_window w(columns, font, images);
        w.set_pattern(&pattern);
        t_dialog_script script;
        // The callback runs while the window is shown modally; the Escape key closes it, which
        // gives mr_cancel.
        script.answer_window("f_tabular_view_window", [&](QDialog&) {
            EXPECT_EQ(w.tb_export->text(), utf8_to_qstring(txt_export));
            save_png(w, QStringLiteral("tabular_view_") + language);
            for (QToolButton* b : {w.tb_export, w.tb_print, w.columns_tb})
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            QTest::keyClick(&w, Qt::Key_Escape);
        });
        EXPECT_EQ(show_modal(w), mr_cancel);
    }
}

// The handler of the results' "Tabular" button hands over the pattern the selected row shows, also
// after the user sorted the results grid.
TEST_F(tabular_view, the_selected_results_row_names_its_pattern_after_a_sort) {
    t_list_of_bars patterns;
    for (int i = 0; i < 3; ++i)
        patterns.add_bar(make_pattern(1000 * (3 - i), 40, 1, "", {{500.0 + i}}, 100));
    t_grid results;
    results.set_fixed_rows(1);
    results.set_fixed_columns(1);
    results.set_column_count(2);
    results.set_row_count(4);
    for (int i = 0; i < 3; ++i) {
        results.set_cell_text(1, i + 1, QString::number(1000 * (3 - i)));
        // The row data is the pattern's position in patterns, and this link survives sorting the
        // rows.
        results.set_row_data(i + 1, i);
    }
    EXPECT_EQ(pattern_of_results_row(results, patterns), patterns.bar_at(0)) << "no selection: the first";
    // Sorting ascending puts the rows as 1000 (pattern 2), 2000 (pattern 1), 3000 (pattern 0).
    results.sort_by_column(1, false);  // 1000, 2000, 3000: the last pattern comes first
    renumber_grid_rows(results, 1);
    results.set_selection({1, 1, 1, 1});
    // Row 1 now holds 1000, so it names pattern 2 through its row data and not through its
    // position.
    EXPECT_EQ(pattern_of_results_row(results, patterns), patterns.bar_at(2));
    results.set_selection({1, 3, 1, 3});
    EXPECT_EQ(pattern_of_results_row(results, patterns), patterns.bar_at(0));

    Tf_tabular_view_window w(columns, font, images);
    w.set_pattern(pattern_of_results_row(results, patterns));
    w.FormShow();
    // Pattern 0's only piece of 500 shows in the Length column of the first data row.
    EXPECT_EQ(w.g_pieces_1d->cell_text(1, 1), "500");

    results.set_row_data(3, 7);
    // Row 3 is still selected and now names 7, which is past the three patterns.
    EXPECT_EQ(pattern_of_results_row(results, patterns), nullptr) << "a row naming no pattern";
    t_list_of_bars none;
    results.set_selection({-1, -1, -1, -1});
    // No selection and no patterns gives null rather than a first pattern.
    EXPECT_EQ(pattern_of_results_row(results, none), nullptr);
}

}  // namespace

/*
 * Tests the three label print commands end to end: each call opens a settings window, then a print
 * dialog, and prints to a PDF in a temporary folder. A scripted run plays the user at each step,
 * and the PDF's metadata and extracted text are then checked. Every script step is registered
 * before the ask call and is used up in order. steps_left() shows that none were skipped, and
 * shown() lists each window and message that appeared. SetUp fixes the language, locale and label
 * date so the printed text is known; TearDown puts the locale and date back.
 */
#include "results/adhesive_labels_command.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "model/parts.h"
#include "model/solution_fractional_1d.h"
#include "model/stock.h"
#include "platform/dialog_script.h"
#include "platform/print_dialog.h"
#include "platform/text_bridge.h"
#include "results/adhesive_labels_parts_settings_window.h"
#include "results/adhesive_labels_print_1d.h"
#include "results/adhesive_labels_stock_settings_window.h"
#include "settings/adhesive_labels_settings.h"
#include "tests/results/dxf_export_fixtures.h"
#include "tests/support/png_output.h"
#include "tests/support/qt_printers.h"
#include "tests/support/run_program.h"
#include "texts/languages.h"

namespace {

// Shared by every test: a two-pattern cutting result, a fresh settings record, one print dialog, a
// company name and one parts settings window that the scripts reach through the same object that
// is passed to the ask calls.
class label_commands : public ::testing::Test {
protected:
    void SetUp() override {
        set_language("English");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The label date is fixed so each label prints a known date; TearDown clears it with an
        // empty QDate.
        set_label_date_for_tests(QDate(2009, 10, 23));
        ASSERT_TRUE(dir.isValid());
        // Two patterns: 3 bars of four pieces, 1 bar of two: 14 labels.
        patterns.add_bar(make_pattern(
            6000, 40, 3, "",
            {{1200, 90, 90, "A1"}, {850.5, 90, 90, "A2"}, {640, 90, 90, "A3"}, {300, 90, 90, "A4"}}, 0));
        // The material is set on the pattern after it is added, so every piece cut from it prints
        // that material: 3 bars of 4 pieces give 12.
        patterns.bar_at(0)->material = my_w_string("Oak");
        patterns.add_bar(make_pattern(6000, 40, 1, "", {{2000, 90, 90, "B1"}, {1500, 90, 90, "B2"}}, 0));
        patterns.bar_at(1)->material = my_w_string("Pine");
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        set_label_date_for_tests(QDate());
    }
    QString path(const char* name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    t_list_of_bars patterns;
    t_adhesive_labels_settings settings;
    t_print_dialog dialog;
    const my_w_string company{"Velmora Joinery"};
    Tf_adhesive_labels_parts_settings_window parts_window;
};

TEST_F(label_commands, result_labels_print_one_sheet_of_fourteen) {
    const QString pdf = path("labels.pdf");
    t_dialog_script script;
    // The window is answered by its object name; the label count it shows is checked before Print
    // is clicked: 3 × 4 + 1 × 2 = 14.
    script.answer_window("f_adhesive_labels_parts_settings_window", [&](QDialog&) {
        EXPECT_EQ(parts_window.lNr1D->text(), "14");
        QTest::mouseClick(parts_window.btnPrint, Qt::LeftButton);
    });
    script.answer_print_to_pdf(pdf);
    ask_print_result_labels(parts_window, settings, company, patterns, dialog, nullptr);
    EXPECT_EQ(script.steps_left(), 0u);
    // After a result job the record says linear labels were printed and rectangular ones were not,
    // and it holds the piece count.
    EXPECT_TRUE(settings.print_linear_items);
    EXPECT_FALSE(settings.print_rectangular_items);
    EXPECT_EQ(settings.number_of_pieces, 14);

    EXPECT_EQ(pdf_info(pdf, "Title"), "Adhesive labels");
    EXPECT_EQ(pdf_info(pdf, "Pages"), "1");
    const QString text = pdf_text(pdf);
    EXPECT_EQ(text.count("Velmora Joinery"), 14) << text.toStdString();
    EXPECT_EQ(text.count("10/23/09"), 14) << text.toStdString();
    // Word boundaries make each label count only as a whole word; each A label appears 3 times
    // because its pattern is cut from 3 bars.
    for (const char* label : {"A1", "A2", "A3", "A4"})
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(label))), 3) << label;
    for (const char* label : {"B1", "B2"})
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(label))), 1) << label;
    for (const char* size : {"1200", "850.5", "640", "300", "2000", "1500"})
        EXPECT_TRUE(text.contains(size)) << size;
    EXPECT_EQ(text.count("Oak"), 12);
    EXPECT_EQ(text.count("Pine"), 2);
    // The first row of the sheet reads across: three labels side by side.
    const QRegularExpression first_row(
        QStringLiteral("Velmora Joinery +10/23/09 +Velmora Joinery +10/23/09 +"
                       "Velmora Joinery +10/23/09"));
    // The text is extracted across the page, so one row of three labels reads as company and date
    // repeated three times.
    EXPECT_TRUE(first_row.match(text).hasMatch()) << text.toStdString();

    // Renders the page as a PNG at 60 dpi for a person to look at; only the file's existence is
    // checked, not the exit code.
    QProcess::execute("pdftoppm",
                      {"-png", "-r", "60", "-singlefile", pdf, png_folder() + "/adhesive_labels_page_1"});
    EXPECT_TRUE(QFile::exists(png_folder() + "/adhesive_labels_page_1.png"));
}

TEST_F(label_commands, cancel_prints_nothing) {
    // The record starts at 8 rows, so each case can tell whether the window's 4 reached it.
    settings.num_rows = 8;
    {  // Cancel in the window: the record keeps what it had, nothing is printed.
        t_dialog_script script;
        script.answer_window("f_adhesive_labels_parts_settings_window", [&](QDialog&) {
            parts_window.udRows->setValue(4);
            QTest::keyClick(&parts_window, Qt::Key_Escape);
        });
        ask_print_result_labels(parts_window, settings, company, patterns, dialog, nullptr);
        // Escape closes the window and no print dialog follows.
        EXPECT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(settings.num_rows, 8);
    }
    {  // Cancel at the print dialog: the window's values stay in the record.
        t_dialog_script script;
        script.answer_window("f_adhesive_labels_parts_settings_window", [&](QDialog&) {
            parts_window.udRows->setValue(4);
            QTest::mouseClick(parts_window.btnPrint, Qt::LeftButton);
        });
        script.cancel_print();
        ask_print_result_labels(parts_window, settings, company, patterns, dialog, nullptr);
        EXPECT_EQ(script.steps_left(), 0u);
        // The window's values are stored before the print dialog opens, so cancelling there still
        // keeps the 4.
        EXPECT_EQ(settings.num_rows, 4);
    }
    // Neither cancel wrote a file into the temporary folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(label_commands, part_and_stock_labels_under_their_titles) {
    t_parts_fractional_or_true_shape_array parts;
    parts.items.resize(2);
    for (t_part_fractional_or_true_shape& p : parts.items) {
        p.kind = item_kind_linear;
        p.length = fd(900);
        p.quantity = 2;
        p.label = my_w_string("Rail");
        p.use_it = 0;
    }
    {  // Every part disabled: a job of one empty page.
        const QString pdf = path("parts.pdf");
        t_dialog_script script;
        script.answer_window("f_adhesive_labels_parts_settings_window", [&](QDialog&) {
            // With every part disabled the window counts 0 labels, yet the job still makes a PDF.
            EXPECT_EQ(parts_window.lNr1D->text(), "0");
            QTest::mouseClick(parts_window.btnPrint, Qt::LeftButton);
        });
        script.answer_print_to_pdf(pdf);
        ask_print_part_labels(parts_window, settings, company, parts, dialog, nullptr);
        // A parts job leaves both kinds switched on in the record, while the result job above
        // leaves rectangular off.
        EXPECT_TRUE(settings.print_linear_items);
        EXPECT_TRUE(settings.print_rectangular_items);
        EXPECT_EQ(pdf_info(pdf, "Title"), "Adhesive labels-PIECES");
        EXPECT_EQ(pdf_info(pdf, "Pages"), "1");
        // The one page carries no text at all.
        EXPECT_TRUE(run_program("pdftotext", {pdf, "-"}).trimmed().isEmpty());
    }
    {
        // Enabling the second part, quantity 2, gives exactly two labels with its text.
        parts.items[1].use_it = 1;
        const QString pdf = path("parts2.pdf");
        t_dialog_script script;
        script.answer_window("f_adhesive_labels_parts_settings_window", [&](QDialog&) {
            EXPECT_EQ(parts_window.lNr1D->text(), "2");
            QTest::mouseClick(parts_window.btnPrint, Qt::LeftButton);
        });
        script.answer_print_to_pdf(pdf);
        ask_print_part_labels(parts_window, settings, company, parts, dialog, nullptr);
        EXPECT_EQ(run_program("pdftotext", {pdf, "-"}).count("Rail"), 2);
    }
    {  // Stock: its own window and record.
        t_stock_fractional_or_true_shape_array stock;
        t_stock_fractional_or_true_shape& bar = stock.items.emplace_back();
        bar.kind = item_kind_linear;
        bar.length = fd(6000);
        bar.quantity = 3;
        bar.label = my_w_string("Rack 7");
        t_adhesive_labels_settings inventory;
        // The stock record starts with a zero label margin; the check below expects 1 after the
        // stock window is confirmed.
        inventory.label_margin_percent = 0;
        Tf_adhesive_labels_stock_settings_window stock_window;
        const QString pdf = path("stock.pdf");
        t_dialog_script script;
        script.answer_window("f_adhesive_labels_stock_settings_window", [&](QDialog&) {
            // The stock window counts 3 labels, the bar's quantity.
            EXPECT_EQ(stock_window.lNr1D->text(), "3");
            QTest::mouseClick(stock_window.btnPrint, Qt::LeftButton);
        });
        script.answer_print_to_pdf(pdf);
        ask_print_stock_labels(stock_window, inventory, company, stock, dialog, nullptr);
        EXPECT_EQ(inventory.label_margin_percent, 1.0);
        EXPECT_EQ(pdf_info(pdf, "Title"), "Adhesive labels-Stock");
        const QString text = run_program("pdftotext", {pdf, "-"});
        EXPECT_EQ(text.count("Rack 7"), 3) << text.toStdString();
        EXPECT_EQ(text.count("6000"), 3) << text.toStdString();
    }
}

// A quantity with digits too many would print for hours into a file that fills the disk: the job
// is refused before the print dialog.
TEST_F(label_commands, a_label_job_beyond_a_hundred_thousand_is_refused_before_the_print_dialog) {
    const struct {
        const char* what;
        std::vector<uint32_t> part_quantities;
        uint32_t stock_quantity;  // 0: a parts job
        const char* message;
    } cases[] = {
        {"one part over the bound", {100001}, 0, "The number is too big!: 100001"},
        {"parts whose sum passes 32 bits", {4000000000u, 4000000000u}, 0, "The number is too big!: 2147483647"},
        {"the largest stock quantity", {}, 1000000, "The number is too big!: 1000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t_dialog_script script;
        // A stock quantity of 0 picks the parts branch of the case.
        if (c.stock_quantity == 0) {
            t_parts_fractional_or_true_shape_array parts;
            for (uint32_t q : c.part_quantities) {
                t_part_fractional_or_true_shape& p = parts.items.emplace_back();
                p.kind = item_kind_linear;
                p.length = fd(900);
                p.quantity = q;
            }
            script.answer_window("f_adhesive_labels_parts_settings_window",
                                 [&](QDialog&) { QTest::mouseClick(parts_window.btnPrint, Qt::LeftButton); });
            // The refusal message must come right after the window, with no print dialog before
            // it.
            script.answer_message(mr_ok, c.message);
            ask_print_part_labels(parts_window, settings, company, parts, dialog, nullptr);
        } else {
            t_stock_fractional_or_true_shape_array stock;
            t_stock_fractional_or_true_shape& bar = stock.items.emplace_back();
            bar.kind = item_kind_linear;
            bar.length = fd(6000);
            bar.quantity = c.stock_quantity;
            Tf_adhesive_labels_stock_settings_window stock_window;
            script.answer_window("f_adhesive_labels_stock_settings_window",
                                 [&](QDialog&) { QTest::mouseClick(stock_window.btnPrint, Qt::LeftButton); });
            script.answer_message(mr_ok, c.message);
            ask_print_stock_labels(stock_window, settings, company, stock, dialog, nullptr);
        }
        EXPECT_EQ(script.steps_left(), 0u);
        // Only two things were shown, the window and the message.
        EXPECT_EQ(script.shown().size(), 2u) << "no print dialog";
    }
}

TEST_F(label_commands, a_printer_that_cannot_begin_is_reported) {
    // The folder does not exist, so the PDF printer cannot begin.
    const QString pdf = path("missing folder/labels.pdf");
    t_dialog_script script;
    // Closes the window with the OK result without any widget being touched.
    script.answer_window("f_adhesive_labels_parts_settings_window", mr_ok);
    script.answer_print_to_pdf(pdf);
    script.answer_message(mr_ok, "Cannot save the file: " + pdf);
    ask_print_result_labels(parts_window, settings, company, patterns, dialog, nullptr);
    EXPECT_EQ(script.steps_left(), 0u);
    ASSERT_EQ(script.shown().size(), 3u);
    // The third thing shown is an error message, and no PDF file was made.
    EXPECT_EQ(script.shown()[2].message_kind, t_message_kind::error);
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace

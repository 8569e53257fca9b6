// The results tool bar's print and save buttons on the page shown, and the copy of a pattern's
// drawing from the menu the results grid pops up.

#include "tests/app/main_window_fixture.h"

#include "app/grid_column_widths.h"
#include "model/solution_fractional_1d.h"
#include "platform/clipboard.h"
#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "tests/model/engine_job.h"
#include "tests/support/png_output.h"
#include "tests/support/run_program.h"
#include "tests/support/user_format.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTabWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace {

// Fixture for the results grid's popup menu. It finds a point over a given cell, pops the menu up
// there and clicks Copy.
class results_copy : public main_window_fixture {
protected:
    // A point of the grid over the cell, in the grid's coordinates.
    static QPoint point_over(const t_grid& grid, int col, int row) {
        // Scans the grid in 3-pixel steps, row by row, and returns the first point that cell_at
        // maps to the wanted cell.
        for (int y = 0; y < grid.height(); y += 3)
            for (int x = 0; x < grid.width(); x += 3) {
                int c = -1, r = -1;
                if (grid.cell_at(QPoint(x, y), c, r) && c == col && r == row) return QPoint(x, y);
            }
        // If no point is found, the test fails and QPoint() is returned.
        ADD_FAILURE() << "no point over cell " << col << ", " << row;
        return QPoint();
    }
    // The menu popped up where the user right-clicked, then its Copy item clicked.
    void copy_at(Tf_main_window& w, const QPoint& in_grid) {
        // The menu pops up at the grid point mapped to screen coordinates, as a right click there
        // would. What is copied depends on this point.
        w.results_1d_pm->popup(w.g_results_1d->mapToGlobal(in_grid));
        settle();
        ASSERT_TRUE(w.results_1d_pm->isVisible());
        QTest::mouseClick(w.results_1d_pm, Qt::LeftButton, {},
                          w.results_1d_pm->actionGeometry(w.results_1d_copy_mi).center());
        settle();
    }
    // A 120 by 16 white image with a 60 by 12 block at (10, 2). The same call builds both the cell
    // image and the expected clipboard image.
    static QPixmap drawing(const QColor& color) {
        QPixmap pixmap(120, 16);
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        painter.fillRect(10, 2, 60, 12, color);
        return pixmap;
    }
};

TEST_F(results_copy, the_drawing_of_the_row_clicked_goes_to_the_clipboard) {
    Tf_main_window& w = show();
    t_grid& grid = *w.g_results_1d;
    const int pieces = settings.interface_layout.columns.results_1d.pieces.index;
    ASSERT_GE(pieces, 0);
    // Two data rows after the headers: a red drawing in the first and a blue one in the second.
    const int first = grid.fixed_rows();
    grid.set_row_count(first + 2);
    grid.set_cell_image(pieces, first, drawing(Qt::red));
    grid.set_cell_image(pieces, first + 1, drawing(Qt::blue));
    settle();

    struct t_case {
        const char* what;
        int col;  // where the click was
        int row;
        QColor copied;  // invalid: nothing copied
    };
    // Another column of the same row, to show that the row decides what is copied.
    const int other_column = settings.interface_layout.columns.results_1d.length.index;
    const t_case cases[] = {
        {"the second drawing", pieces, first + 1, Qt::blue},
        {"another cell of the first row", other_column, first, Qt::red},
        {"the header row", pieces, 0, QColor()},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clipboard is reset on every case, so the test can tell when nothing was copied.
        set_clipboard_text("before");
        copy_at(w, point_over(grid, c.col, c.row));
        if (!c.copied.isValid()) {
            EXPECT_EQ(clipboard_text(), "before");
            continue;
        }
        const QImage copied = clipboard_image();
        ASSERT_FALSE(copied.isNull());
        // Both images are converted to RGB32 first, so the comparison is not affected by their
        // storage formats.
        EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
                  drawing(c.copied).toImage().convertToFormat(QImage::Format_RGB32));
    }

    // Patterns shown as text: the pattern's line.
    grid.clear_cell_image(pieces, first);
    // Once the image is cleared, the pieces cell holds text, and the copy is that text.
    grid.set_cell_text(pieces, first, "3 x 1200 | 2800");
    copy_at(w, point_over(grid, pieces, first));
    EXPECT_EQ(clipboard_text(), "3 x 1200 | 2800");
}

}  // namespace

namespace {

class results_buttons : public results_copy {
protected:
    // Ticks exactly the boxes whose object names are in on, unticks all the others, and closes the
    // window with Ok.
    static t_dialog_script::t_window_action tick(const QStringList& on) {
        return [on](QDialog& window) {
            for (QCheckBox* box : window.findChildren<QCheckBox*>())
                box->setChecked(on.contains(box->objectName()));
            window.done(mr_ok);
        };
    }
    // One pattern in the engine and its row in the results grid, as a run leaves them.
    void one_pattern(Tf_main_window& w) {
        // One pattern 6000 long, quantity 3, with one piece of 1250.5 whose two end positions are
        // also 1250.5.
        auto* pattern = new t_solution_fractional_1d;
        pattern->length.assign_double(6000);
        pattern->quantity = 3;
        t_piece_fractional_1d& piece = pattern->pieces.emplace_back();
        piece.length.assign_double(1250.5);
        piece.end_bottom_x.assign_double(1250.5);
        piece.end_top_x.assign_double(1250.5);
        engine.results_1d.add_bar(pattern);
        t_grid& grid = *w.g_results_1d;
        // A row is added only when the grid has no data rows, so calling this twice does not add a
        // second row.
        if (grid.row_count() == grid.fixed_rows()) {
            grid.set_row_count(grid.fixed_rows() + 1);
            grid.set_cell_text(settings.interface_layout.columns.results_1d.length.index, grid.fixed_rows(),
                               "6000");
            grid.set_cell_text(settings.interface_layout.columns.results_1d.pieces.index, grid.fixed_rows(),
                               "1 x 1250.5");
        }
        // One statistics row whose cells read v0, v1 and so on. The printed and saved statistics
        // are searched for v0.
        t_grid& parts = *w.pgUtilizedParts1D;
        parts.set_row_count(parts.fixed_rows() + 1);
        for (int c = 0; c < parts.column_count(); ++c)
            parts.set_cell_text(c, parts.fixed_rows(), QString("v%1").arg(c));
    }
};

// Print serves the page shown: the patterns grid under its title, or the statistics pages chosen.
TEST_F(results_buttons, print_prints_the_page_shown_under_its_title) {
    Tf_main_window& w = show();
    one_pattern(w);
    w.pcResults->setCurrentWidget(w.tsGraphic);
    {
        t_dialog_script script;
        // A cancelled print shows only the print dialog and writes no file.
        script.cancel_print();
        w.results_print_tbClick();
        EXPECT_EQ(script.steps_left(), 0u);
        EXPECT_EQ(script.shown().size(), 1u);
    }
    {
        t_dialog_script script;
        script.answer_print_to_pdf(path("results.pdf"));
        w.results_print_tbClick();
        EXPECT_EQ(script.steps_left(), 0u);
    }
    // The PDF's Title depends on the page printed, and the page's text includes the pattern length
    // 6000.
    EXPECT_EQ(pdf_info(path("results.pdf"), "Title"), "Sarnel 1D - results");
    EXPECT_TRUE(pdf_text(path("results.pdf")).contains("6000"));

    w.pcResults->setCurrentWidget(w.tsStatistics);
    t_dialog_script script;
    // On the statistics page, the options window comes first, with only the utilized-parts box
    // ticked; the PDF follows.
    script.answer_window("fPrintStatisticsOptions1D", tick({"cbUtilizedParts1D"}))
        .answer_print_to_pdf(path("statistics.pdf"));
    w.results_print_tbClick();
    EXPECT_EQ(script.steps_left(), 0u);
    EXPECT_EQ(pdf_info(path("statistics.pdf"), "Title"), "Sarnel 1D - statistics");
    EXPECT_TRUE(pdf_text(path("statistics.pdf")).contains("v0"));
}

// Save as image and as CSV serve the page shown; the statistics have no CSV of patterns.
TEST_F(results_buttons, saves_serve_the_page_shown) {
    Tf_main_window& w = show();
    one_pattern(w);
    w.pcResults->setCurrentWidget(w.tsGraphic);
    {
        t_dialog_script script;
        // On the patterns page, the image button is given a .csv name, and the test checks only
        // that the file exists.
        script.answer_file(path("grid.csv"), 2);
        w.results_save_as_image_tbClick();
        EXPECT_EQ(script.steps_left(), 0u);
        EXPECT_TRUE(QFile::exists(path("grid.csv")));
    }
    {
        t_dialog_script script;
        script.answer_file(path("patterns.csv"), 2);
        w.results_save_as_csv_tbClick();
        EXPECT_EQ(script.steps_left(), 0u);
        QFile f(path("patterns.csv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The CSV of patterns holds the piece length in the user's number format.
        EXPECT_TRUE(f.readAll().contains(in_user_format("1250.5").toUtf8()));
    }
    w.pcResults->setCurrentWidget(w.tsStatistics);
    {
        t_dialog_script script;
        // On the statistics page the file is chosen first, then the options; the file holds the
        // ticked page's v0.
        script.answer_file(path("statistics.csv"), 2).answer_window("fPrintStatisticsOptions1D",
                                                                    tick({"cbUtilizedParts1D"}));
        w.results_save_as_image_tbClick();
        EXPECT_EQ(script.steps_left(), 0u);
        QFile f(path("statistics.csv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains("v0"));
    }
    t_dialog_script script;  // expects no dialog
    // The patterns CSV has nothing to offer on the statistics page, so no dialog opens.
    w.results_save_as_csv_tbClick();
    EXPECT_TRUE(script.shown().empty());
}

// A workshop reads the paper, not the screen: a length cut short there is a wrong length to cut.
// Values wider than their columns at the widths measured from the captions are printed whole, in
// the parts list and in the cutting patterns, as fractions and as decimals.
TEST_F(results_buttons, printed_lengths_are_whole_in_columns_of_their_default_widths) {
    // Waste is bar minus part, because the cutter thickness is set to 0: 2358 3/4 - 2250 1/2 = 108
    // 1/4, and 3000 - 1468.243 = 1531.757.
    const struct {
        const char* name;
        const char* part;
        const char* bar;
        const char* waste;
    } jobs[] = {
        {"fractions", "2250 1/2", "2358 3/4", "108 1/4"},
        {"decimals", "1468.243", "3000", "1531.757"},
    };
    // Column widths are measured from the captions once, before both jobs.
    compute_grid_column_widths(settings.interface_layout, *show().sgParts);
    engine.technical_parameters.parameters_1d.cutter_thickness = fractional_double(0);
    for (const auto& job : jobs) {
        SCOPED_TRACE(job.name);
        engine.parts.items.clear();
        engine.stock.items.clear();
        add_part(engine, job.part, 1, "pipe");
        add_bar(engine, job.bar, 1, "pipe");
        // The old results must be cleared before the job is run again.
        ASSERT_TRUE(engine.clear_results());
        Tf_main_window& w = show();
        const QString parts_pdf = path(QString("parts_%1.pdf").arg(job.name));
        const QString patterns_pdf = path(QString("patterns_%1.pdf").arg(job.name));
        {
            t_dialog_script script;
            script.answer_print_to_pdf(parts_pdf);
            click_tool_button(w.parts_toolbar, w.parts_print_tb);
        }
        {
            t_dialog_script script;  // a run that reports nothing
            // The run must show no dialog at all. Any messages are printed if it does.
            click_tool_button(w.tb_results_menu, w.btnStart);
            ASSERT_TRUE(script.shown().empty()) << script.message_texts().join("\n").toStdString();
        }
        w.pcResults->setCurrentWidget(w.tsGraphic);
        {
            t_dialog_script script;
            script.answer_print_to_pdf(patterns_pdf);
            w.results_print_tbClick();
        }
        const struct {
            const QString& pdf;
            const char* value;
        } printed[] = {{parts_pdf, job.part}, {patterns_pdf, job.bar}, {patterns_pdf, job.waste}};
        for (const auto& p : printed) {
            SCOPED_TRACE(p.value);
            // Every place the value is printed is checked. x_max < next_x_min means the word ends
            // before the next word starts, so it is neither cut short nor overlapped.
            const std::vector<t_pdf_value> places = pdf_values(pdf_words(p.pdf), in_user_format(p.value));
            ASSERT_FALSE(places.empty()) << pdf_text(p.pdf).toStdString();
            for (const t_pdf_value& place : places)
                EXPECT_LT(place.x_max, place.next_x_min);
        }
        // The first page of each PDF is rendered to a PNG in png_folder at 100 dpi and 400 pixels
        // high, for viewing. Nothing checks these images.
        for (const QString& pdf : {parts_pdf, patterns_pdf})
            run_program("pdftoppm", {"-png", "-r", "100", "-singlefile", "-f", "1", "-l", "1", "-H", "400", pdf,
                                     png_folder() + "/" + QFileInfo(pdf).completeBaseName()});
    }
}

}  // namespace

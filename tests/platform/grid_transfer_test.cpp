// The grid's exchange with the outside: clipboard, CSV, picture and printer.

#include "platform/grid.h"
#include "platform/grid_print.h"

#include "tests/platform/grid_test_support.h"
#include "tests/support/png_output.h"
#include "tests/support/run_program.h"
#include "tests/support/user_format.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class grid_transfer : public grid_fixture {
protected:
    void SetUp() override {
        grid_fixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
    // Prints the fixture's grid alone into a PDF and returns the PDF's text.
    QString print_alone(const char* name) {
        const QString pdf = dir.filePath(name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        if (!grid->print(printer)) return "<print failed>";
        return pdf_text(pdf);
    }

    QTemporaryDir dir;
};

TEST_F(grid_transfer, copy_then_paste_round_trips_a_block_and_adds_rows) {
    grid->set_column_visible(2, false);
    grid->set_cell_text(1, 1, "1500");
    grid->set_cell_text(2, 1, "hidden");
    grid->set_cell_text(3, 1, "Steel");
    grid->set_cell_int(1, 2, 12);
    grid->set_cell_text(3, 2, "");
    grid->set_selection({1, 1, 3, 2});
    EXPECT_EQ(grid->selection_as_text(), "1500\tSteel\n12\t");
    grid->copy_selection();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1500\tSteel\n12\t");

    std::vector<int> pasted_rows;
    grid->on_paste_plain_text = [&](int row) { pasted_rows.push_back(row); };
    grid->set_current_cell(1, 3);  // the last row: the paste needs one more
    EXPECT_EQ(grid->paste_from_clipboard(), 2);
    ASSERT_EQ(grid->row_count(), 5);
    EXPECT_EQ(pasted_rows, (std::vector<int>{3, 4}));
    EXPECT_EQ(grid->cell_text(1, 3), "1500");
    EXPECT_EQ(grid->cell_text(3, 3), "Steel");
    EXPECT_FALSE(grid->cell_has_value(2, 3));  // hidden columns are skipped both ways
    EXPECT_EQ(grid->cell_text(1, 4), "12");
    EXPECT_EQ(grid->view()->model()->rowCount(), 4);
}

TEST_F(grid_transfer, paste_without_room_stops_at_the_last_row_unless_rows_may_be_added) {
    t_grid_options o = grid->options();
    o.add_rows_on_paste = false;
    grid->set_options(o);
    grid->set_current_cell(1, 3);
    EXPECT_EQ(grid->paste_text("a\tb\r\nc\td\r\n"), 1) << "the line without a row is not pasted";
    EXPECT_EQ(grid->row_count(), 4);
    EXPECT_EQ(grid->cell_text(1, 3), "a");
    EXPECT_EQ(grid->cell_text(2, 3), "b");
    // Fields beyond the last column are dropped; read-only columns keep their value.
    grid->set_column_read_only(2, true);
    grid->set_current_cell(2, 1);
    grid->paste_text("x\ty\tz");
    EXPECT_EQ(grid->cell_text(2, 1), "");
    EXPECT_EQ(grid->cell_text(3, 1), "y");
    // Nothing to paste writes no row and raises no event; a line break ends an empty line, which is
    // a row of its own.
    int events = 0;
    grid->on_paste_plain_text = [&](int) { ++events; };
    for (const auto& [text, rows] : {std::pair{"", 0}, std::pair{"\n", 1}, std::pair{"\n\n", 2}}) {
        events = 0;
        EXPECT_EQ(grid->paste_text(text), rows) << text;
        EXPECT_EQ(events, rows) << text;
    }
}

// Whatever the clipboard holds, the grid keeps only what the program's XML files can hold.
TEST_F(grid_transfer, a_paste_replaces_the_characters_xml_cannot_hold) {
    grid->set_current_cell(1, 1);
    grid->paste_text(QString("a") + QChar(0) + "b\t" + QChar(0xD800) + "\t\x01\n");
    EXPECT_EQ(grid->cell_text(1, 1), "a\uFFFDb");
    EXPECT_EQ(grid->cell_text(2, 1), "\uFFFD");
    EXPECT_EQ(grid->cell_text(3, 1), "\uFFFD");
}

TEST_F(grid_transfer, csv_bytes_of_a_small_grid) {
    grid->set_column_count(5);
    grid->set_column_visible(4, false);
    grid->set_column_check_boxes(0, true, true);
    grid->set_cell_text(0, 0, "#");
    grid->set_cell_text(1, 0, "Length");
    grid->set_cell_text(2, 0, "Label");
    grid->set_cell_text(3, 0, "Quantity");
    grid->set_cell_text(4, 0, "Hidden");
    grid->set_row_count(3);
    grid->set_cell_checked(0, 2, false);
    grid->set_cell_text(1, 1, "12 3/8");
    grid->set_cell_text(2, 1, "a,b");
    grid->set_cell_int(3, 1, 2);
    grid->set_cell_text(4, 1, "not written");
    grid->set_cell_double(1, 2, 2.5);
    grid->set_cell_text(2, 2, "say \"hi\"");
    // The real as the grid shows it, in the user's form ("2,5" in German), stands at "@"; a field
    // that holds the separator is quoted.
    const auto csv = [](QByteArray text, char separator) {
        const QByteArray half = in_user_format("2.5").toUtf8();
        return text.replace('@', half.contains(separator) ? '"' + half + '"' : half);
    };
    const QByteArray expected =
        csv("\xEF\xBB\xBF"
            "#,Length,Label,Quantity\r\n"
            "1,12 3/8,\"a,b\",2\r\n"
            "0,@,\"say \"\"hi\"\"\",\r\n",
            ',');
    EXPECT_EQ(grid->csv_bytes(','), expected);

    // A header row without text is left out; a cell with a value shows the value, not its box.
    for (int c = 0; c < 5; ++c)
        grid->set_cell_text(c, 0, "");
    grid->set_cell_int(0, 1, 1);
    EXPECT_EQ(grid->csv_bytes(';'), csv("\xEF\xBB\xBF"
                                        "1;12 3/8;a,b;2\r\n"
                                        "0;@;\"say \"\"hi\"\"\";\r\n",
                                        ';'));
}

TEST_F(grid_transfer, csv_file_is_written_whole_or_not_at_all) {
    grid->set_cell_text(1, 1, "x");
    const std::string target = path("grid.csv");
    ASSERT_TRUE(grid->save_to_csv(target, ',').ok);
    QFile f(QString::fromStdString(target));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), grid->csv_bytes(','));
    f.close();

    set_write_fault_for_tests(t_write_fault::on_write);
    grid->set_cell_text(1, 1, "changed");
    const t_write_result failed = grid->save_to_csv(target, ',');
    set_write_fault_for_tests(t_write_fault::none);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.reason.empty());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains(",x,"));
}

TEST_F(grid_transfer, bitmap_shows_every_row_with_cell_colours_and_pictures) {
    grid->set_row_count(40);  // far more than the 300-pixel-high widget shows
    grid->set_cell_back_color(2, 39, QColor(255, 0, 255));
    QPixmap picture(30, 30);
    picture.fill(QColor(0, 128, 0));
    t_grid_options o = grid->options();
    o.rows_grow = true;
    grid->set_options(o);
    grid->set_cell_image(3, 5, picture);
    EXPECT_EQ(grid->row_height(5), 32);  // the row grew to its picture
    grid->clear_cell_image(3, 5);
    EXPECT_EQ(grid->row_height(5), grid->default_row_height());  // and shrank again
    grid->set_cell_image(3, 5, picture);

    const QImage image = grid->to_image();
    ASSERT_FALSE(image.isNull());
    int height = 1;
    for (int r = 0; r < grid->row_count(); ++r)
        height += grid->row_height(r);
    EXPECT_EQ(image.width(), 4 * 60 + 1);
    EXPECT_EQ(image.height(), height);
    const int last_row_top = height - 1 - grid->row_height(39);
    EXPECT_EQ(image.pixelColor(2 * 60 + 30, last_row_top + 5), QColor(255, 0, 255));
    int picture_top = 0;
    for (int r = 0; r < 5; ++r)
        picture_top += grid->row_height(r);
    EXPECT_EQ(image.pixelColor(3 * 60 + 15, picture_top + 16), QColor(0, 128, 0));

    const std::string target = path("grid.bmp");
    ASSERT_TRUE(grid->save_to_bitmap(target).ok);
    QImage read_back(QString::fromStdString(target), "BMP");
    EXPECT_EQ(read_back.size(), image.size());
}

TEST_F(grid_transfer, two_grids_print_as_one_pdf_with_both_tables) {
    t_grid second;
    second.set_column_count(2);
    second.set_row_count(3);
    second.set_cell_text(0, 0, "Parameter");
    second.set_cell_text(1, 0, "Value");
    second.set_cell_text(0, 1, "Reused waste");
    second.set_cell_text(1, 1, "1234");
    second.set_cell_text(0, 2, "Running time");
    second.set_cell_text(1, 2, "0.5s");
    grid->set_cell_text(1, 0, "Length");
    grid->set_cell_text(1, 1, "6000");
    grid->set_cell_text(2, 1, "Steel");
    grid->print_options().title = "Sarnel 1D - statistics";
    grid->print_options().header = QStringList{"STOCK"};

    const QString pdf = dir.filePath("job.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    {
        t_grid_print_job job(printer, grid->print_options());
        ASSERT_TRUE(job.ok());
        job.add(*grid, 0.0);
        job.add(second, 1.0 / 30);
        EXPECT_TRUE(job.finish());
    }
    const QString text = pdf_text(pdf);
    for (const char* expected :
         {"STOCK", "Length", "6000", "Steel", "Parameter", "Reused waste", "1234", "0.5s"})
        EXPECT_TRUE(text.contains(expected)) << expected << " in:\n" << text.toStdString();
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1) << "one page";
    EXPECT_LT(text.indexOf("Steel"), text.indexOf("Reused waste"));  // one below the other
}

// Paper and pictures show every value whole: a column too narrow for one of its values (or its
// caption) is widened for the print, whatever else the cell holds; the screen keeps its widths.
TEST_F(grid_transfer, print_and_picture_widen_each_column_to_its_widest_value) {
    grid->set_column_count(6);
    grid->set_row_count(3);
    for (int c = 0; c < 6; ++c)
        grid->set_column_width(c, 40);
    grid->set_column_check_boxes(1, true, true);
    const char* const captions[] = {"#", "Length", "Quantity", "Waste of the bar", "Label", "End"};
    for (int c = 0; c < 6; ++c)
        grid->set_cell_text(c, 0, captions[c]);
    const char* const rows[2][6] = {{"1", "2250 1/2", "12", "108 1/4", "Door frame left", "x"},
                                    {"2", "6000", "1", "1531.757", "Sill", "y"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c)
            grid->set_cell_text(c, r + 1, rows[r][c]);
    grid->set_cell_bold(4, 1, true);

    const QString pdf = dir.filePath("widths.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(grid->print(printer));
    const std::vector<t_pdf_word> words = pdf_words(pdf);
    ASSERT_FALSE(words.empty()) << pdf_text(pdf).toStdString();
    for (const char* value : {"Waste of the bar", "2250 1/2", "108 1/4", "Door frame left", "1531.757", "Sill"}) {
        SCOPED_TRACE(value);
        const std::vector<t_pdf_value> printed = pdf_values(words, value);
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_LT(printed[0].x_max, printed[0].next_x_min);
    }
    // The top of the page, where the table is, large enough to see each value's end.
    run_program("pdftoppm", {"-png", "-r", "150", "-W", "800", "-H", "250", "-singlefile", pdf,
                             png_folder() + "/grid_print_widths"});

    // The picture is as wide as the print's columns; the grid keeps its own.
    const QImage picture = grid->to_image();
    save_png(picture, "grid_picture_widths");
    EXPECT_GT(picture.width(), 6 * 40 + 1 + 100);
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(grid->column_width(c), 40);
        EXPECT_EQ(grid->given_column_width(c), 40);
    }

    // A wrapping grid needs room for its longest word only: its texts wrap as on the screen.
    t_grid_options wraps = grid->options();
    wraps.word_wrap = true;
    grid->set_options(wraps);
    EXPECT_LT(grid->to_image().width(), picture.width());
}

TEST_F(grid_transfer, long_grid_repeats_its_fixed_row_on_every_page) {
    grid->set_cell_text(1, 0, "Caption");
    grid->set_row_count(301);
    for (int r = 1; r <= 300; ++r)
        grid->set_cell_text(1, r, QString("row %1").arg(r));
    const QString text = print_alone("long.pdf");
    const int pages = static_cast<int>(text.count(QLatin1Char('\f')));
    EXPECT_GT(pages, 1);
    EXPECT_EQ(text.count("Caption"), pages);
    EXPECT_TRUE(text.contains("row 300"));
    EXPECT_EQ(text.count("row 17\n") + text.count("row 17 "), 1);  // no row printed twice
}

TEST_F(grid_transfer, wide_grid_is_shrunk_to_one_page_wide) {
    grid->set_column_count(30);
    for (int c = 0; c < 30; ++c) {
        grid->set_column_width(c, 120);
        grid->set_cell_text(c, 1, QString("c%1").arg(c));
    }
    const QString text = print_alone("wide.pdf");
    EXPECT_TRUE(text.contains("c0"));
    EXPECT_TRUE(text.contains("c29"));
    EXPECT_EQ(text.count(QLatin1Char('\f')), 1);
}

}  // namespace

namespace {

// A picture that makes its pixels only when asked, and counts how often it was asked.
class counted_picture final : public t_grid_picture {
public:
    explicit counted_picture(int& draws) : draws_(draws) {}
    QSize size() const override { return QSize(40, 30); }
    QImage image() const override {
        ++draws_;
        QImage pixels(size(), QImage::Format_RGB32);
        pixels.fill(QColor(0, 0, 200));
        return pixels;
    }

private:
    int& draws_;
};

}  // namespace

TEST_F(grid_transfer, pictures_drawn_on_demand_are_drawn_for_the_rows_in_view_only) {
    int draws = 0;
    t_grid_options o = grid->options();
    o.rows_grow = true;
    grid->set_options(o);
    grid->set_row_count(1001);
    for (int r = 1; r < grid->row_count(); ++r)
        grid->set_cell_picture(3, r, std::make_shared<counted_picture>(draws));
    // Rows are laid out by the pictures' sizes, without drawing them.
    EXPECT_EQ(grid->row_height(1), 32);
    EXPECT_EQ(grid->row_height(1000), 32);
    EXPECT_EQ(draws, 0);

    // On screen only the rows in view are drawn: the 300-pixel widget shows fewer than ten.
    grid->show();
    const QImage shown = grid->grab().toImage();
    EXPECT_GT(draws, 0);
    EXPECT_LT(draws, 15);
    grid->hide();

    // The whole grid as a bitmap draws every one.
    draws = 0;
    const QImage image = grid->to_image();
    EXPECT_EQ(draws, 1000);
    EXPECT_EQ(image.pixelColor(3 * 60 + 20, 20 + 32 * 999 + 16), QColor(0, 0, 200));
}

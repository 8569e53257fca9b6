// How a grid draws a cell's text in the room the cell gives it: a text too wide ends in "…" inside
// the cell, as Qt's own item views show it, so that a workshop never reads a length cut at a digit;
// a print or a picture, whose columns are widened to their values, shows each whole. What is drawn
// is read from a recording of the grid's painting.

#include "platform/grid.h"

#include "tests/platform/grid_drawing.h"
#include "tests/support/png_output.h"
#include "tests/support/user_format.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A line of a cell as the test expects it: the line's text, and whether it shows whole.
struct t_line {
    QString text;
    bool whole;
};

// The case's cell is column 0's, in the header row or the first data row; column 1 stays empty.
struct t_cell_case {
    const char* name;
    int width;
    bool header;
    QString text;
    std::vector<t_line> lines;
    std::function<void(t_grid&, int row)> dress;  // check box, picture, list arrow, font, wrapping
    bool right_to_left = false;
};

class grid_paint : public ::testing::Test {
protected:
    void make_grid(const t_cell_case& c) {
        grid = std::make_unique<t_grid>();
        grid->set_column_count(2);
        grid->set_row_count(3);
        grid->set_fixed_columns(0);
        t_grid_options o = grid->options();
        o.editing = true;
        o.multi_line = true;
        o.rows_grow = true;
        grid->set_options(o);
        grid->set_column_width(0, c.width);
        grid->set_column_width(1, 80);
        const int row = c.header ? 0 : 1;
        if (c.dress) c.dress(*grid, row);
        grid->set_cell_text(0, row, c.text);
        grid->resize(300, 200);
        grid->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    }
    void TearDown() override { grid.reset(); }

    std::unique_ptr<t_grid> grid;
};

void picture_before(t_grid& grid, int row) {
    QPixmap picture(16, 12);
    picture.fill(QColor(0, 128, 0));
    grid.set_cell_image(0, row, picture);
}

void check_box(t_grid& grid, int row) {
    grid.set_cell_check_box(0, row, true);
}

void list_arrow(t_grid& grid, int row) {
    grid.set_cell_drop_down_glyph(0, row, true);
}

void bold(t_grid& grid, int row) {
    grid.set_cell_bold(0, row, true);
}

void italic(t_grid& grid, int row) {
    grid.set_cell_italic(0, row, true);
}

// The header's sort arrow, over the caption's end unless the caption ends before it.
void sorted(t_grid& grid, int) {
    grid.set_column_sortable(0, true);
    grid.sort_by_column(0, false);
}

void wrapping(t_grid& grid, int) {
    t_grid_options o = grid.options();
    o.word_wrap = true;
    grid.set_options(o);
}

void single_lines(t_grid& grid, int) {
    t_grid_options o = grid.options();
    o.multi_line = false;
    grid.set_options(o);
}

// Checks the lines drawn in a cell against the case's.
void expect_lines(const QStringList& lines, const std::vector<t_line>& expected) {
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(expected.size())) << lines.join('|').toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        const QString& drawn = lines[static_cast<qsizetype>(i)];
        EXPECT_EQ(shown_as(drawn, expected[i].text), expected[i].whole ? t_shown::whole : t_shown::marked)
            << '"' << drawn.toStdString() << '"';
        EXPECT_NE(drawn, QString(QChar(0x2026))) << "the room holds more than the mark";
    }
}

const QString arabic =
    QStringLiteral(u"طول القطعة المطلوبة للنافذة");  // "length of the piece the window needs"

}  // namespace

TEST_F(grid_paint, a_text_too_wide_for_its_cell_ends_in_an_ellipsis_inside_the_cell) {
    const t_cell_case cases[] = {
        {"fits", 140, false, "2592.97", {{"2592.97", true}}, nullptr},
        {"narrow", 40, false, "2592.97", {{"2592.97", false}}, nullptr},
        {"decimal_comma", 40, false, "1505,16", {{"1505,16", false}}, nullptr},
        {"check_box", 64, false, "12592.975", {{"12592.975", false}}, check_box},
        {"check_box_fits", 140, false, "12592.975", {{"12592.975", true}}, check_box},
        {"picture", 70, false, "12592.975", {{"12592.975", false}}, picture_before},
        {"picture_fits", 140, false, "12592.975", {{"12592.975", true}}, picture_before},
        {"list_arrow", 70, false, "Aluminium 6060", {{"Aluminium 6060", false}}, list_arrow},
        {"list_arrow_fits", 160, false, "Aluminium 6060", {{"Aluminium 6060", true}}, list_arrow},
        {"bold", 44, false, "2592.97", {{"2592.97", false}}, bold},
        {"italic", 44, false, "2592.97", {{"2592.97", false}}, italic},
        {"header", 50, true, "Length of the piece", {{"Length of the piece", false}}, nullptr},
        {"header_fits", 160, true, "Length of the piece", {{"Length of the piece", true}}, nullptr},
        {"header_list_arrow", 50, true, "Material", {{"Material", false}}, list_arrow},
        {"header_check_box", 50, true, "Material", {{"Material", false}}, check_box},
        {"header_sorted", 50, true, "Length", {{"Length", false}}, sorted},
        {"header_sorted_fits", 90, true, "Length", {{"Length", true}}, sorted},
        {"multi_line",
         44,
         false,
         "2592.97\n12\n1505.16",
         {{"2592.97", false}, {"12", true}, {"1505.16", false}},
         nullptr},
        // A word longer than the column, which the wrap cannot break, between words that fit.
        {"word_wrap",
         64,
         false,
         "Door Fensterrahmenprofil 12",
         {{"Door", true}, {"Fensterrahmenprofil", false}, {"12", true}},
         wrapping},
        {"word_wrap_fits",
         200,
         false,
         "Door Fensterrahmenprofil 12",
         {{"Door Fensterrahmenprofil 12", true}},
         wrapping},
        {"right_to_left", 70, false, arabic, {{arabic, false}}, nullptr, true},
        {"right_to_left_fits", 280, false, arabic, {{arabic, true}}, nullptr, true},
        // A tab is drawn as a blank, and measured so: not to the next tab stop.
        {"tab", 78, false, "2592.97\t12", {{"2592.97 12", true}}, nullptr},
        {"tab_narrow", 60, false, "2592.97\t12", {{"2592.97 12", false}}, nullptr},
        {"tab_check_box", 96, false, "2592.97\t12", {{"2592.97 12", true}}, check_box},
        {"tab_header", 78, true, "Länge\tmm", {{"Länge mm", true}}, nullptr},
        // A carriage return before a line break belongs to the break; a lone one is a blank.
        {"carriage_return_line_break",
         60,
         false,
         "2592.97\r\n12",
         {{"2592.97", true}, {"12", true}},
         nullptr},
        {"carriage_return_line_break_narrow",
         44,
         false,
         "2592.97\r\n12",
         {{"2592.97", false}, {"12", true}},
         nullptr},
        {"carriage_return", 60, false, "12\r345", {{"12 345", true}}, nullptr},
        {"carriage_return_narrow", 36, false, "12\r345", {{"12 345", false}}, nullptr},
        {"carriage_returns_on_one_line", 78, false, "2592.97\r\n12", {{"2592.97 12", true}}, single_lines},
        // U+2028 breaks a line as a line break does.
        {"line_separator", 60, false, u"2592.97\u202812"_s, {{"2592.97", true}, {"12", true}}, nullptr},
        {"line_separator_on_one_line", 78, false, u"2592.97\u202812"_s, {{"2592.97 12", true}}, single_lines},
        // The painter would show one of the parts U+009C divides a text into and hide the rest.
        {"length_variants", 140, false, u"2592.97\u009c12"_s, {{u"2592.97\ufffd12"_s, true}}, nullptr},
        {"word_wrap_tab",
         64,
         false,
         "Tür\tFensterrahmenprofil\r\n12",
         {{"Tür", true}, {"Fensterrahmenprofil", false}, {"12", true}},
         wrapping},
    };
    for (const t_cell_case& c : cases) {
        SCOPED_TRACE(c.name);
        make_grid(c);
        const int row = c.header ? 0 : 1;
        save_png(*grid, QStringLiteral("grid_paint_%1").arg(c.name));
        expect_lines(drawn_lines(drawing_of(*grid), grid_cell_rect(*grid, 0, row), c.right_to_left), c.lines);

        // A picture, as a print, widens the column to the value: each line whole.
        save_png(grid->to_image(), QStringLiteral("grid_paint_%1_picture").arg(c.name));
        const t_grid_picture_drawing picture = picture_drawing_of(*grid);
        std::vector<t_line> whole = c.lines;
        for (t_line& line : whole)
            line.whole = true;
        expect_lines(
            drawn_lines(picture.drawing, picture_cell_rect(*grid, picture.widths, 0, row), c.right_to_left),
            whole);
        EXPECT_EQ(grid->cell_text(0, row), c.text) << "the value stays whole";
    }
}

// A column widened to its caption, as the windows widen theirs in each language, shows the
// caption whole as it is drawn: beside a check box or a list arrow, with a line break on one line.
TEST_F(grid_paint, a_column_widened_to_its_caption_shows_it_whole) {
    const t_cell_case cases[] = {
        {"caption", 20, true, "Length of the piece", {{"Length of the piece", true}}, nullptr},
        {"caption_check_box", 20, true, "Material", {{"Material", true}}, check_box},
        {"caption_list_arrow", 20, true, "Material", {{"Material", true}}, list_arrow},
        {"caption_tab", 20, true, "Länge\tmm", {{"Länge mm", true}}, nullptr},
        {"caption_lines", 20, true, "Länge\r\nin mm", {{"Länge", true}, {"in mm", true}}, nullptr},
        {"caption_lines_on_one_line", 20, true, "Länge\r\nin mm", {{"Länge in mm", true}}, single_lines},
        {"caption_words", 20, true, "Bezeichnung in mm", {{"Bezeichnung", true}, {"in mm", true}}, wrapping},
    };
    for (const t_cell_case& c : cases) {
        SCOPED_TRACE(c.name);
        make_grid(c);
        grid->widen_to_header(0);
        save_png(*grid, QStringLiteral("grid_paint_widened_%1").arg(c.name));
        expect_lines(drawn_lines(drawing_of(*grid), grid_cell_rect(*grid, 0, 0)), c.lines);
    }
}

// Only the drawing changes a value: cut, and with blanks for its tabs and carriage returns. The
// value, its editor, a copy and the CSV text hold it as it is.
TEST_F(grid_paint, a_value_drawn_cut_stays_whole_in_its_editor_copy_and_csv) {
    const QString number = in_user_format("2592.97");
    struct t_value {
        QString value;
        QString first_line;  // as drawn
    };
    const t_value values[] = {{number, number},
                              {number + "\t12", number + " 12"},
                              {number + "\r\n12", number},
                              {"12\r" + number, "12 " + number}};
    for (const t_value& v : values) {
        SCOPED_TRACE(v.value.toStdString());
        make_grid({"narrow", 40, false, "", {}, nullptr});
        if (v.value == number) {
            grid->set_cell_double(0, 1, 2592.97);
        } else {
            grid->set_cell_text(0, 1, v.value);
        }
        const QStringList lines = drawn_lines(drawing_of(*grid), grid_cell_rect(*grid, 0, 1));
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(shown_as(lines[0], v.first_line), t_shown::marked) << lines[0].toStdString();

        EXPECT_EQ(grid->cell_text(0, 1), v.value);
        grid->set_selection({0, 1, 0, 1});
        EXPECT_EQ(grid->selection_as_text(), v.value);
        grid->copy_selection();
        EXPECT_EQ(QApplication::clipboard()->text(), v.value);
        EXPECT_TRUE(QString::fromUtf8(grid->csv_bytes(list_separator())).contains(v.value));

        grid->focus_cell(0, 1);
        QTest::keyClick(grid->view(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), v.value);
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

namespace {

// The lines of text drawn in a cell, each read from the runs that start inside it: a single
// letter wider than its room runs past the cell, where the painter's clip cuts it.
QStringList lines_started_in(const t_drawing& drawing, const QRect& cell) {
    std::map<int, QString> by_line;
    for (const t_drawn_text& run : drawing.texts) {
        const QPointF start(run.rect.left(), run.rect.center().y());
        if (cell.contains(start.toPoint())) by_line[qRound(run.rect.top())] += run.text;
    }
    QStringList lines;
    for (const auto& [top, line] : by_line)
        lines << line;
    return lines;
}

}  // namespace

// Where a column leaves a text less room than "…" takes, the grid shows what Qt's own item views
// show, read from a table view that shows the same texts with the same room: a text of more than
// one letter blank, a single letter whole, clipped by its cell, and the mark alone where it fits
// and no letter before it does.
TEST_F(grid_paint, a_column_narrower_than_the_mark_shows_what_qt_item_views_show) {
    const QStringList texts{"2592.97", "12", "7", "2592.97\n12"};
    make_grid({"narrow", 60, false, "", {}, nullptr});
    const QFontMetricsF metrics(grid->grid_font());
    const int widest_room = static_cast<int>(metrics.horizontalAdvance(QStringLiteral("2…"))) + 2;
    const int columns = widest_room + 1;  // a room of 0 pixels to the widest
    grid->set_column_count(columns);
    grid->set_row_count(static_cast<int>(texts.size()) + 1);
    grid->resize(columns * 40, 300);

    QStandardItemModel model(static_cast<int>(texts.size()), columns);
    QTableView view;
    view.setFont(grid->grid_font());
    view.setWordWrap(false);
    view.setModel(&model);
    view.horizontalHeader()->setMinimumSectionSize(1);
    view.verticalHeader()->setDefaultSectionSize(2 * grid->default_row_height());
    view.resize(grid->size());
    const int qt_margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    const int margins = t_grid::cell_margin_left + t_grid::cell_margin_right;
    for (int room = 0; room < columns; ++room) {
        grid->set_column_min_width(room, 1);
        grid->set_column_width(room, room + margins);
        view.setColumnWidth(room, room + qt_margins);
        for (int t = 0; t < texts.size(); ++t) {
            grid->set_cell_text(room, t + 1, texts[t]);
            model.setItem(t, room, new QStandardItem(texts[t]));
        }
    }
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    save_png(*grid, QStringLiteral("grid_paint_narrower_than_the_mark"));
    save_png(view, QStringLiteral("grid_paint_narrower_than_the_mark_qt"));

    const t_drawing ours = drawing_of(*grid);
    const t_drawing qts = drawing_of(view);
    int blank = 0;
    int mark_alone = 0;
    for (int room = 0; room < columns; ++room) {
        for (int t = 0; t < texts.size(); ++t) {
            SCOPED_TRACE(QStringLiteral("room %1, \"%2\"").arg(room).arg(texts[t]).toStdString());
            const QRect qt_cell =
                view.visualRect(model.index(t, room)).translated(view.viewport()->mapTo(&view, QPoint(0, 0)));
            const QStringList shown = lines_started_in(qts, qt_cell);
            EXPECT_EQ(lines_started_in(ours, grid_cell_rect(*grid, room, t + 1)), shown);
            if (shown.isEmpty()) ++blank;
            if (shown == QStringList{QString(QChar(0x2026))}) ++mark_alone;
        }
    }
    EXPECT_GT(blank, 0) << "rooms narrower than the mark";
    EXPECT_GT(mark_alone, 0) << "rooms for the mark alone";
}

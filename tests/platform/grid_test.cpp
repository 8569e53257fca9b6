/*
 * Tests the grid through its public calls and, where the view has to agree, through the model and
 * header behind grid->view(). Every fixture name is an alias of grid_fixture, so all the tests
 * share one setup and the names only group them. Cells are addressed column first, then row. With
 * one fixed row, grid row 0 is the header and grid row r is model row r − 1. Handlers such as
 * on_cell_changed are members a test assigns, and the locale tests change the process-wide default
 * QLocale and then restore it.
 */
#include "platform/grid.h"

#include "platform/column_layout.h"
#include "settings/column_info.h"

#include "tests/platform/grid_test_support.h"
#include "tests/support/user_format.h"

#include <QHeaderView>
#include <QLocale>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

using grid_values = grid_fixture;
using grid_structure = grid_fixture;
using grid_check_boxes = grid_fixture;
using grid_sort = grid_fixture;
using grid_events = grid_fixture;
using grid_columns = grid_fixture;

// cell() returns a variant whose index gives the kind: 1 for text, 2 for a whole number, 3 for a
// real. A cell never set and a cell holding "" both read "" through cell_text, so only
// cell_has_value tells them apart.
TEST_F(grid_values, kinds_are_kept_apart_and_no_value_is_not_empty_text) {
    grid->set_cell_text(1, 1, "");
    grid->set_cell_int(2, 1, 42);
    grid->set_cell_double(3, 1, 12.5);
    grid->set_cell_text(1, 2, "abc");

    EXPECT_FALSE(grid->cell_has_value(1, 3));
    EXPECT_TRUE(grid->cell_has_value(1, 1));
    EXPECT_EQ(grid->cell(1, 1).index(), 1u);
    EXPECT_EQ(grid->cell(2, 1).index(), 2u);
    EXPECT_EQ(grid->cell(3, 1).index(), 3u);
    EXPECT_EQ(grid->cell_text(1, 1), "");
    EXPECT_EQ(grid->cell_text(1, 3), "");
    EXPECT_EQ(grid->cell_text(2, 1), "42");
    // cell_text writes a real in the default locale's form (the German case below expects
    // "1234,5"), so the expected text goes through in_user_format.
    EXPECT_EQ(grid->cell_text(3, 1), in_user_format("12.5"));

    grid->clear_cell(1, 1);
    EXPECT_FALSE(grid->cell_has_value(1, 1));
    // Outside the grid: no value, and writing there changes nothing.
    grid->set_cell_text(9, 9, "x");
    EXPECT_FALSE(grid->cell_has_value(9, 9));
}

// Reals are written in the shortest form that reads back. 1500.0 loses its ".0", 1234567.25 gets
// no group separators, and 1/3 stops at 15 significant digits.
TEST_F(grid_values, reals_show_shortest_form_without_group_separators) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1500.0, "1500"}, {0.1, "0.1"}, {1234567.25, "1234567.25"}, {1.0 / 3.0, "0.333333333333333"}};
    for (const auto& c : cases) {
        grid->set_cell_double(1, 1, c.value);
        EXPECT_EQ(grid->cell_text(1, 1), in_user_format(c.text)) << c.value;
    }
}

// cell_to_int trims blanks, as " 17 " shows, and refuses a fraction that cell_to_double accepts.
// An empty text and a cleared cell both fail, and a whole number reads as a real.
TEST_F(grid_values, numbers_are_read_from_numbers_and_texts) {
    int64_t n = 0;
    double d = 0;
    grid->set_cell_text(1, 1, " 17 ");
    EXPECT_TRUE(grid->cell_to_int(1, 1, n));
    EXPECT_EQ(n, 17);
    grid->set_cell_text(1, 1, in_user_format("2.5"));
    EXPECT_FALSE(grid->cell_to_int(1, 1, n));
    EXPECT_TRUE(grid->cell_to_double(1, 1, d));
    EXPECT_DOUBLE_EQ(d, 2.5);
    grid->set_cell_text(1, 1, "");
    EXPECT_FALSE(grid->cell_to_double(1, 1, d));
    grid->clear_cell(1, 1);
    EXPECT_FALSE(grid->cell_to_int(1, 1, n));
    grid->set_cell_int(1, 1, 7);
    EXPECT_TRUE(grid->cell_to_double(1, 1, d));
    EXPECT_DOUBLE_EQ(d, 7.0);
}

// A text is read only in the default locale's form. A group separator, the other decimal mark,
// "inf", "nan" and a value beyond double's range ("1e999") are all refused.
TEST_F(grid_values, reals_in_texts_are_read_in_the_users_form_only) {
    const struct {
        QLocale locale;
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {QLocale::c(), "1,500", false, 0},  // a group separator, not 1500
        {QLocale::c(), "12.5", true, 12.5},
        {QLocale::c(), "inf", false, 0},
        {QLocale::c(), "nan", false, 0},
        {QLocale::c(), "1e999", false, 0},
        {QLocale(QLocale::German, QLocale::Germany), "1.500", false, 0},
        {QLocale(QLocale::German, QLocale::Germany), " 12,5 ", true, 12.5},
        {QLocale(QLocale::German, QLocale::Germany), "12.5", false, 0},
    };
    for (const auto& c : cases) {
        // The default locale is process-wide, so each case sets it before writing the text it
        // reads back.
        QLocale::setDefault(c.locale);
        grid->set_cell_text(1, 1, c.text);
        // Starting at -1 lets the next check prove that a refused read leaves d untouched.
        double d = -1;
        EXPECT_EQ(grid->cell_to_double(1, 1, d), c.ok) << c.text << " " << c.locale.name().toStdString();
        EXPECT_EQ(d, c.ok ? c.value : -1) << c.text;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    grid->set_cell_double(1, 1, 1234.5);
    EXPECT_EQ(grid->cell_text(1, 1), "1234,5");
    // Every check above is an EXPECT, so a failure never skips this restore and never leaks the
    // German locale into later tests.
    QLocale::setDefault(QLocale::system());
}

// Row 3 is dropped by shrinking to 3 rows and made again by growing to 4. It must come back with
// no value, no colours and no bold.
TEST_F(grid_structure, shrinking_drops_rows_with_their_looks_and_growing_brings_clean_rows) {
    grid->set_cell_text(1, 3, "last");
    grid->set_cell_back_color(1, 3, Qt::magenta);
    grid->set_cell_font_color(2, 3, QColor(192, 192, 192));
    grid->set_cell_bold(3, 3, true);
    grid->set_row_count(3);
    EXPECT_EQ(grid->row_count(), 3);
    grid->set_row_count(4);
    EXPECT_FALSE(grid->cell_has_value(1, 3));
    EXPECT_FALSE(grid->cell_back_color(1, 3).isValid());
    EXPECT_FALSE(grid->cell_font_color(2, 3).isValid());
    EXPECT_FALSE(grid->cell_bold(3, 3));
    EXPECT_EQ(grid->view()->model()->rowCount(), 3);  // the header row is not a model row
}

// Rows 1 to 3 hold 1, 2, 3. Inserting two rows at row 2 gives 6 rows: "1", two empty rows, "2",
// "3". Deleting three rows from row 1 leaves "2" and "3".
TEST_F(grid_structure, rows_are_inserted_and_deleted_with_their_cells) {
    for (int r = 1; r < 4; ++r)
        grid->set_cell_int(1, r, r);
    grid->insert_rows(2, 2);
    ASSERT_EQ(grid->row_count(), 6);
    EXPECT_EQ(grid->cell_text(1, 1), "1");
    EXPECT_FALSE(grid->cell_has_value(1, 2));
    EXPECT_EQ(grid->cell_text(1, 4), "2");
    grid->delete_rows(1, 3);
    ASSERT_EQ(grid->row_count(), 3);
    EXPECT_EQ(grid->cell_text(1, 1), "2");
    EXPECT_EQ(grid->cell_text(1, 2), "3");
    // append_row returns the new row's index, 3, and makes 4 grid rows, which the model shows as 3
    // rows below the header.
    EXPECT_EQ(grid->append_row(), 3);
    EXPECT_EQ(grid->view()->model()->rowCount(), 3);
}

// Each data row carries the number of the record it shows (100 + the length's rank) through
// everything that moves rows; the check is that the row's data still names the row's own length.
TEST_F(grid_structure, row_data_moves_with_its_row_and_is_never_shown) {
    // The data come out as 103, 101 and 102, each tied to its row's length.
    const int lengths[] = {300, 100, 200};
    for (int r = 1; r < 4; ++r) {
        grid->set_cell_int(1, r, lengths[r - 1]);
        grid->set_row_data(r, 100 + lengths[r - 1] / 100);
    }
    auto each_row_keeps_its_data = [&](const char* after) {
        for (int r = grid->fixed_rows(); r < grid->row_count(); ++r) {
            int64_t length = 0;
            // A row with no whole number in column 1 must carry no_row_data. Such rows are the
            // inserted rows and the row the paste adds.
            const int64_t expected =
                grid->cell_to_int(1, r, length) ? 100 + length / 100 : t_grid::no_row_data;
            EXPECT_EQ(grid->row_data(r), expected) << "row " << r << " after " << after;
        }
    };

    // The first click sorts ascending and the second descending, so both directions move the data.
    grid->user_sort_click(1);
    EXPECT_EQ(grid->cell_text(1, 1), "100");
    each_row_keeps_its_data("an ascending sort");
    grid->user_sort_click(1);
    EXPECT_EQ(grid->cell_text(1, 1), "300");
    each_row_keeps_its_data("a descending sort");
    grid->insert_rows(2, 2);
    EXPECT_EQ(grid->row_data(2), t_grid::no_row_data);
    each_row_keeps_its_data("inserting two rows");
    grid->delete_rows(1, 1);
    each_row_keeps_its_data("deleting the first row");
    grid->set_current_cell(2, 1);
    // Pasting starts at column 2, row 1, so column 1's lengths, and with them each row's expected
    // data, stay as they were. Rows 1 to 4 exist, and the fifth line needs a new row 5.
    grid->paste_text("x\ny\nz\nw\nv");  // one more line than rows: a row is added
    ASSERT_EQ(grid->row_count(), 6);
    each_row_keeps_its_data("pasting");
    // Shrinking to 2 rows drops row 3, and growing back to 4 must not revive its data.
    grid->set_row_count(2);
    grid->set_row_count(4);
    EXPECT_EQ(grid->row_data(3), t_grid::no_row_data) << "a dropped row's data does not come back";
    // Reads outside the rows give no_row_data, on either side.
    EXPECT_EQ(grid->row_data(-1), t_grid::no_row_data);
    EXPECT_EQ(grid->row_data(99), t_grid::no_row_data);
    grid->set_row_data(99, 5);  // outside: ignored

    // Never part of what the user sees or takes away.
    grid->set_row_data(1, 987654);
    // The rectangle covers columns 0 to 3 and rows 0 to 3, so it takes in row 1 and its data.
    grid->set_selection({0, 0, 3, 3});
    EXPECT_FALSE(grid->selection_as_text().contains("987654"));
    EXPECT_FALSE(grid->csv_bytes(',').contains("987654"));
}

TEST_F(grid_structure, fixed_rows_leave_the_model_and_fixed_cells_cannot_be_selected) {
    // With no fixed row, all 4 grid rows become model rows and the header is hidden.
    grid->set_fixed_rows(0);
    EXPECT_EQ(grid->view()->model()->rowCount(), 4);
    EXPECT_TRUE(grid->view()->horizontalHeader()->isHidden());
    grid->set_fixed_rows(1);
    EXPECT_EQ(grid->view()->model()->rowCount(), 3);
    // Column 0 is fixed in this grid, so model cell (0,0) can't be selected. Model cell (0,1),
    // grid row 1, stays editable until its column is made read only.
    const QModelIndex fixed = grid->view()->model()->index(0, 0);
    const QModelIndex data = grid->view()->model()->index(0, 1);
    EXPECT_FALSE(grid->view()->model()->flags(fixed) & Qt::ItemIsSelectable);
    EXPECT_TRUE(grid->view()->model()->flags(data) & Qt::ItemIsEditable);
    grid->set_column_read_only(1, true);
    EXPECT_FALSE(grid->view()->model()->flags(data) & Qt::ItemIsEditable);
}

TEST_F(grid_structure, update_bracket_nests_and_shows_the_changes_once_closed) {
    grid->begin_update();
    grid->begin_update();
    // Inside the bracket the grid takes the new rows and text, but the model still reports the old
    // row count until the outer end_update.
    grid->set_row_count(100);
    grid->set_cell_text(1, 99, "deep");
    grid->end_update();
    EXPECT_EQ(grid->update_depth(), 1);
    EXPECT_EQ(grid->view()->model()->rowCount(), 3);  // still what the view saw before
    grid->end_update();
    EXPECT_EQ(grid->update_depth(), 0);
    // 100 grid rows less the header give 99 model rows, and grid row 99 is model row 98.
    EXPECT_EQ(grid->view()->model()->rowCount(), 99);
    EXPECT_EQ(grid->view()->model()->index(98, 1).data().toString(), "deep");
    grid->end_update();  // one close too many is harmless
    EXPECT_EQ(grid->update_depth(), 0);
}

// Hiding a column doesn't shift the later columns' indexes. A width set while hidden becomes the
// header's section size once the column is shown again.
TEST_F(grid_columns, hidden_columns_count_in_indexes_and_keep_settable_widths) {
    grid->set_column_visible(2, false);
    grid->set_column_width(2, 123);
    EXPECT_TRUE(grid->view()->isColumnHidden(2));
    EXPECT_EQ(grid->column_width(2), 123);
    grid->set_cell_text(3, 1, "after the hidden one");
    EXPECT_EQ(grid->cell_text(3, 1), "after the hidden one");
    grid->set_column_visible(2, true);
    EXPECT_EQ(grid->view()->horizontalHeader()->sectionSize(2), 123);
}

// set_column_width clamps into [min, max]: 10 becomes 50, and 500 becomes 100.
TEST_F(grid_columns, widths_respect_minimum_and_maximum) {
    grid->set_column_min_width(1, 50);
    grid->set_column_max_width(1, 100);
    grid->set_column_width(1, 10);
    EXPECT_EQ(grid->column_width(1), 50);
    grid->set_column_width(1, 500);
    EXPECT_EQ(grid->column_width(1), 100);
}

// user_resize_column rejects a width under the column's minimum before the handler runs, so
// seen_width stays -1. A refusal leaves both the grid and the header at the old width.
TEST_F(grid_columns, user_resize_under_the_minimum_or_refused_keeps_the_old_width) {
    grid->set_column_min_width(1, 20);
    grid->set_column_width(1, 60);
    int seen_width = -1;
    int width_during_event = -1;
    grid->on_column_resized = [&](int col, int width, bool& allow) {
        seen_width = width;
        width_during_event = grid->column_width(col);
        // The handler accepts only 30 pixels or more. This makes 25 a width the column's own
        // minimum of 20 allows but the handler refuses.
        allow = width >= 30;
    };

    EXPECT_FALSE(grid->user_resize_column(1, 5));  // under the column's own minimum
    EXPECT_EQ(seen_width, -1);
    EXPECT_EQ(grid->column_width(1), 60);

    EXPECT_FALSE(grid->user_resize_column(1, 25));  // the handler refuses
    EXPECT_EQ(seen_width, 25);
    EXPECT_EQ(grid->column_width(1), 60);
    EXPECT_EQ(grid->view()->horizontalHeader()->sectionSize(1), 60);

    EXPECT_TRUE(grid->user_resize_column(1, 90));
    // The grid sets the new width before it calls the handler, so the handler reads 90 through
    // column_width.
    EXPECT_EQ(width_during_event, 90);  // a handler redrawing at the new width finds it in place
    EXPECT_EQ(grid->column_width(1), 90);
}

// A header caption wider than the column is shown whole; the width the layout keeps is still the
// one the program or the user gave, so a start in a language of long words does not change it.
TEST_F(grid_columns, a_caption_widens_what_is_shown_and_the_layout_keeps_the_given_width) {
    const QString caption = QStringLiteral("Werkstückbezeichnung");
    // needed is the caption's drawn width plus both cell margins. The assert makes sure the
    // caption really is wider than the given 60, otherwise the test would prove nothing.
    const int needed = grid->drawn_text_width(caption) + t_grid::cell_margin_left + t_grid::cell_margin_right;
    ASSERT_GT(needed, 60);
    t_column_info entry{1, 60, true};
    apply_layout_width(*grid, entry);
    grid->set_cell_text(1, 0, caption);
    grid->widen_to_header(1);
    EXPECT_EQ(grid->column_width(1), needed);
    EXPECT_EQ(grid->view()->horizontalHeader()->sectionSize(1), needed);
    // Two widths are kept apart: column_width is what is shown, and given_column_width is what the
    // layout stores.
    EXPECT_EQ(grid->given_column_width(1), 60);
    store_layout_width(*grid, entry);
    EXPECT_EQ(entry.width, 60);

    // A shorter caption (another language) shows the given width again.
    grid->set_cell_text(1, 0, QStringLiteral("Name"));
    grid->widen_to_header(1);
    EXPECT_EQ(grid->column_width(1), 60);

    // A width the user drags is kept, narrower than the caption too, until the captions are set again.
    grid->set_cell_text(1, 0, caption);
    grid->widen_to_header(1);
    // A user drag replaces the given width, even below the caption's need.
    EXPECT_TRUE(grid->user_resize_column(1, 40));
    EXPECT_EQ(grid->column_width(1), 40);
    store_layout_width(*grid, entry);
    EXPECT_EQ(entry.width, 40);
    // A width wider than the caption needs survives widen_to_header, which only widens.
    EXPECT_TRUE(grid->user_resize_column(1, needed + 30));
    grid->widen_to_header(1);
    EXPECT_EQ(grid->column_width(1), needed + 30);
    store_layout_width(*grid, entry);
    EXPECT_EQ(entry.width, needed + 30);

    // A column's maximum holds against its caption too.
    grid->set_column_max_width(2, 50);
    grid->set_cell_text(2, 0, caption);
    grid->widen_to_header(2);
    EXPECT_EQ(grid->column_width(2), 50);

    // A grid that wraps its headers needs room for the longest word only; lines need their widest.
    t_grid_options o = grid->options();
    o.word_wrap = true;
    grid->set_options(o);
    // With wrapping, the widest word sets the width, so the short words " a b" add nothing.
    grid->set_cell_text(3, 0, caption + QStringLiteral(" a b"));
    grid->widen_to_header(3);
    EXPECT_EQ(grid->column_width(3), needed);
    o.word_wrap = false;
    o.multi_line = true;
    grid->set_options(o);
    // With multiple lines, the widest line sets the width. "a" is narrower than the caption.
    grid->set_cell_text(3, 0, QStringLiteral("a\r\n") + caption);
    grid->widen_to_header(3);
    EXPECT_EQ(grid->column_width(3), needed);
    // A grid of single lines draws the two on one line, with a blank for the break.
    o.multi_line = false;
    grid->set_options(o);
    grid->widen_to_header(3);
    EXPECT_EQ(grid->column_width(3), grid->drawn_text_width(QStringLiteral("a ") + caption) +
                                         t_grid::cell_margin_left + t_grid::cell_margin_right);
}

// The third argument of set_column_check_boxes is the state read by every cell the program never
// set, rows added later included. Changing it changes what row 4 reads.
TEST_F(grid_check_boxes, column_default_cell_state_and_header_box) {
    grid->set_column_check_boxes(0, true, true);
    // The column's setting gives the data cells boxes, and this call adds one to the header cell
    // too.
    grid->set_cell_check_box(0, 0, true);
    EXPECT_TRUE(grid->cell_has_check_box(0, 1));
    EXPECT_TRUE(grid->cell_has_check_box(0, 0));
    EXPECT_FALSE(grid->cell_has_check_box(1, 1));
    EXPECT_TRUE(grid->cell_checked(0, 3));  // never set: the column's default
    grid->set_cell_checked(0, 2, false);
    EXPECT_FALSE(grid->cell_checked(0, 2));
    grid->set_row_count(5);
    EXPECT_TRUE(grid->cell_checked(0, 4));  // a new row takes the default
    grid->set_column_check_boxes(0, true, false);
    EXPECT_FALSE(grid->cell_checked(0, 4));
    EXPECT_FALSE(grid->cell_checked(0, 2));
}

// Each toggle reports the cell's new state. Row 2 starts from the column default (checked), and
// the header box was set checked, so both report false.
TEST_F(grid_check_boxes, clicks_on_row_and_header_boxes_toggle_and_report) {
    grid->set_column_check_boxes(0, true, true);
    grid->set_cell_check_box(0, 0, true);
    grid->set_cell_checked(0, 0, true);
    std::vector<std::tuple<int, int, bool>> seen;
    grid->on_check_box_changed = [&](int col, int row, bool checked) {
        seen.emplace_back(col, row, checked);
    };

    grid->user_toggle_check_box(0, 2);
    grid->user_toggle_check_box(0, 0);
    grid->user_toggle_check_box(1, 1);  // no box there: nothing
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_tuple(0, 2, false));
    EXPECT_EQ(seen[1], std::make_tuple(0, 0, false));
    EXPECT_FALSE(grid->cell_checked(0, 2));
    EXPECT_FALSE(grid->cell_checked(0, 0));
}

// While the detached object lives, on_cell_changed reads empty and neither handler fires, but
// edits and toggles still apply. Once it goes out of scope, the handlers fire again.
TEST_F(grid_events, detached_handlers_do_not_fire_and_come_back_afterwards) {
    grid->set_column_check_boxes(0, true, true);
    int changed = 0;
    int checked = 0;
    grid->on_cell_changed = [&](int, int, const QString&, QString&, bool&) { ++changed; };
    grid->on_check_box_changed = [&](int, int, bool) { ++checked; };
    {
        t_grid_change_events_detached detached(*grid);
        grid->user_edit_cell(1, 1, "typed");
        grid->user_toggle_check_box(0, 1);
        EXPECT_FALSE(grid->on_cell_changed);
    }
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(checked, 0);
    EXPECT_EQ(grid->cell_text(1, 1), "typed");
    grid->user_edit_cell(1, 1, "again");
    grid->user_toggle_check_box(0, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(checked, 1);
}

// Only the user_ calls raise events. A program's own setters never reach the handlers, so a
// handler can call them without raising another event.
TEST_F(grid_events, setters_raise_no_events) {
    int events = 0;
    grid->on_cell_changed = [&](int, int, const QString&, QString&, bool&) { ++events; };
    grid->on_check_box_changed = [&](int, int, bool) { ++events; };
    grid->on_cell_cleared = [&](int, int) { ++events; };
    grid->set_column_check_boxes(0, true, false);
    grid->set_cell_text(1, 1, "a");
    grid->set_cell_checked(0, 1, true);
    grid->clear_cell(1, 1);
    EXPECT_EQ(events, 0);
}

// The handler receives the old text and may rewrite new_text and clear allow. A refusal keeps
// "old" and makes user_edit_cell return false, and an accepted edit stores the rewritten text.
TEST_F(grid_events, edit_handler_can_change_the_text_or_refuse_it) {
    grid->set_cell_text(1, 1, "old");
    QString seen_old;
    grid->on_cell_changed = [&](int, int, const QString& old_text, QString& new_text, bool& allow) {
        seen_old = old_text;
        new_text = new_text.trimmed();
        allow = new_text != "bad";
    };
    EXPECT_FALSE(grid->user_edit_cell(1, 1, "  bad "));
    EXPECT_EQ(grid->cell_text(1, 1), "old");
    EXPECT_TRUE(grid->user_edit_cell(1, 1, "  good "));
    EXPECT_EQ(seen_old, "old");
    EXPECT_EQ(grid->cell_text(1, 1), "good");
}

TEST_F(grid_events, delete_clears_selected_editable_cells_and_reports_each) {
    grid->set_cell_text(1, 1, "a");
    grid->set_cell_text(2, 1, "b");
    grid->set_cell_text(3, 1, "c");
    grid->set_column_read_only(3, true);
    // Columns 1 to 3 of rows 1 and 2 are selected. Yet only (1,1) and (2,1) are reported: column 3
    // is read only, and row 2's cells hold no value.
    grid->set_selection({1, 1, 3, 2});
    std::vector<std::pair<int, int>> cleared;
    grid->on_cell_cleared = [&](int col, int row) { cleared.emplace_back(col, row); };
    grid->user_clear_selected_cells();
    EXPECT_EQ(cleared, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}}));
    EXPECT_FALSE(grid->cell_has_value(1, 1));
    EXPECT_EQ(grid->cell_text(3, 1), "c");
}

// A rectangle reads left column, top row, right column, bottom row. Setting one makes its top-left
// cell current, and setting the current cell selects that cell alone.
TEST_F(grid_events, selection_and_current_cell_in_grid_coordinates) {
    EXPECT_EQ(grid->selection(), (t_grid_rect{}));
    grid->set_selection({1, 2, 3, 3});
    EXPECT_EQ(grid->selection(), (t_grid_rect{1, 2, 3, 3}));
    EXPECT_EQ(grid->current_column(), 1);
    EXPECT_EQ(grid->current_row(), 2);
    grid->set_current_cell(2, 1);
    EXPECT_EQ(grid->selection(), (t_grid_rect{2, 1, 2, 1}));
}

// Compared as text, the order would be "10", "100", "12 3/8", "9". The handler's values give 9,
// 10, 12.375 and 100 instead.
TEST_F(grid_sort, numeric_compare_orders_9_before_10_and_fires_end_of_sort) {
    grid->set_row_count(5);
    const char* lengths[] = {"10", "9", "100", "12 3/8"};
    for (int r = 1; r <= 4; ++r) {
        grid->set_cell_text(1, r, lengths[r - 1]);
        grid->set_cell_int(0, r, r);
        grid->set_cell_back_color(2, r, r == 2 ? QColor(Qt::magenta) : QColor());
    }
    int end_sort_column = -1;
    grid->on_end_sort = [&](int col) { end_sort_column = col; };
    grid->on_compare_cells = [&](int col, int a, int b) {
        // Columns the handler doesn't handle fall back to default_compare.
        if (col != 1) return grid->default_compare(col, a, b);
        const auto value = [&](int row) {
            const QStringList parts = grid->cell_text(col, row).split(' ');
            double v = parts[0].toDouble();
            if (parts.size() > 1)
                v += parts[1].section('/', 0, 0).toDouble() / parts[1].section('/', 1).toDouble();
            return v;
        };
        // The sign idiom returns -1, 0 or 1. A plain difference such as 12.375 − 12 would become 0
        // as an int and tie two different lengths.
        return (value(a) > value(b)) - (value(a) < value(b));
    };

    grid->sort_by_column(1, false);
    EXPECT_EQ(end_sort_column, 1);
    EXPECT_EQ(grid->cell_text(1, 1), "9");
    EXPECT_EQ(grid->cell_text(1, 2), "10");
    EXPECT_EQ(grid->cell_text(1, 3), "12 3/8");
    EXPECT_EQ(grid->cell_text(1, 4), "100");
    // Whole rows move, looks included.
    EXPECT_EQ(grid->cell_text(0, 1), "2");
    EXPECT_EQ(grid->cell_back_color(2, 1), QColor(Qt::magenta));

    grid->sort_by_column(1, true);
    EXPECT_EQ(grid->cell_text(1, 1), "100");
    EXPECT_TRUE(grid->sorted_descending());
}

// Column 1 has two cells with no value, one "", "10" and "9". Ascending puts no value first, then
// "", then texts in text order, so "10" comes before "9".
TEST_F(grid_sort, default_compare_puts_no_value_first_numbers_by_value_texts_by_text) {
    grid->set_row_count(6);
    grid->set_cell_text(1, 1, "10");
    grid->set_cell_text(1, 2, "9");
    grid->set_cell_int(2, 1, 10);
    grid->set_cell_double(2, 2, 9.5);
    grid->set_cell_int(2, 3, -1);
    grid->set_cell_text(1, 4, "");
    grid->sort_by_column(1, false);
    EXPECT_FALSE(grid->cell_has_value(1, 1));
    EXPECT_FALSE(grid->cell_has_value(1, 2));
    EXPECT_TRUE(grid->cell_has_value(1, 3));
    EXPECT_EQ(grid->cell_text(1, 3), "");
    EXPECT_EQ(grid->cell_text(1, 4), "10");
    EXPECT_EQ(grid->cell_text(1, 5), "9");
    // The first sort moved whole rows, so column 2's values moved too. Its two cells with no value
    // lead, then -1, 9.5 and 10, with whole numbers and reals compared by value.
    grid->sort_by_column(2, false);
    EXPECT_EQ(grid->cell_text(2, 3), "-1");
    EXPECT_EQ(grid->cell_text(2, 4), in_user_format("9.5"));
    EXPECT_EQ(grid->cell_text(2, 5), "10");
}

TEST_F(grid_sort, survives_a_compare_that_is_no_strict_order_and_keeps_ties) {
    // Empty cells compare "less" both ways round, as the windows' numeric compare does.
    grid->set_row_count(1 + 300);
    // Every third row stays empty, and the others hold r % 7, which runs from 0 to 6. Column 0
    // keeps each row's original number for the order check.
    for (int r = 1; r <= 300; ++r) {
        grid->set_cell_int(0, r, r);
        if (r % 3) grid->set_cell_text(1, r, QString::number(r % 7));
    }
    grid->on_compare_cells = [&](int col, int a, int b) {
        if (grid->cell_text(col, a).isEmpty()) return -1;
        if (grid->cell_text(col, b).isEmpty()) return 1;
        return grid->cell_text(col, a).toInt() - grid->cell_text(col, b).toInt();
    };
    grid->sort_by_column(1, false);
    EXPECT_TRUE(grid->cell_text(1, 1).isEmpty());
    // Row 300 is empty, so the last row holds the largest value, 6. The sort has to finish despite
    // the inconsistent answers for empty cells.
    EXPECT_EQ(grid->cell_text(1, 300), "6");
    // Equal values keep their order.
    int last_six = 0;
    for (int r = 1; r <= 300; ++r) {
        if (grid->cell_text(1, r) != "6") continue;
        const int original = grid->cell_text(0, r).toInt();
        EXPECT_GT(original, last_six);
        last_six = original;
    }
}

// An unsortable column ignores the click, and no end-of-sort is reported. Once sortable, clicks
// alternate ascending and descending, and each reports one end-of-sort.
TEST_F(grid_sort, header_click_sorts_sortable_columns_and_flips_direction) {
    grid->set_cell_text(1, 1, "b");
    grid->set_cell_text(1, 2, "a");
    grid->set_cell_text(1, 3, "c");
    int sorts = 0;
    grid->on_end_sort = [&](int) { ++sorts; };
    grid->set_column_sortable(1, false);
    grid->user_sort_click(1);
    EXPECT_EQ(sorts, 0);
    grid->set_column_sortable(1, true);
    grid->user_sort_click(1);
    EXPECT_EQ(grid->cell_text(1, 1), "a");
    grid->user_sort_click(1);
    EXPECT_EQ(grid->cell_text(1, 1), "c");
    EXPECT_EQ(sorts, 2);
}

}  // namespace

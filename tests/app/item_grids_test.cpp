// The parts and stock grids bound to the engine's lists: copying both ways, the imports, the checks
// of typed cells, the repair of pasted rows and the row operations, on real grids offscreen.

#include "app/parts_grid.h"
#include "app/stock_grid.h"

#include "foundation/fractional.h"
#include "model/parts.h"
#include "model/stock.h"
#include "platform/dialog_script.h"
#include "platform/fraction_texts.h"
#include "platform/grid.h"
#include "platform/grid_utilities.h"
#include "settings/columns_settings.h"
#include "settings/grid_column_layouts.h"
#include "tests/support/qt_printers.h"
#include "texts/languages.h"
#include "texts/text_slots.h"

#include <QLocale>

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

// Both main grids as the main window sets them up, with the program's layouts.
class item_grids : public ::testing::Test {
protected:
    // Prepares what the grids depend on: English texts, so the message checks below can compare
    // against English strings, and the column layouts with their default visibility and then the
    // forced one. Each grid is set up from its own layout and cleared. Every test therefore starts
    // with the header row plus one empty data row, which is why row 1 can be written without
    // growing the grid.
    void SetUp() override {
        set_language("English");
        init_grid_columns(columns);
        set_default_column_visibility(columns);
        force_column_visibility(columns);
        parts_grid = std::make_unique<t_grid>();
        stock_grid = std::make_unique<t_grid>();
        setup_parts_grid(*parts_grid, columns.parts);
        setup_stock_grid(*stock_grid, columns.stock);
        clear_parts_grid(*parts_grid);
        clear_stock_grid(*stock_grid);
    }
    // Several tests switch the default locale to German. Resetting it to C here keeps a comma from
    // reading as a decimal separator in the tests that follow.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Shorthand for the two layouts. Each column info's index is the grid column its field lives
    // in, and the tests address cells only through it.
    const t_columns_parts& pl() const { return columns.parts; }
    const t_columns_stock& sl() const { return columns.stock; }

    // Fills a parts row by field; an absent text leaves the cell as it is.
    void set_part_row(int row, const QString& length, const QString& quantity, const QString& width = {},
                      const QString& a1 = {}) {
        // Writes go to the parts grid only. It grows to hold the row but never shrinks, so writing
        // row 3 into a grid of 2 rows makes it 4 rows, header included.
        t_grid& g = *parts_grid;
        if (g.row_count() <= row) g.set_row_count(row + 1);
        g.set_cell_text(pl().length.index, row, length);
        g.set_cell_text(pl().quantity.index, row, quantity);
        // A defaulted argument is a null QString and leaves the cell alone, while an explicit ""
        // is not null and blanks it. So set_part_row(3, " 12 1/2 ", " 4 ", "", " 30,5") writes an
        // empty width.
        if (!width.isNull()) g.set_cell_text(pl().width.index, row, width);
        if (!a1.isNull()) g.set_cell_text(pl().a1.index, row, a1);
    }
    // Reads cells by field rather than by raw column number, so the tests hold whatever order the
    // layouts give the columns.
    QString part_cell(const t_column_info& column, int row) const {
        return parts_grid->cell_text(column.index, row);
    }
    QString stock_cell(const t_column_info& column, int row) const {
        return stock_grid->cell_text(column.index, row);
    }
    // Column 0 of every data row.
    static QStringList numbers(const t_grid& grid) {
        // Starts past the fixed header rows. With one header and two data rows it returns {"1",
        // "2"}, which is how the tests check renumbering.
        QStringList n;
        for (int row = grid.fixed_rows(); row < grid.row_count(); ++row)
            n << grid.cell_text(0, row);
        return n;
    }

    // Filled by SetUp from the program's defaults; the two grids are set up from its parts and
    // stock layouts.
    t_columns_settings columns;
    std::unique_ptr<t_grid> parts_grid;
    std::unique_ptr<t_grid> stock_grid;
};

// Checks the shape both grids share: a check box in column 0 on the header and on each row, rows
// starting checked, column 0 unsortable and column 1 sortable, editing on, and one fixed row.
// Width requests below a column's minimum are raised: asking for 5 gives 20 in column 0 and 50 in
// column 3.
TEST_F(item_grids, setup_gives_the_layouts_columns_and_row_check_boxes) {
    for (t_grid* grid : {parts_grid.get(), stock_grid.get()}) {
        EXPECT_TRUE(grid->cell_has_check_box(0, 1)) << "the row's box";
        EXPECT_TRUE(grid->cell_checked(0, 1)) << "rows start used";
        EXPECT_TRUE(grid->cell_has_check_box(0, 0)) << "the header's box checks every row";
        EXPECT_TRUE(grid->cell_checked(0, 0));
        EXPECT_FALSE(grid->column_sortable(0));
        EXPECT_TRUE(grid->column_sortable(1));
        EXPECT_TRUE(grid->options().editing);
        EXPECT_EQ(grid->fixed_rows(), 1);
    }
    EXPECT_EQ(parts_grid->column_count(), 9) << "the row number and its box share column 0";
    EXPECT_EQ(stock_grid->column_count(), 10);
    parts_grid->set_column_width(0, 5);
    parts_grid->set_column_width(3, 5);
    EXPECT_EQ(parts_grid->column_width(0), 20);
    EXPECT_EQ(parts_grid->column_width(3), 50);
}

// Two parts go into the grid and must come back equal. One part is fully filled; the other has
// only a length and use_it 0. Quantity, row box and row order must survive the round trip.
TEST_F(item_grids, parts_array_to_grid_and_back) {
    t_parts_fractional_or_true_shape_array parts;
    t_part_fractional_or_true_shape p;
    p.length = fraction_from_text("12 3/8");
    p.width = fraction_from_text("40");
    p.quantity = 3;
    p.material = my_w_string("Alu 40");
    p.label = my_w_string("frame");
    p.customer = my_w_string("Ivarsen");
    p.angle_1 = 45;
    p.angle_2 = 67.5;
    parts.items.push_back(p);
    t_part_fractional_or_true_shape q;
    q.length = fraction_from_text("1500");
    q.use_it = 0;
    parts.items.push_back(q);

    // A grid with more rows than parts, one of them coloured by an earlier run.
    parts_grid->set_row_count(5);
    // Row 1's background in column 2 is coloured before the copy and is still there after it. The
    // parts copy writes texts and boxes but leaves cell backgrounds, unlike the stock copy below.
    parts_grid->set_cell_back_color(2, 1, QColor(255, 0, 255));
    // Counts every cell edit and box change the handlers would receive. The copy must raise none
    // and must leave both handlers set afterwards, so filling the grid never reaches the edit
    // handlers.
    int events = 0;
    parts_grid->on_cell_changed = [&](int, int, const QString&, QString&, bool&) { ++events; };
    parts_grid->on_check_box_changed = [&](int, int, bool) { ++events; };

    parts_array_to_grid(*parts_grid, pl(), parts);
    // Five rows shrink to the header plus one row per part, which is 3.
    ASSERT_EQ(parts_grid->row_count(), 3);
    EXPECT_EQ(numbers(*parts_grid), (QStringList{"1", "2"}));
    EXPECT_EQ(part_cell(pl().length, 1), "12 3/8");
    EXPECT_EQ(part_cell(pl().width, 1), "40");
    // Part q never set a width, yet its cell reads "0": this copy writes zero widths, whereas
    // add_stock_row_from_item below leaves them empty.
    EXPECT_EQ(part_cell(pl().width, 2), "0") << "a zero width shows";
    EXPECT_EQ(part_cell(pl().quantity, 1), "3");
    EXPECT_EQ(part_cell(pl().a1, 1), "45");
    EXPECT_EQ(part_cell(pl().a2, 1), "67.5");
    EXPECT_EQ(part_cell(pl().customer, 1), "Ivarsen");
    EXPECT_TRUE(parts_grid->cell_checked(0, 1));
    EXPECT_FALSE(parts_grid->cell_checked(0, 2));
    // An unused part (use_it 0) leaves its box unchecked and gets the grey font; column 4 of row 2
    // is one such cell.
    EXPECT_EQ(parts_grid->cell_font_color(4, 2), QColor(192, 192, 192)) << "the unused part is greyed";
    EXPECT_EQ(parts_grid->cell_back_color(2, 1), QColor(255, 0, 255)) << "earlier colours stay";
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(parts_grid->on_cell_changed && parts_grid->on_check_box_changed) << "handlers back";

    t_parts_fractional_or_true_shape_array back;
    t_grid_cell_error error;
    // Reading the grid back must give the same parts. Each id comes from the part's position in
    // the list (0 and 1), and every part read from this grid is linear.
    ASSERT_TRUE(parts_grid_to_array(*parts_grid, pl(), back, error));
    ASSERT_EQ(back.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const t_part_fractional_or_true_shape& a = parts.items[static_cast<size_t>(i)];
        const t_part_fractional_or_true_shape& b = back.items[static_cast<size_t>(i)];
        EXPECT_TRUE(a.equals(b)) << i;
        EXPECT_EQ(b.quantity, a.quantity) << i;
        EXPECT_EQ(b.use_it, a.use_it) << i;
        EXPECT_EQ(b.id, i);
        EXPECT_EQ(b.kind, item_kind_linear);
    }
    // "12 3/8" keeps numerator 3, with the 12 held apart, rather than becoming an improper 99/8.
    EXPECT_EQ(back.items[0].length.numerator, 3) << "the fraction as written";

    // No parts: one empty row numbered 1 with its box checked, whatever was there.
    parts_grid->set_cell_checked(0, 1, false);
    parts_array_to_grid(*parts_grid, pl(), t_parts_fractional_or_true_shape_array());
    ASSERT_EQ(parts_grid->row_count(), 2);
    EXPECT_EQ(numbers(*parts_grid), QStringList{"1"});
    EXPECT_TRUE(parts_grid->cell_checked(0, 1));
    EXPECT_TRUE(parts_grid_is_blank(*parts_grid, pl()));
}

// The stock copy starts by emptying the grid: three coloured rows and an unchecked box give way to
// the header and one plain, checked, empty row. Unlike the parts copy, a background colour set
// before copying a real item is gone afterwards too.
TEST_F(item_grids, stock_array_to_grid_empties_the_grid_first) {
    stock_grid->set_row_count(4);
    for (int row = 1; row < 4; ++row)
        stock_grid->set_cell_back_color(1, row, QColor(255, 0, 255));
    stock_grid->set_cell_checked(0, 1, false);
    stock_array_to_grid(*stock_grid, sl(), t_stock_fractional_or_true_shape_array());
    ASSERT_EQ(stock_grid->row_count(), 2);
    EXPECT_EQ(numbers(*stock_grid), QStringList{"1"});
    EXPECT_TRUE(stock_grid->cell_checked(0, 1));
    EXPECT_FALSE(stock_grid->cell_back_color(1, 1).isValid()) << "a plain row";
    EXPECT_TRUE(stock_grid->cell_text(1, 1).isEmpty());

    t_stock_fractional_or_true_shape_array stock;
    t_stock_fractional_or_true_shape s;
    s.length = fraction_from_text("6000");
    s.quantity = 12;
    s.price = 12.5;
    s.priority = 2;
    s.material = my_w_string("Steel");
    s.use_it = 0;
    s.kind = item_kind_linear;  // stock compares kinds
    stock.items.push_back(s);
    stock_grid->set_cell_back_color(1, 1, QColor(255, 0, 255));
    stock_array_to_grid(*stock_grid, sl(), stock);
    EXPECT_FALSE(stock_grid->cell_back_color(1, 1).isValid());
    EXPECT_EQ(stock_cell(sl().length, 1), "6000");
    EXPECT_EQ(stock_cell(sl().price, 1), "12.5");
    EXPECT_EQ(stock_cell(sl().priority, 1), "2");
    // s never set angle_1, yet the cell shows "90", the same square cut the readers use for an
    // empty angle.
    EXPECT_EQ(stock_cell(sl().a1, 1), "90");
    // use_it 0 greys the row, seen here in column 3, and reads back as 0 below.
    EXPECT_EQ(stock_grid->cell_font_color(3, 1), QColor(192, 192, 192));

    t_stock_fractional_or_true_shape_array back;
    t_grid_cell_error error;
    ASSERT_TRUE(stock_grid_to_array(*stock_grid, sl(), back, error));
    ASSERT_EQ(back.count(), 1);
    // Besides equals, quantity and use_it are compared one by one, as in the parts round trip.
    EXPECT_TRUE(back.items[0].equals(s));
    EXPECT_EQ(back.items[0].quantity, 12u);
    EXPECT_EQ(back.items[0].use_it, 0);
}

// A row is read only when its length cell has text after trimming. Row 1 is read though unchecked.
// Row 2, whose length is only blanks, is skipped though it has a quantity and a width. Row 3's
// padded texts are trimmed.
TEST_F(item_grids, parts_grid_to_array_reads_the_rows_with_a_length) {
    set_part_row(1, "100", "2");
    set_part_row(2, "   ", "5", "20");  // blanks only: no length, skipped
    set_part_row(3, " 12 1/2 ", " 4 ", "", " 30,5");
    parts_grid->set_cell_text(pl().material.index, 3, "  Alu ");
    parts_grid->set_cell_checked(0, 1, false);
    // The locale changes after the cells are written. Parsing happens at read time, so row 3's "
    // 30,5" reads as 30.5 under German rules.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    t_parts_fractional_or_true_shape_array parts;
    t_grid_cell_error error;
    ASSERT_TRUE(parts_grid_to_array(*parts_grid, pl(), parts, error));
    ASSERT_EQ(parts.count(), 2);
    const t_part_fractional_or_true_shape& a = parts.items[0];
    EXPECT_EQ(a.kind, item_kind_linear);
    EXPECT_DOUBLE_EQ(a.length.to_double(), 100);
    EXPECT_TRUE(a.width.is_zero());
    EXPECT_EQ(a.quantity, 2u);
    // Empty angles read as 90, and empty text fields as empty strings.
    EXPECT_EQ(a.angle_1, 90);
    EXPECT_EQ(a.angle_2, 90);
    EXPECT_TRUE(a.material.is_empty() && a.label.is_empty() && a.customer.is_empty());
    EXPECT_EQ(a.use_it, 0) << "from the row's box";
    EXPECT_EQ(a.id, 0);
    const t_part_fractional_or_true_shape& b = parts.items[1];
    EXPECT_EQ(b.id, 1) << "ids run on past the skipped row";
    EXPECT_DOUBLE_EQ(b.length.to_double(), 12.5);
    EXPECT_EQ(b.quantity, 4u);
    EXPECT_DOUBLE_EQ(b.angle_1, 30.5) << "in the user's decimal separator";
    EXPECT_TRUE(b.material.equals_utf8("Alu"));
    EXPECT_EQ(b.use_it, 1);

    // A grid of one row without a length reads as no parts.
    clear_parts_grid(*parts_grid);
    parts_grid->set_cell_text(pl().quantity.index, 1, "3");
    ASSERT_TRUE(parts_grid_to_array(*parts_grid, pl(), parts, error));
    EXPECT_EQ(parts.count(), 0);
}

// A cell that does not read stops the copy there, names the cell and leaves the list as it was.
TEST_F(item_grids, a_cell_that_does_not_read_fails_the_copy_and_names_it) {
    // This item is placed in the list before each failing read. Finding it there alone afterwards
    // shows that a failed copy leaves no partly filled list.
    t_part_fractional_or_true_shape kept;
    kept.length = fraction_from_text("777");
    const struct {
        const char* field;
        const char* text;
    } cases[] = {
        {"quantity", ""},  // cleared with Delete and not yet repaired
        {"quantity", "2.5"}, {"quantity", "0x10"}, {"quantity", "99999999999"},
        {"a1", "abc"},       {"a2", "1,500"},
    };
    // Row 1 is valid and row 2 carries the bad text, so the error must name row 2. "2.5" fails
    // because a quantity must be whole. "99999999999" fails although parts have no set quantity
    // limit. "1,500" does not read in the C locale.
    for (const auto& c : cases) {
        clear_parts_grid(*parts_grid);
        set_part_row(1, "100", "2");
        set_part_row(2, "200", "1");
        // Picks the grid column for the case's field; any field other than quantity or a1 maps to
        // a2.
        const int col = std::string(c.field) == "quantity" ? pl().quantity.index
                        : std::string(c.field) == "a1"     ? pl().a1.index
                                                           : pl().a2.index;
        parts_grid->set_cell_text(col, 2, c.text);
        t_parts_fractional_or_true_shape_array parts;
        parts.items.push_back(kept);
        t_grid_cell_error error;
        EXPECT_FALSE(parts_grid_to_array(*parts_grid, pl(), parts, error)) << c.field << " " << c.text;
        EXPECT_EQ(error.col, col) << c.text;
        EXPECT_EQ(error.row, 2) << c.text;
        // The error carries the raw text as typed, so a cleared cell reports an empty text.
        EXPECT_EQ(error.text, c.text);
        ASSERT_EQ(parts.count(), 1) << c.text;
        EXPECT_TRUE(parts.items[0].equals(kept));
    }

    // Empty angles are square cuts, not errors; so are empty prices and priorities of stock.
    clear_parts_grid(*parts_grid);
    // An a1 of two spaces is trimmed to empty and read as 90, not refused.
    set_part_row(1, "100", "2", "", "  ");
    t_parts_fractional_or_true_shape_array parts;
    t_grid_cell_error error;
    ASSERT_TRUE(parts_grid_to_array(*parts_grid, pl(), parts, error));
    EXPECT_EQ(parts.items[0].angle_1, 90);

    // Stock row 1 has an empty price and a blank priority, and both read as 0. A priority must be
    // whole, so "1.5" fails. Once it is restored, a price of "1,500" fails and names the price
    // column instead.
    stock_grid->set_cell_text(sl().length.index, 1, "6000");
    stock_grid->set_cell_text(sl().quantity.index, 1, "1");
    stock_grid->set_cell_text(sl().price.index, 1, "");
    stock_grid->set_cell_text(sl().priority.index, 1, " ");
    t_stock_fractional_or_true_shape_array stock;
    ASSERT_TRUE(stock_grid_to_array(*stock_grid, sl(), stock, error));
    EXPECT_EQ(stock.items[0].price, 0);
    EXPECT_EQ(stock.items[0].priority, 0);
    stock_grid->set_cell_text(sl().priority.index, 1, "1.5");
    EXPECT_FALSE(stock_grid_to_array(*stock_grid, sl(), stock, error));
    EXPECT_EQ(error.col, sl().priority.index);
    stock_grid->set_cell_text(sl().priority.index, 1, "1");
    stock_grid->set_cell_text(sl().price.index, 1, "1,500");
    EXPECT_FALSE(stock_grid_to_array(*stock_grid, sl(), stock, error));
    EXPECT_EQ(error.col, sl().price.index);

    // The caller's report: the message, and the cell selected.
    t_dialog_script script;
    // The script answers the one message box with OK and keeps its text. report_grid_cell_error
    // shows "Invalid number: " plus the cell text, then makes the bad cell current.
    script.answer_message(mr_ok);
    report_grid_cell_error(*stock_grid, error);
    EXPECT_EQ(script.message_texts(), QStringList{"Invalid number: 1,500"});
    EXPECT_EQ(stock_grid->current_column(), sl().price.index);
    EXPECT_EQ(stock_grid->current_row(), 1);
}

// A stock quantity has the stock grid's cell limit wherever it comes from (pasted into the grid,
// loaded from a file, imported): a million bars, and a refusal that says the number is too big.
TEST_F(item_grids, a_stock_quantity_above_a_million_does_not_read) {
    // Exactly 1000000 still reads. One more, 1000001, fails and names the quantity cell of row 1.
    stock_grid->set_cell_text(sl().length.index, 1, "6000");
    stock_grid->set_cell_text(sl().quantity.index, 1, "1000000");
    t_stock_fractional_or_true_shape_array stock;
    t_grid_cell_error error;
    ASSERT_TRUE(stock_grid_to_array(*stock_grid, sl(), stock, error));
    EXPECT_EQ(stock.items[0].quantity, 1000000u);

    stock_grid->set_cell_text(sl().quantity.index, 1, "1000001");
    EXPECT_FALSE(stock_grid_to_array(*stock_grid, sl(), stock, error));
    EXPECT_EQ(error.col, sl().quantity.index);
    EXPECT_EQ(error.row, 1);
    // stock keeps the one item from the read before.
    ASSERT_EQ(stock.count(), 1) << "the list as it was";
    t_dialog_script script;
    script.answer_message(mr_ok);
    report_grid_cell_error(*stock_grid, error);
    // The reason differs from a plain unreadable number: this message says the number is too big.
    EXPECT_EQ(script.message_texts(), QStringList{"The number is too big!: 1000001"});

    // A hand-made import table: row boxes in column 0, then a length of 6000 and a quantity of
    // 2000000 in row 1.
    t_grid table;
    table.set_column_count(3);
    table.set_row_count(2);
    table.set_column_check_boxes(0, true, true);
    table.set_cell_text(1, 1, "6000");
    table.set_cell_text(2, 1, "2000000");
    // The table's columns: the check boxes, the length, the quantity.
    auto map_columns = [](auto& map) {
        map.index.index = 0;
        map.length.index = 1;
        map.quantity.index = 2;
    };
    t_columns_stock stock_map;
    map_columns(stock_map);
    // The stock import applies the same million limit, reporting column 2 and the short too-big
    // reason.
    EXPECT_FALSE(import_grid_to_stock(stock, table, stock_map, &error));
    EXPECT_EQ(error.col, 2);
    EXPECT_STREQ(error.reason, txt_number_too_big_short);

    // Parts have no such limit.
    t_columns_parts parts_map;
    map_columns(parts_map);
    t_parts_fractional_or_true_shape_array parts;
    // The same table imports into parts with all 2000000 pieces.
    ASSERT_TRUE(import_grid_to_parts(parts, table, parts_map));
    EXPECT_EQ(parts.items[0].quantity, 2000000u);
}

// What a typed text meets in each column, as the message the user reads ("" passes).
TEST_F(item_grids, typed_cells_are_checked_by_their_column) {
    // Message prefixes as the user reads them in English. Each expected message is a prefix plus
    // the cell's text, except for a bad length or width, which gets the fixed real-or-fraction
    // text with nothing appended.
    const QString positive = "The value must be greater than zero: ";
    const QString not_negative = "The value must be greater or equal to zero: ";
    const QString invalid = "Invalid number: ";
    const QString too_big = "The number is too big!: ";
    const QString real_or_fraction = QString::fromUtf8(txt_real_or_fraction_required);
    enum grid_kind { parts, stock };
    // Angles must lie above 0 and below 180, so 180 and 0 fail while 179.5 passes. A length of
    // 0.0000001 counts as zero. A stock quantity of eight characters is refused as too big, so
    // "abcdefgh" gets the same message as "12345678", while 1000000 passes and 1000001 does not.
    // Text columns take anything.
    const struct {
        grid_kind grid;
        const char* column;
        const char* text;
        QString message;
        // German cases run under German locale rules: there "12.5" is no length, "179,5" is an
        // angle and "179.5" is not.
        bool german = false;
    } cases[] = {
        {parts, "length", "100", ""},
        {parts, "length", "12 3/8", ""},
        {parts, "length", "0", positive + "0"},
        {parts, "length", "-1/2", positive + "-1/2"},
        {parts, "length", "0.0000001", positive + "0.0000001"},  // zero within the tolerance
        {parts, "length", "abc", real_or_fraction},
        {parts, "length", "12.5", real_or_fraction, true},
        {parts, "width", "0", ""},
        {parts, "width", "-1", not_negative + "-1"},
        {parts, "width", "x", real_or_fraction},
        {parts, "quantity", "2", ""},
        {parts, "quantity", "2.5", invalid + "2.5"},
        {parts, "quantity", "0", positive + "0"},
        {parts, "quantity", "-3", positive + "-3"},
        {parts, "quantity", "12345678", ""},  // no upper limit for parts
        {parts, "quantity", "0x10", invalid + "0x10"},
        {parts, "a1", "180", "<180: 180"},
        {parts, "a2", "0", positive + "0"},
        {parts, "a1", "179.5", ""},
        {parts, "a1", "179,5", "", true},
        {parts, "a1", "179.5", invalid + "179.5", true},
        {parts, "a1", "abc", invalid + "abc"},
        {parts, "material", "anything 1,5", ""},
        {parts, "customer", "-1", ""},
        {stock, "length", "0", positive + "0"},
        {stock, "width", "-1", not_negative + "-1"},
        {stock, "quantity", "12345678", too_big + "12345678"},
        {stock, "quantity", "abcdefgh", too_big + "abcdefgh"},  // too long before it is read
        {stock, "quantity", "1000000", ""},
        {stock, "quantity", "1000001", too_big + "1000001"},
        {stock, "quantity", "0", positive + "0"},
        {stock, "quantity", "1.5", invalid + "1.5"},
        {stock, "priority", "-1", not_negative + "-1"},
        {stock, "priority", "2.5", invalid + "2.5"},
        {stock, "priority", "0", ""},
        {stock, "price", "-1", not_negative + "-1"},
        {stock, "price", "1,500", invalid + "1,500"},
        {stock, "price", "1500.25", ""},
        {stock, "price", "inf", invalid + "inf"},
        {stock, "a2", "200", "<180: 200"},
        {stock, "label", "0", ""},
    };
    // Maps a case's column name to its grid index in the chosen layout. Only the names the cases
    // use are listed; an unknown name fails the test and yields -1.
    auto column_of = [&](grid_kind g, const std::string& name) {
        if (g == parts) {
            const t_columns_parts& l = pl();
            for (auto [n, c] : {std::pair{"length", &l.length},
                                {"width", &l.width},
                                {"quantity", &l.quantity},
                                {"a1", &l.a1},
                                {"a2", &l.a2},
                                {"material", &l.material},
                                {"customer", &l.customer}})
                if (name == n) return c->index;
        } else {
            const t_columns_stock& l = sl();
            for (auto [n, c] : {std::pair{"length", &l.length},
                                {"width", &l.width},
                                {"quantity", &l.quantity},
                                {"a2", &l.a2},
                                {"priority", &l.priority},
                                {"price", &l.price},
                                {"label", &l.label}})
                if (name == n) return c->index;
        }
        ADD_FAILURE() << name;
        return -1;
    };
    for (const auto& c : cases) {
        // The locale is set per case, so a German case never leaks into the next.
        QLocale::setDefault(c.german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        const int col = column_of(c.grid, c.column);
        t_dialog_script script;
        // An OK answer is queued only when a message is expected. The recorded texts must then
        // equal that one message, or be empty.
        if (!c.message.isEmpty()) script.answer_message(mr_ok);
        const bool accepted =
            c.grid == parts ? check_parts_cell(c.text, col, pl()) : check_stock_cell(c.text, col, sl());
        EXPECT_EQ(accepted, c.message.isEmpty()) << c.column << " " << c.text;
        EXPECT_EQ(script.message_texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.column << " " << c.text;
    }

    // The empty text passes everywhere; the row numbers' column holds no field, and what is typed
    // there is refused rather than lost.
    for (int col = -1; col < 10; ++col) {
        EXPECT_TRUE(check_parts_cell("", col, pl()));
        EXPECT_TRUE(check_stock_cell("", col, sl()));
    }
    // Column 0 holds the row numbers and boxes, not a field. "777" typed there is refused with the
    // invalid-number message, and steps_left 0 shows the queued answer was used.
    for (const bool stock : {false, true}) {
        t_dialog_script script;
        script.answer_message(mr_ok, "Invalid number: 777");
        EXPECT_FALSE(stock ? check_stock_cell("777", sl().index.index, sl())
                           : check_parts_cell("777", pl().index.index, pl()));
        EXPECT_EQ(script.steps_left(), 0u);
    }
}

// One pasted row per case, as the user pasted it, and what the repair makes of it.
TEST_F(item_grids, sanitized_rows_are_repaired_or_deleted) {
    // The five fields a pasted row is judged on; width and angles may be empty.
    struct row_texts {
        QString length, quantity, width, a1, a2;
    };
    const struct {
        row_texts in;
        // Zero when the row was kept and repaired. Any other value goes with the row being
        // deleted, which is all the loop relies on.
        int result;
        row_texts out;  // when the row stays
    } cases[] = {
        {{"abc", "2", "", "", ""}, 1, {}},
        {{"100", "2", "1 2/", "", ""}, 1, {}},
        {{"100", "0", "", "", ""}, 6, {}},
        {{"", "3", "20", "45", ""}, 6, {}},  // an empty length becomes 0
        {{"100", "2", "-5", "", ""}, 6, {}},
        {{"100", "abc", "", "", ""}, 6, {}},
        {{"100", "-4", "", "", ""}, 6, {}},
        {{"100", "12abc", "", "", ""}, 0, {"100", "1", "", "90", "90"}},
        {{"100", "", "", "200", "0"}, 0, {"100", "1", "", "90", "90"}},
        {{"100", "7", "", "x", "179.5"}, 0, {"100", "7", "", "90", "179.5"}},
        {{"12 3/8", "99999999999", "3", "-1", "180"}, 0, {"12 3/8", "1", "3", "90", "90"}},
    };
    for (const auto& c : cases) {
        // Row 1 sits before the range 2..2 and row 3 after it. Row 3's quantity "0" would delete a
        // row inside the range, so seeing it survive shows that rows outside the range are left
        // alone.
        clear_parts_grid(*parts_grid);
        set_part_row(1, "500", "1");  // before the pasted row, untouched
        set_part_row(2, c.in.length, c.in.quantity, c.in.width, c.in.a1);
        parts_grid->set_cell_text(pl().a2.index, 2, c.in.a2);
        set_part_row(3, "600", "0");  // after it: out of the range, so kept as it is
        EXPECT_EQ(sanitize_parts_rows(*parts_grid, pl(), 2, 2), c.result)
            << c.in.length.toStdString() << "|" << c.in.quantity.toStdString();
        // A deleted row pulls row 3 up into its place: three rows, with the old "600" now at row
        // 2, numbered 1 and 2.
        if (c.result != 0) {
            ASSERT_EQ(parts_grid->row_count(), 3);
            EXPECT_EQ(part_cell(pl().length, 2), "600");
            EXPECT_EQ(numbers(*parts_grid), (QStringList{"1", "2"}));
            continue;
        }
        // A kept row is repaired in place. An unreadable, empty or oversized quantity such as
        // "12abc" or "99999999999" becomes "1". An angle that is unreadable or outside 0 to 180
        // becomes "90". "179.5", an empty width and "12 3/8" stay as they were. A quantity of
        // "abc", "0" or "-4", an empty length, or a negative width deletes the row instead.
        ASSERT_EQ(parts_grid->row_count(), 4);
        const row_texts got{part_cell(pl().length, 2), part_cell(pl().quantity, 2), part_cell(pl().width, 2),
                            part_cell(pl().a1, 2), part_cell(pl().a2, 2)};
        EXPECT_EQ(got.length, c.out.length);
        EXPECT_EQ(got.quantity, c.out.quantity) << c.in.quantity.toStdString();
        EXPECT_EQ(got.width, c.out.width);
        EXPECT_EQ(got.a1, c.out.a1) << c.in.a1.toStdString();
        EXPECT_EQ(got.a2, c.out.a2) << c.in.a2.toStdString();
        EXPECT_EQ(part_cell(pl().quantity, 3), "0");
    }

    // Several bad rows in a row: each successor is examined in its place, and the range stays the
    // range (the good row after the bad ones is examined, the one past the range is not).
    clear_parts_grid(*parts_grid);
    // Rows 1 and 2 are bad, row 3 is good with padded texts, and row 4 is bad but outside 1..3.
    // Deleting rows 1 and 2 moves row 3 up to row 1, where it is still examined and its label
    // trimmed to "left". Old row 4 ends as row 2 and keeps "xyz".
    set_part_row(1, "abc", "1");
    set_part_row(2, "100", "0");
    set_part_row(3, "  100  ", "2");
    set_part_row(4, "xyz", "1");
    parts_grid->set_cell_text(pl().label.index, 3, "  left  ");
    EXPECT_NE(sanitize_parts_rows(*parts_grid, pl(), 1, 3), 0);
    ASSERT_EQ(parts_grid->row_count(), 3);
    EXPECT_EQ(part_cell(pl().label, 1), "left");
    EXPECT_EQ(part_cell(pl().length, 2), "xyz");
    EXPECT_EQ(numbers(*parts_grid), (QStringList{"1", "2"}));
    EXPECT_EQ(sanitize_parts_rows(*parts_grid, pl(), 1, 1), 0) << "nothing deleted";

    // Stock: prices and priorities that are no number of at least 0 become 0 and the row stays.
    const struct {
        const char* price;
        const char* priority;
        const char* price_out;
        const char* priority_out;
    } stock_cases[] = {
        {"abc", "abc", "0", "0"},   {"-3", "-3", "0", "0"},     {"", "", "0", "0"},
        {"12.5", "2", "12.5", "2"}, {"1,500", "2.5", "0", "0"},
    };
    // Each case has a valid length and quantity, so only price and priority vary. "1,500" is no
    // price in the C locale and "2.5" is no whole priority; both become 0. Sanitizing also fills
    // the empty a1 with "90".
    for (const auto& c : stock_cases) {
        clear_stock_grid(*stock_grid);
        stock_grid->set_cell_text(sl().length.index, 1, "6000");
        stock_grid->set_cell_text(sl().quantity.index, 1, "2");
        stock_grid->set_cell_text(sl().price.index, 1, c.price);
        stock_grid->set_cell_text(sl().priority.index, 1, c.priority);
        EXPECT_EQ(sanitize_stock_rows(*stock_grid, sl(), 1, 1), 0) << c.price;
        ASSERT_EQ(stock_grid->row_count(), 2);
        EXPECT_EQ(stock_cell(sl().price, 1), c.price_out) << c.price;
        EXPECT_EQ(stock_cell(sl().priority, 1), c.priority_out) << c.priority;
        EXPECT_EQ(stock_cell(sl().a1, 1), "90");
    }
}

// Blankness is decided by the texts, not their values. "0" in length, width or quantity and "90"
// in an angle, trimmed or not, count as blank, while "0.0", "90.0", "45" or any text in label or
// customer do not. Each case writes one cell into a freshly cleared row 1.
TEST_F(item_grids, blank_rows_are_told_by_their_texts) {
    const struct {
        const char* column;
        const char* text;
        bool blank;
    } cases[] = {
        {"length", "0", true},    {"length", "0.0", false}, {"width", "0", true},  {"quantity", "0", true},
        {"quantity", "1", false}, {"a1", "90", true},       {"a1", " 90 ", true},  {"a1", "90.0", false},
        {"a2", "45", false},      {"material", " ", true},  {"label", "x", false}, {"customer", "x", false},
    };
    for (const auto& c : cases) {
        clear_parts_grid(*parts_grid);
        const std::string name = c.column;
        const t_column_info& col = name == "length"     ? pl().length
                                   : name == "width"    ? pl().width
                                   : name == "quantity" ? pl().quantity
                                   : name == "a1"       ? pl().a1
                                   : name == "a2"       ? pl().a2
                                   : name == "material" ? pl().material
                                   : name == "label"    ? pl().label
                                                        : pl().customer;
        parts_grid->set_cell_text(col.index, 1, c.text);
        EXPECT_EQ(parts_row_is_blank(*parts_grid, pl(), 1), c.blank) << c.column << " " << c.text;
    }

    // Stock rows count their price and priority too.
    stock_grid->set_cell_text(sl().price.index, 1, "0");
    stock_grid->set_cell_text(sl().a1.index, 1, "90");
    // A price of "0" and an a1 of "90" still leave the stock grid blank; a priority of 3 then
    // makes row 1 count.
    EXPECT_TRUE(stock_grid_is_blank(*stock_grid, sl()));
    stock_grid->set_cell_text(sl().priority.index, 1, "3");
    EXPECT_FALSE(stock_row_is_blank(*stock_grid, sl(), 1));

    // Blank rows go, numbers close up; a grid of blank rows keeps none.
    clear_parts_grid(*parts_grid);
    // Rows 1 (both cells empty) and 3 (zeros and a 90 angle) are blank and go. The 100 and 200
    // rows remain, numbered 1 and 2, with 200 now at row 2.
    set_part_row(1, "", "");
    set_part_row(2, "100", "1");
    set_part_row(3, "0", "0", "", "90");
    set_part_row(4, "200", "1");
    delete_blank_parts_rows(*parts_grid, pl());
    EXPECT_EQ(numbers(*parts_grid), (QStringList{"1", "2"}));
    EXPECT_EQ(part_cell(pl().length, 2), "200");
    clear_parts_grid(*parts_grid);
    // Deleting the only data row, which is blank, leaves just the header: row_count is 1, and the
    // grid still counts as blank.
    delete_blank_parts_rows(*parts_grid, pl());
    EXPECT_EQ(parts_grid->row_count(), 1);
    EXPECT_TRUE(parts_grid_is_blank(*parts_grid, pl())) << "no data rows";
}

TEST_F(item_grids, deleting_the_selection) {
    // Four rows with lengths 100 to 400. set_part_row writes no numbers, so the rows are numbered
    // from 1 before anything is deleted.
    for (int row = 1; row <= 4; ++row)
        set_part_row(row, QString::number(row * 100), "1");
    renumber_grid_rows(*parts_grid, 1);

    // The middle rows: the rows below close up and are renumbered.
    parts_grid->set_selection(t_grid_rect{2, 2, 3, 3});
    // Selecting rows 2 and 3 removes the 200 and 300 rows. The 400 row moves up to row 2 and the
    // numbers close up to 1, 2. The selection then shrinks to a single cell at its former top-left
    // corner.
    delete_selected_parts_rows(*parts_grid);
    EXPECT_EQ(numbers(*parts_grid), (QStringList{"1", "2"}));
    EXPECT_EQ(part_cell(pl().length, 2), "400");
    EXPECT_EQ(parts_grid->selection(), (t_grid_rect{2, 2, 2, 2})) << "the former top-left cell";

    // The last rows: the selection ends on the row that is left.
    parts_grid->set_selection(t_grid_rect{1, 2, 1, 2});
    // With two rows left, deleting row 2 leaves row 1 as both the last row and the current one.
    delete_selected_parts_rows(*parts_grid);
    EXPECT_EQ(numbers(*parts_grid), QStringList{"1"});
    EXPECT_EQ(parts_grid->current_row(), 1);

    // Every row: one empty row numbered 1, checked.
    set_part_row(2, "700", "1");
    // Row 1 is unchecked and a second row added, then both are selected. Deleting every data row
    // leaves one fresh, empty, checked row numbered 1, not a bare header.
    parts_grid->set_cell_checked(0, 1, false);
    parts_grid->set_selection(t_grid_rect{0, 1, 3, 2});
    delete_selected_parts_rows(*parts_grid);
    ASSERT_EQ(parts_grid->row_count(), 2);
    EXPECT_EQ(numbers(*parts_grid), QStringList{"1"});
    EXPECT_TRUE(parts_grid->cell_checked(0, 1));
    EXPECT_TRUE(parts_grid_is_blank(*parts_grid, pl()));

    // No current cell (the stock grid was never clicked): nothing to delete.
    stock_grid->set_cell_text(sl().length.index, 1, "800");
    // A top of -1 means there is no selection. The delete then changes nothing, and the length
    // typed into row 1 stays.
    ASSERT_EQ(stock_grid->selection().top, -1);
    delete_selected_stock_rows(*stock_grid);
    EXPECT_EQ(stock_cell(sl().length, 1), "800");
}

// Unchecking all rows also greys their font, seen in the customer column; checking them again
// turns it back to black.
TEST_F(item_grids, checking_all_rows_greys_and_ungreys_them) {
    for (int row = 1; row <= 3; ++row)
        set_part_row(row, "100", "1");
    check_all_parts_rows(*parts_grid, pl(), false);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_FALSE(parts_grid->cell_checked(0, row));
        EXPECT_EQ(parts_grid->cell_font_color(pl().customer.index, row), QColor(192, 192, 192));
    }
    check_all_parts_rows(*parts_grid, pl(), true);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_TRUE(parts_grid->cell_checked(0, row));
        EXPECT_EQ(parts_grid->cell_font_color(pl().customer.index, row), QColor(0, 0, 0));
    }
}

// A stock grid still holding only its one blank row is written over rather than appended to. A
// zero width and the item's angles are left out of the cells.
TEST_F(item_grids, one_stock_item_fills_a_blank_grid_or_appends) {
    t_stock_fractional_or_true_shape item;
    item.length = fraction_from_text("6000 1/2");
    item.quantity = 4;
    item.price = 3.5;
    item.priority = 1;
    item.material = my_w_string("Alu");
    add_stock_row_from_item(*stock_grid, item, sl());
    ASSERT_EQ(stock_grid->row_count(), 2) << "the single empty row is written over";
    EXPECT_EQ(numbers(*stock_grid), QStringList{"1"});
    EXPECT_EQ(stock_cell(sl().length, 1), "6000 1/2");
    EXPECT_TRUE(stock_cell(sl().width, 1).isEmpty()) << "a zero width leaves the cell";
    EXPECT_EQ(stock_cell(sl().quantity, 1), "4");
    EXPECT_EQ(stock_cell(sl().price, 1), "3.5");
    EXPECT_EQ(stock_cell(sl().priority, 1), "1");
    EXPECT_TRUE(stock_cell(sl().a1, 1).isEmpty()) << "angles are not written";

    // Now that the grid has data, the next item appends row 2. use_it 0 leaves its box unchecked
    // and greys the row, and the nonzero width is written.
    item.use_it = 0;
    item.width = fraction_from_text("40");
    add_stock_row_from_item(*stock_grid, item, sl());
    ASSERT_EQ(stock_grid->row_count(), 3);
    EXPECT_EQ(numbers(*stock_grid), (QStringList{"1", "2"}));
    EXPECT_EQ(stock_cell(sl().width, 2), "40");
    EXPECT_FALSE(stock_grid->cell_checked(0, 2));
    EXPECT_EQ(stock_grid->cell_font_color(1, 2), QColor(192, 192, 192));

    // Numbered on from the row above, whatever it says.
    stock_grid->set_cell_int(0, 2, 41);
    // The new row's number is the one above it plus one: 41 gives "42", whether or not the rows
    // were numbered in order.
    add_stock_row_from_item(*stock_grid, item, sl());
    EXPECT_EQ(stock_grid->cell_text(0, 3), "42");

    // A grid without data rows gets its first.
    stock_grid->set_row_count(1);
    // Cut to the header alone, the grid gets a new row numbered 1.
    add_stock_row_from_item(*stock_grid, item, sl());
    EXPECT_EQ(stock_grid->row_count(), 2);
    EXPECT_EQ(numbers(*stock_grid), QStringList{"1"});
}

// The import window's grid: column 0 the row boxes, the fields where the user mapped them.
TEST_F(item_grids, imports_take_the_checked_rows_through_the_map) {
    // Six columns: the boxes in column 0, and each row's five texts in columns 1 to 5, filled from
    // row 1 on.
    t_grid table;
    table.set_column_count(6);
    table.set_row_count(5);
    table.set_column_check_boxes(0, true, true);
    const char* rows[][5] = {
        {"100", "", "", "Alu", ""},  // quantity, angle and price empty
        {"200", "3", "45", "", "12.5"},
        {" ", "9", "", "", ""},  // no length: not taken
        {"300", "1", "", "Steel", ""},
    };
    // rows[r][c] lands in column c + 1 of row r + 1, past the box column and the header.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            table.set_cell_text(c + 1, r + 1, rows[r][c]);
    table.set_cell_checked(0, 4, false);  // unchecked: not taken

    // Column 5 holds prices and has no parts field. Row 3 (no length) and row 4 (unchecked) are
    // left out, so two parts come back.
    t_columns_parts parts_map;
    parts_map.index.index = 0;
    parts_map.length.index = 1;
    parts_map.quantity.index = 2;
    parts_map.a1.index = 3;
    parts_map.material.index = 4;
    t_parts_fractional_or_true_shape_array parts;
    ASSERT_TRUE(import_grid_to_parts(parts, table, parts_map));
    ASSERT_EQ(parts.count(), 2);
    EXPECT_EQ(parts.items[0].quantity, 1u) << "an empty quantity is one piece";
    EXPECT_EQ(parts.items[0].angle_1, 90) << "an empty angle is a square cut";
    EXPECT_TRUE(parts.items[0].material.equals_utf8("Alu"));
    EXPECT_EQ(parts.items[1].quantity, 3u);
    EXPECT_EQ(parts.items[1].angle_1, 45);
    // Ids count the imported parts: the table's row 2 gets id 1.
    EXPECT_EQ(parts.items[1].id, 1);
    // Every imported part is used and linear, with the unmapped a2 at 90 and no label.
    for (const auto& p : parts.items) {
        EXPECT_EQ(p.use_it, 1);
        EXPECT_EQ(p.kind, item_kind_linear);
        EXPECT_EQ(p.angle_2, 90);
        EXPECT_TRUE(p.label.is_empty());
    }

    // Stock: no quantity column gives one piece each, no price column price 0; an empty price or
    // priority reads as 0 where the table has them.
    t_columns_stock stock_map;
    // Only the box, length and material columns are mapped here, so both taken rows come out with
    // quantity 1, price and priority 0, and a1 of 90.
    stock_map.index.index = 0;
    stock_map.length.index = 1;
    stock_map.material.index = 4;
    t_stock_fractional_or_true_shape_array stock;
    ASSERT_TRUE(import_grid_to_stock(stock, table, stock_map));
    ASSERT_EQ(stock.count(), 2);
    for (const auto& s : stock.items) {
        EXPECT_EQ(s.quantity, 1u);
        EXPECT_EQ(s.price, 0);
        EXPECT_EQ(s.priority, 0);
        EXPECT_EQ(s.angle_1, 90);
    }
    // Priority is mapped to column 2, the table's quantity column: row 1's empty text gives 0 and
    // row 2's "3" gives 3. Price column 5 gives 12.5 for row 2. items[1] carries these new values,
    // so the second import replaces the first one's items rather than adding to them.
    stock_map.price.index = 5;
    stock_map.priority.index = 2;
    ASSERT_TRUE(import_grid_to_stock(stock, table, stock_map));
    EXPECT_EQ(stock.items[0].price, 0) << "the first row's price is empty";
    EXPECT_EQ(stock.items[0].priority, 0);
    EXPECT_EQ(stock.items[1].priority, 3);
    EXPECT_EQ(stock.items[1].price, 12.5);

    // A number the import window let through but that still does not read names its cell.
    table.set_cell_text(5, 1, "12.5.1");
    // Row 1's price cell now holds "12.5.1", which does not read, so the import fails and names
    // column 5, row 1.
    t_grid_cell_error error;
    EXPECT_FALSE(import_grid_to_stock(stock, table, stock_map, &error));
    EXPECT_EQ(error.col, 5);
    EXPECT_EQ(error.row, 1);
}

}  // namespace

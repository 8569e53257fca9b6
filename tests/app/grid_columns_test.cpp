// The column layouts applied to the parts, stock and results grids and the widths measured from
// the captions, on real grids offscreen.

#include "app/grid_column_widths.h"
#include "app/parts_grid.h"
#include "app/results_grid_layout.h"
#include "app/stock_grid.h"

#include "foundation/fractional.h"
#include "model/parts.h"
#include "model/stock.h"
#include "platform/font_record.h"
#include "platform/grid.h"
#include "platform/text_bridge.h"
#include "settings/grid_column_layouts.h"
#include "settings/settings_ui.h"
#include "tests/support/png_output.h"
#include "tests/support/qt_printers.h"
#include "texts/languages.h"
#include "texts/text_slots.h"

#include <QFontMetrics>

#include <memory>

#include <gtest/gtest.h>

namespace {

// A fresh t_settings_UI whose column layouts init_grid_columns fills, plus a new grid. Each test
// gives that grid the columns of the layout it checks by calling the matching setup function.
class main_grid_columns : public ::testing::Test {
protected:
    void SetUp() override {
        // The language decides the captions that the width tests measure. So every test starts in
        // English, and TearDown switches back after the steps that go to German.
        set_language("English");
        init_grid_columns(ui.columns);
        grid = std::make_unique<t_grid>();
    }
    void TearDown() override { set_language("English"); }

    // Every column at the same width first, so a width the layout did not give shows.
    void set_all_widths(int width) {
        // Loops over the grid's current columns, so it only reaches them after a setup function
        // has created them.
        for (int col = 0; col < grid->column_count(); ++col)
            grid->set_column_width(col, width);
    }

    t_settings_UI ui;
    std::unique_ptr<t_grid> grid;
};

// Applies a parts layout and checks each column's visibility and width. Then it stores the grid's
// widths back into the layout and checks which columns take them.
TEST_F(main_grid_columns, parts_layout_applied_and_stored) {
    t_columns_parts& l = ui.columns.parts;
    setup_parts_grid(*grid, l);
    set_all_widths(64);
    // Each initialiser reads {index, width, visible}. For example, column 3, {3, 90, true}, is
    // expected shown at 90.
    l.index = {0, 25, false};
    l.length = {1, 0, false};  // no width: 70; always shown
    l.quantity = {2, 120, false};
    l.width = {3, 90, true};
    l.material = {4, 133, false};
    l.label = {5, 144, false};
    l.a1 = {6, 66, false};
    l.a2 = {7, 0, true};  // follows the first angle's flag
    l.customer = {8, 155, false};
    apply_parts_grid_columns(*grid, l);

    // Length and quantity are shown even though their flags are false. The hidden material, label
    // and customer keep the 64 set above, while the hidden index and a1 do take 25 and 66. a2
    // hides along with a1, and its width of 0 becomes 70.
    const struct {
        int col;
        bool visible;
        int width;
    } applied[] = {
        {0, false, 25}, {1, true, 70},  {2, true, 120}, {3, true, 90},  {4, false, 64},
        {5, false, 64}, {6, false, 66}, {7, false, 70}, {8, false, 64},
    };
    for (const auto& a : applied) {
        EXPECT_EQ(grid->column_visible(a.col), a.visible) << a.col;
        EXPECT_EQ(grid->column_width(a.col), a.width) << a.col;
    }
    // Once shown, material and customer take their stored widths, 133 and 155.
    l.material.visible = l.customer.visible = true;
    apply_parts_grid_columns(*grid, l);
    EXPECT_EQ(grid->column_width(4), 133);
    EXPECT_EQ(grid->column_width(8), 155);
    EXPECT_EQ(grid->column_width(5), 64) << "the label is still hidden";

    // The user's widths back: shown columns only, never the row number's or the material's.
    for (int col = 0; col < grid->column_count(); ++col)
        grid->set_column_width(col, 200 + col);
    // The flags change before storing, and the store reads them: length, now hidden, keeps 0, and
    // a1, now shown, takes 206.
    l.length.visible = false;
    l.a1.visible = true;
    store_parts_grid_widths(*grid, l);
    // Stored by the layout's flags, not by what the grid displays. Quantity is always shown but
    // flagged false, so it keeps 120, and label, still flagged false, keeps 144.
    const struct {
        const char* name;
        const t_column_info& column;
        int width;
    } stored[] = {
        {"index", l.index, 25},
        {"length", l.length, 0},
        {"quantity", l.quantity, 120},
        {"width", l.width, 203},
        {"material", l.material, 133},
        {"label", l.label, 144},
        {"a1", l.a1, 206},
        {"a2", l.a2, 207},
        {"customer", l.customer, 208},
    };
    for (const auto& s : stored)
        EXPECT_EQ(s.column.width, s.width) << s.name;
}

// The same round trip on the stock grid, where applying reaches hidden columns as well.
TEST_F(main_grid_columns, stock_layout_reaches_hidden_columns_too) {
    t_columns_stock& l = ui.columns.stock;
    setup_stock_grid(*grid, l);
    set_all_widths(64);
    l.index = {0, 30, true};
    l.length = {1, 80, false};
    l.quantity = {2, 0, false};
    l.width = {3, 90, false};
    l.material = {4, 100, false};
    l.price = {5, 77, false};
    l.label = {6, 110, true};
    l.priority = {7, 55, false};
    l.a1 = {8, 60, false};
    l.a2 = {9, 61, true};
    apply_stock_grid_columns(*grid, l);
    // Here every column takes its width, hidden or not, and a width of 0 again gives 70. Length
    // and quantity are shown whatever their flags say. a2 hides with a1 even though its own flag
    // is set.
    const struct {
        int col;
        bool visible;
        int width;
    } applied[] = {
        {0, true, 30},  {1, true, 80},  {2, true, 70},  {3, false, 90}, {4, false, 100},
        {5, false, 77}, {6, true, 110}, {7, false, 55}, {8, false, 60}, {9, false, 61},
    };
    for (const auto& a : applied) {
        EXPECT_EQ(grid->column_visible(a.col), a.visible) << a.col;
        EXPECT_EQ(grid->column_width(a.col), a.width) << a.col;
    }

    for (int col = 0; col < grid->column_count(); ++col)
        grid->set_column_width(col, 200 + col);
    // Once flagged, price and a1 store their grid widths, 205 and 208. Index and material are
    // never stored, and length and priority keep their widths because their flags are false.
    l.price.visible = l.a1.visible = true;
    store_stock_grid_widths(*grid, l);
    EXPECT_EQ(l.index.width, 30);
    EXPECT_EQ(l.length.width, 80) << "hidden by its flag";
    EXPECT_EQ(l.material.width, 100) << "never stored";
    EXPECT_EQ(l.price.width, 205);
    EXPECT_EQ(l.label.width, 206);
    EXPECT_EQ(l.priority.width, 55);
    EXPECT_EQ(l.a1.width, 208);
    EXPECT_EQ(l.a2.width, 209);
}

TEST_F(main_grid_columns, results_layout) {
    t_columns_results_1d& l = ui.columns.results_1d;
    setup_results_grid(*grid, l);
    // The results grid has 13 columns. Its index, picture and drawing columns are not sortable;
    // length is.
    ASSERT_EQ(grid->column_count(), 13);
    for (const t_column_info* c : {&l.index, &l.image, &l.pieces})
        EXPECT_FALSE(grid->column_sortable(c->index)) << c->index;
    EXPECT_TRUE(grid->column_sortable(l.length.index));
    // Set before any layout is applied, so the minimum of 10 comes from setup_results_grid itself.
    grid->set_column_width(l.waste.index, 3);
    EXPECT_EQ(grid->column_width(l.waste.index), 10) << "at least 10 wide";

    set_all_widths(64);
    for (t_column_info* c : {&l.index, &l.image, &l.length, &l.quantity, &l.pieces, &l.mass})
        c->visible = false;
    l.width.width = 0;
    l.image.width = 33;
    l.pieces.width = 700;
    apply_results_grid_columns(*grid, l);
    // Length, quantity and the drawing column are shown although their flags were cleared; index,
    // picture and mass follow their flags.
    EXPECT_FALSE(grid->column_visible(l.index.index));
    EXPECT_FALSE(grid->column_visible(l.image.index));
    EXPECT_FALSE(grid->column_visible(l.mass.index));
    for (const t_column_info* c : {&l.length, &l.quantity, &l.pieces, &l.width, &l.waste})
        EXPECT_TRUE(grid->column_visible(c->index)) << c->index;
    EXPECT_EQ(grid->column_width(l.image.index), 33) << "hidden columns get their widths";
    // A width of 0 becomes 70, as in the parts and stock grids.
    EXPECT_EQ(grid->column_width(l.width.index), 70);
    EXPECT_EQ(grid->column_width(l.pieces.index), 700);

    for (int col = 0; col < grid->column_count(); ++col)
        grid->set_column_width(col, 200 + col);
    // Unlike the parts store, length takes its grid width, 202, even though its flag is false. The
    // hidden picture and mass keep 33 and 70.
    store_results_grid_widths(*grid, l);
    EXPECT_EQ(l.pieces.width, 212) << "the drawing's width, flag or not";
    EXPECT_EQ(l.length.width, 202);
    EXPECT_EQ(l.image.width, 33) << "hidden";
    EXPECT_EQ(l.mass.width, 70) << "hidden";
    EXPECT_EQ(l.waste.width, 207);
    EXPECT_EQ(l.index.width, 70) << "never stored";
}

// The widths follow formulas over what the settings' grid font measures; the grid's own font
// must play no part, so the two differ here.
TEST_F(main_grid_columns, widths_measured_from_the_captions_in_the_settings_font) {
    // The grid's own font is set to 8 points, while the settings' font is 15-point bold. A width
    // measured in the wrong font then fails the ASSERT below as well as the cases.
    QFont grid_font = grid->grid_font();
    grid_font.setPointSize(8);
    grid->set_grid_font(grid_font);
    ui.font_grid.name = to_w_string(grid_font.family());
    ui.font_grid.size = 15;
    ui.font_grid.bold = true;
    QFont font = grid_font;
    record_to_font(font, ui.font_grid);
    const QFontMetrics m(font);
    // w measures a caption in the settings' font. slot turns a text slot's UTF-8 caption into a
    // QString, so the expected widths follow the current language.
    auto w = [&m](const QString& s) { return m.horizontalAdvance(s); };
    auto slot = [](const char* s) { return QString::fromUtf8(s); };
    const int a = w("A");
    ASSERT_NE(QFontMetrics(grid_font).horizontalAdvance("Length"), w("Length")) << "the fonts must differ";

    t_columns_settings& c = ui.columns;
    // Set beforehand so the cases can show that compute_grid_column_widths leaves these three
    // columns untouched.
    c.parts.grain.width = 17;
    c.results_1d.image.width = 18;
    c.waste_1d.angle1.width = 19;
    compute_grid_column_widths(ui, *grid);

    // Measured captions get 7 pixels of padding. Most index columns are 3 or 4 widths of "A" plus
    // 7, but the leftovers and material-statistics indexes add 6. The drawing column is 100 widths
    // of "A", and the materials name adds 32. If "A" measures 8 pixels, for example, the parts
    // index is 39 and the results index is 31.
    const struct {
        const char* name;
        int width;
        int expected;
    } cases[] = {
        {"parts index", c.parts.index.width, 4 * a + 7},
        {"stock index", c.stock.index.width, 4 * a + 7},
        {"results index", c.results_1d.index.width, 3 * a + 7},
        {"used parts index", c.utilized_parts_1d.index.width, 3 * a + 7},
        {"pieces index", c.pieces_1d.index.width, 3 * a + 7},
        {"leftovers index", c.waste_1d.index.width, 3 * a + 6},
        {"material statistics index", c.materials_stats_1d.index.width, 3 * a + 6},
        {"parts length", c.parts.length.width, w("Length") + 7},
        {"parts a1", c.parts.a1.width, w(slot(txt_angle_1)) + 7},
        {"stock priority", c.stock.priority.width, w(slot(txt_priority)) + 7},
        {"stock price", c.stock.price.width, w(slot(txt_price)) + 7},
        {"results waste %", c.results_1d.waste_percent.width, w(slot(txt_waste_percent)) + 7},
        // The 1D grids caption their width column "Height": a header measured by another name is cut.
        {"parts height", c.parts.width.width, w(slot(txt_height)) + 7},
        {"stock height", c.stock.width.width, w(slot(txt_height)) + 7},
        {"results height", c.results_1d.width.width, w(slot(txt_height)) + 7},
        {"results drawing", c.results_1d.pieces.width, 100 * a},
        {"used parts length", c.utilized_parts_1d.length.width, w("#") + 7},
        {"used parts customer", c.utilized_parts_1d.customer.width, w("#") + 7},
        {"used stock price", c.utilized_stock_1d.price.width, w("#") + 7},
        {"leftovers height", c.waste_1d.height.width, w(slot(txt_height)) + 7},
        {"leftovers label", c.waste_1d.label.width, w(slot(txt_label)) + 7},
        {"material statistics height", c.materials_stats_1d.height.width, w(slot(txt_material)) + 7},
        {"pieces start bottom", c.pieces_1d.start_bottom.width, w("Left - Bottom") + 7},
        {"materials name", c.bars.name.width, w(slot(txt_name)) + 32},
        {"materials mass", c.bars.mass.width, w(slot(txt_name))},
        {"parts grain, not measured", c.parts.grain.width, 17},
        {"results picture, not measured", c.results_1d.image.width, 18},
        {"leftovers angle, not measured", c.waste_1d.angle1.width, 19},
    };
    for (const auto& k : cases)
        EXPECT_EQ(k.width, k.expected) << k.name;
    EXPECT_EQ(grid->grid_font(), grid_font) << "the grid keeps its font";

    // In German the captions are measured again, so the parts length follows "Länge". The index
    // widths rest only on "A" in the same font, so they stay the same.
    set_language("German");
    compute_grid_column_widths(ui, *grid);
    EXPECT_EQ(c.parts.length.width, w(QString::fromUtf8("Länge")) + 7);
    EXPECT_EQ(c.stock.width.width, w(slot(txt_height)) + 7);
    EXPECT_EQ(c.parts.index.width, 4 * a + 7);
}

// What the user sees: both grids with their measured columns, a greyed row in each, in English
// and in German.
TEST_F(main_grid_columns, picture_of_the_parts_and_stock_grids) {
    // Three parts and two stock items; the second of each is marked unused, and the grids show it
    // greyed.
    t_parts_fractional_or_true_shape_array parts;
    const struct {
        double length;
        int quantity;
        const char* material;
        const char* label;
        double angle;
        bool used;
    } rows[] = {
        {1250, 4, "Alu 40x40", "frame top", 45, true},
        {812.5, 2, "Alu 40x40", "frame side", 90, false},
        {300, 12, "Steel 20", "brace", 67.5, true},
    };
    for (const auto& r : rows) {
        t_part_fractional_or_true_shape p;
        p.length.assign_double(r.length);
        p.quantity = static_cast<uint32_t>(r.quantity);
        p.material = my_w_string(r.material);
        p.label = my_w_string(r.label);
        p.customer = my_w_string("Ivarsen & Sons");
        p.angle_1 = r.angle;
        p.use_it = r.used ? 1 : 0;
        parts.items.push_back(p);
    }
    t_stock_fractional_or_true_shape_array stock;
    for (int i = 0; i < 2; ++i) {
        t_stock_fractional_or_true_shape s;
        s.length.assign_double(6000);
        s.width.assign_double(40);
        s.quantity = 20;
        s.material = my_w_string(i ? "Steel 20" : "Alu 40x40");
        s.price = 18.5;
        s.use_it = i ? 0 : 1;
        stock.items.push_back(s);
    }

    // Default visibility first, then the columns the program forces shown. Price is added so that
    // the stock picture includes it.
    set_default_column_visibility(ui.columns);
    force_column_visibility(ui.columns);
    ui.columns.stock.price.visible = true;
    for (const char* language : {"English", "German"}) {
        set_language(language);
        t_grid parts_grid;
        t_grid stock_grid;
        // The widths go into ui.columns, and both grids take them when the layouts are applied. So
        // one call per language serves the stock grid too.
        compute_grid_column_widths(ui, parts_grid);
        // As the main window shows them: in the settings' grid font.
        for (t_grid* g : {&parts_grid, &stock_grid}) {
            QFont f = g->grid_font();
            record_to_font(f, ui.font_grid);
            g->set_grid_font(f);
        }
        setup_parts_grid(parts_grid, ui.columns.parts);
        setup_stock_grid(stock_grid, ui.columns.stock);
        apply_parts_grid_columns(parts_grid, ui.columns.parts);
        apply_stock_grid_columns(stock_grid, ui.columns.stock);
        // Row 0 holds the captions as cell text. The items therefore start at row 1, which puts
        // the second, unused item on the row 2 checked for grey. The captions in row 0 are also
        // what the fit check below measures.
        for (int col = 0; col < parts_grid.column_count(); ++col)
            parts_grid.set_cell_text(col, 0, to_qstring(ui.columns.parts.header_text(col, true)));
        for (int col = 0; col < stock_grid.column_count(); ++col)
            stock_grid.set_cell_text(col, 0, to_qstring(ui.columns.stock.header_text(col, true)));
        parts_array_to_grid(parts_grid, ui.columns.parts, parts);
        stock_array_to_grid(stock_grid, ui.columns.stock, stock);
        EXPECT_EQ(parts_grid.cell_font_color(1, 2), QColor(192, 192, 192));
        EXPECT_EQ(stock_grid.cell_font_color(1, 2), QColor(192, 192, 192));

        // Every caption fits its column.
        const QFontMetrics m(parts_grid.grid_font());
        // Starts at column 1, so the index column is left out of the fit check.
        for (int col = 1; col < parts_grid.column_count(); ++col)
            EXPECT_LE(m.horizontalAdvance(parts_grid.cell_text(col, 0)) + t_grid::cell_margin_left +
                          t_grid::cell_margin_right,
                      parts_grid.column_width(col))
                << language << " " << parts_grid.cell_text(col, 0).toStdString();

        // Fixed sizes for the saved pictures, one per grid and language.
        parts_grid.resize(760, 140);
        stock_grid.resize(760, 120);
        save_png(parts_grid, QStringLiteral("parts_grid_%1").arg(language));
        save_png(stock_grid, QStringLiteral("stock_grid_%1").arg(language));
    }
}

}  // namespace

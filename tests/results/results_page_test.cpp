// The results page: the patterns grid as drawings or text, the statistics grids, the material
// pictures and the results buttons, filled from an engine and the settings without a main window.

#include "results/results_page.h"

#include "model/cutting_engine.h"
#include "platform/dialog_script.h"
#include "platform/grid.h"
#include "platform/fraction_texts.h"
#include "platform/grid_picture.h"
#include "platform/text_bridge.h"
#include "results/pattern_drawing.h"
#include "settings/grid_column_layouts.h"
#include "settings/settings_show_results.h"
#include "settings/settings_ui.h"
#include "tests/results/dxf_test_support.h"
#include "tests/support/png_output.h"
#include "tests/support/user_format.h"
#include "texts/languages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// With the 606-pixel pieces column set in SetUp, 606 less twice this margin leaves 600 pixels, so
// a bar starting at x = 3 and drawn at 0.1 ends at 3 + 6000 × 0.1 = 603.
constexpr int m = 3;  // the drawings' margin
// Opaque colours as QImage::pixel returns them, alpha byte included, so they compare directly with
// its result.
constexpr QRgb black = 0xFF000000;
constexpr QRgb white = 0xFFFFFFFF;

// A pattern of square pieces end to end from 0.
t_solution_fractional_1d* bar(double length, double width, double waste, std::vector<double> pieces,
                              const char* material = "Steel", uint32_t quantity = 1) {
    // The caller passes the new pattern to add_bar, which takes it; nothing here deletes it.
    auto* p = new t_solution_fractional_1d;
    p->length = fd(length);
    p->width = fd(width);
    // The waste is given, not derived, so callers keep length = pieces + waste themselves: 2000 +
    // 3850 + 150 = 6000.
    p->waste.length = fd(waste);
    p->material = my_w_string(material);
    p->quantity = quantity;
    double x = 0;
    // Pieces lie end to end with no gap; {1000, 2000} gives pieces at 0–1000 and 1000–3000.
    for (double length_of_piece : pieces) {
        t_piece_fractional_1d& piece = p->pieces.emplace_back();
        piece.length = fd(length_of_piece);
        // Bottom and top edges share their x, which makes each end square.
        piece.start_bottom_x = piece.start_top_x = fd(x);
        piece.end_bottom_x = piece.end_top_x = fd(x + length_of_piece);
        x += length_of_piece;
    }
    // The sum of the piece lengths, 3000 for {1000, 2000}.
    p->size_of_parts = fd(x);
    return p;
}

// The main window's results page as far as this part needs it: the grids laid out as the window
// lays them out, the program's column layouts and settings.
class results_page : public ::testing::Test {
protected:
    // The page is wired to the grids before setup_waste_grids and apply_waste_grid_columns run,
    // since both work through the page; the leftover grids get no column count here and take
    // theirs from those calls.
    void SetUp() override {
        set_language("English");
        init_grid_columns(ui.columns);
        set_default_column_visibility(ui.columns);
        force_column_visibility(ui.columns);
        // The image column is switched on so the material picture test has a cell to read.
        ui.columns.results_1d.image.visible = true;

        results.set_column_count(ui.columns.results_1d.count_used());
        results.set_fixed_columns(1);
        t_grid_options o = results.options();
        // Rows that grow and hold several lines let a row take its drawing's height, which the
        // first test checks as picture height + 2.
        o.rows_grow = true;
        o.multi_line = true;
        results.set_options(o);
        // 606 pixels fix the drawing scale that the first test's pixel positions depend on.
        results.set_column_width(ui.columns.results_1d.pieces.index, 606);
        parts.set_column_count(9);
        stock.set_column_count(10);
        materials.set_column_count(10);
        misc.set_column_count(2);
        // Row 0 holds captions; the tests read run figures down to row 12.
        misc.set_row_count(13);
        for (t_grid* g : {&parts, &stock, &reused, &garbage, &materials, &misc})
            g->set_fixed_columns(1);

        page.g_results_1d = &results;
        page.pgUtilizedParts1D = &parts;
        page.pgUtilizedStock1D = &stock;
        page.pgReusedWaste1D = &reused;
        page.pgGarbageWaste1D = &garbage;
        page.pgMaterialStatistics1D = &materials;
        page.pgMiscel1D = &misc;
        page.engine = &engine;
        page.show = &show;
        page.layout = &ui;
        page.pictures_folder = folder.path();
        setup_waste_grids(page);
        apply_waste_grid_columns(page);
    }
    void TearDown() override {
        // The format test switches the default locale to German and the picture test switches the
        // language, so both are put back for the next test.
        QLocale::setDefault(QLocale::system());
        set_language("English");
    }

    int pieces_column() const { return ui.columns.results_1d.pieces.index; }
    int image_column() const { return ui.columns.results_1d.image.index; }
    QString results_text(const t_column_info& column, int row) const { return results.cell_text(column.index, row); }
    const t_columns_results_1d& r() const { return ui.columns.results_1d; }

    // A cell without a picture gives a null image, whose width is 0.
    QImage drawing(int row) const {
        const t_grid_picture* picture = results.cell_picture(pieces_column(), row);
        return picture ? picture->image() : QImage();
    }

    // The format is passed apart from the name, so a file can hold content that does not match its
    // extension, as the .jpg written as PNG does.
    void write_picture(const QString& name, const QColor& colour, const char* format) const {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QDir(folder.path()).filePath(name), format)) << name.toStdString();
    }
    void write_bytes(const QString& name, const QByteArray& bytes) const {
        // The file closes when f leaves scope, so the bytes are on disk before the next fill reads
        // them.
        QFile f(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Removed with the fixture; the page's pictures folder points into it.
    QTemporaryDir folder;
    t_cutting_engine engine;
    t_settings_show_results show;
    t_settings_UI ui;
    // Declared before page, so they are destroyed after it and the page's pointers to them never
    // outlive them.
    t_grid results, parts, stock, reused, garbage, materials, misc;
    t_results_page page;
};

}  // namespace

TEST_F(results_page, patterns_fill_the_drawing_column_at_one_scale) {
    // The longest pattern, 6000, sets one scale for every row, so the 3000 bar below ends at 3 +
    // 300 = 303.
    engine.results_1d.add_bar(bar(6000, 50, 0, {3000, 3000}));
    engine.results_1d.add_bar(bar(3000, 50, 0, {1000, 2000}, "Alu", 4));
    fill_results_grid_graphic(page);
    // One header row plus one row per pattern.
    ASSERT_EQ(results.row_count(), 3);
    // 606 pixels less the margins for 6000: a scale of 0.1, so the bars end at 603 and 303.
    const QImage first = drawing(1);
    const QImage second = drawing(2);
    ASSERT_EQ(first.width(), 605);
    ASSERT_EQ(second.width(), 605);
    // For each bar, the pixel at its end is black two rows below the top margin and on the top
    // edge itself, and the next pixel to the right is white.
    for (const auto& [image, end] : {std::pair{first, 603}, std::pair{second, 303}}) {
        EXPECT_EQ(image.pixel(end, m + 2), black) << end;
        EXPECT_EQ(image.pixel(end + 1, m + 2), white) << end;
        EXPECT_EQ(image.pixel(end, m), black) << end;
    }
    // The rows grow to their pictures.
    EXPECT_EQ(results.row_height(1), first.height() + 2);
    // Number, list position, sizes and quantity.
    EXPECT_EQ(results.cell(r().index.index, 2), t_grid_value(int64_t(2)));
    // Row data holds the zero-based list position, while the index column shows it counted from 1.
    EXPECT_EQ(results.row_data(1), 0);
    EXPECT_EQ(results.row_data(2), 1);
    EXPECT_EQ(results_text(r().length, 2), "3000");
    EXPECT_EQ(results.cell(r().quantity.index, 2), t_grid_value(int64_t(4)));
    EXPECT_EQ(results_text(r().material, 2), "Alu");

    // A column too narrow for its margins, or bars of no length, draw at the bars' start.
    results.set_column_width(pieces_column(), 4);
    fill_results_grid_graphic(page);
    EXPECT_EQ(drawing(1).width(), 3);
    engine.results_1d.clear();
    // A 0-long bar would give no scale from its length; the drawing keeps the full column width.
    engine.results_1d.add_bar(bar(0, 50, 0, {0}));
    results.set_column_width(pieces_column(), 606);
    fill_results_grid_graphic(page);
    EXPECT_EQ(drawing(1).width(), 605);
}

TEST_F(results_page, figures_of_a_pattern_in_the_users_format) {
    // Waste percent is 150 / 6000 = 2.5%, shown with two decimals; 2000 + 3850 + 150 = 6000.
    engine.results_1d.add_bar(bar(6000, 50.5, 150, {2000, 3850}));
    t_solution_fractional_1d& p = *engine.results_1d.bar_at(0);
    p.solution_cost = 12.3456;
    p.mass = fd(7.25);
    p.area = fd(1.5);
    ui.columns.results_1d.price.visible = true;
    const struct {
        QLocale locale;
        const char* percent;
        const char* width;
        const char* price;
        const char* mass;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "2.50", "50.500", "12.346", "7.250"},
        {QLocale(QLocale::German, QLocale::Germany), "2,50", "50,500", "12,346", "7,250"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        // Changes the separator that every number below is written with; TearDown restores the
        // system locale.
        QLocale::setDefault(c.locale);
        // Graphic and text modes must give the same figures in the other columns.
        for (const bool as_text : {false, true}) {
            show.show_info_1d.as_text = as_text;
            show.show_info_1d.show_waste_size_1d = true;
            show_results(page);
            EXPECT_EQ(results_text(r().waste_percent, 1), c.percent);
            EXPECT_EQ(results_text(r().waste, 1), "150");
            EXPECT_EQ(results_text(r().width, 1), c.width);
            // 12.3456 rounds to three decimals as 12.346, and 7.25 is padded to 7.250.
            EXPECT_EQ(results_text(r().price, 1), c.price);
            EXPECT_EQ(results_text(r().mass, 1), c.mass);
        }
        // The line of text takes the same separator.
        p.waste.length = fd(150.25);
        fill_results_grid_text(page);
        // The text line joins piece lengths with + and puts the waste between < and >, giving
        // 2000+3850<150.250> in English.
        EXPECT_EQ(results_text(r().pieces, 1),
                  QString("2000+3850<150") + QLocale().decimalPoint() + "250>");
        EXPECT_EQ(results.cell_picture(pieces_column(), 1), nullptr);
        // Restored so the next locale's expected "150" and 2.50 still hold.
        p.waste.length = fd(150);
    }
}

TEST_F(results_page, material_pictures_are_found_by_name_and_read_by_content) {
    const QColor blue(0, 0, 255), red(255, 0, 0), green(0, 255, 0);
    // The padded name still finds Steel.bmp, so spaces around the material are ignored in the
    // lookup.
    engine.results_1d.add_bar(bar(6000, 50, 0, {6000}, " Steel "));
    // Refills the grid and returns the picture's centre colour, or an invalid colour when the cell
    // has no picture.
    auto picture_colour = [&]() -> QColor {
        fill_results_grid_graphic(page);
        const t_grid_picture* picture = results.cell_picture(image_column(), 1);
        if (!picture) return QColor();
        const QImage image = picture->image();
        // Each picture is 32 × 32 whatever the file's size, with the 8 × 8 file scaled to 31 × 31
        // and the last row and column left white.
        EXPECT_EQ(image.size(), QSize(32, 32));
        EXPECT_EQ(image.pixelColor(31, 31), QColor(Qt::white)) << "the picture covers 31 x 31";
        return image.pixelColor(15, 15);
    };
    EXPECT_FALSE(picture_colour().isValid()) << "no file";
    write_picture("Steel.bmp", blue, "BMP");
    EXPECT_EQ(picture_colour(), blue);
    write_picture("Steel.png", red, "PNG");
    EXPECT_EQ(picture_colour(), red) << ".png before .bmp";
    // JPEG is lossy, so only a strong green is checked, not the exact colour.
    write_picture("Steel.jpeg", green, "JPEG");
    EXPECT_GT(picture_colour().green(), 200) << ".jpeg before .png";
    write_picture("Steel.jpg", red, "PNG");
    EXPECT_EQ(picture_colour(), red) << ".jpg first, read by its content";
    // Once a .jpg exists the lookup stops there, even when its content does not load, and no other
    // extension is tried.
    write_bytes("Steel.jpg", "not a picture at all");
    EXPECT_FALSE(picture_colour().isValid()) << "the first file found holds no picture";

    // A name a file cannot hold is looked up as the materials window names its file.
    engine.results_1d.bar_at(0)->material = my_w_string("A/B");
    // The slash is replaced by an underscore in the file name.
    write_picture("A_B.png", blue, "PNG");
    EXPECT_EQ(picture_colour(), blue);
    // Nothing reads outside the folder.
    QDir(folder.path()).mkdir("inner");
    page.pictures_folder = QDir(folder.path()).filePath("inner");
    write_picture("logo.png", red, "PNG");
    // A name that climbs out of the pictures folder finds nothing, although logo.png sits one
    // level up from the folder searched.
    engine.results_1d.bar_at(0)->material = my_w_string("../logo");
    EXPECT_FALSE(picture_colour().isValid());
    // A name of spaces only gives no picture.
    engine.results_1d.bar_at(0)->material = my_w_string("   ");
    EXPECT_FALSE(picture_colour().isValid());

    // Rows of one material share one picture.
    page.pictures_folder = folder.path();
    engine.results_1d.bar_at(0)->material = my_w_string("A/B");
    engine.results_1d.add_bar(bar(3000, 50, 0, {3000}, "A/B"));
    fill_results_grid_graphic(page);
    // Both rows hold the same picture object, not two equal copies.
    EXPECT_EQ(results.cell_picture(image_column(), 1), results.cell_picture(image_column(), 2));
}

TEST_F(results_page, a_forced_height_is_told_once_per_fill_and_never_in_text) {
    // Three patterns each with a 45-degree end, so the warning has three rows to be given for.
    for (int i = 0; i < 3; ++i) {
        t_solution_fractional_1d* p = bar(6000, 10, 0, {3000, 3000});
        p->pieces[0].a2 = 45;
        engine.results_1d.add_bar(p);
    }
    engine.results_1d.add_bar(bar(6000, 10, 0, {6000}));
    show.show_info_1d.force_fixed_height = true;
    {
        t_dialog_script script;
        // The script expects this exact message and answers it with OK.
        script.answer_message(mr_ok, "Because fixed-height drawing was enforced, some angles are not drawn at their true values!");
        show_results(page);
        // One message for the whole fill, not one per affected row.
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].message_kind, t_message_kind::information);
    }
    {
        // No answers are scripted, so any dialog shown in this block fails the test.
        t_dialog_script none;  // any message fails
        show.show_info_1d.as_text = true;
        show_results(page);
        fill_results_grid_text(page);
        show.show_info_1d.as_text = false;
        show.show_info_1d.force_fixed_height = false;
        show_results(page);
        EXPECT_TRUE(none.shown().empty());
    }
}

TEST_F(results_page, statistics_grids_from_the_engine) {
    // Steel: 2 bars of 6000 with 2000 + 2500 cut, leaving 1500; Alu: 1 bar of 3000 with 2990 cut,
    // leaving 10.
    t_solution_fractional_1d* first = bar(6000, 50, 1500, {2000, 2500}, "Steel", 2);
    first->pieces[0].label = my_w_string("door");
    first->pieces[0].customer = my_w_string("Novak");
    first->pieces[0].a1 = 45;
    first->solution_cost = 10.5;
    first->bar_price = 20;
    engine.results_1d.add_bar(first);
    t_solution_fractional_1d* second = bar(3000, 0, 10, {2990}, "Alu");
    second->solution_cost = 1.25;
    // The 10 left on the Alu bar is marked as garbage, while the Steel leftover of 1500 is at
    // least the minimal useful size of 100 and is counted as reused.
    second->garbage_waste = fd(10);
    engine.results_1d.add_bar(second);
    engine.technical_parameters.parameters_1d.minimal_useful_size = fd(100);
    engine.totals_1d.run_time = 0.25;
    show.num_digits = 1;
    show.num_digits_price = 2;
    show.num_digits_percent = 1;
    show_results(page);

    struct t_cell {
        const t_grid* grid;
        int col, row;
        const char* text;
    };
    const t_columns_parts& pc = ui.columns.parts;
    const t_columns_stock& sc = ui.columns.stock;
    const t_columns_waste_1d& wc = ui.columns.waste_1d;
    // Materials: 9000 = 4500 × 2 used, 12000 = 6000 × 2 stock, 3000 = 1500 × 2 reused, 21.00 =
    // 10.5 × 2 cost. Run: 11990 = 9000 + 2990 used, 5 pieces, 15000 stock, 20.0% = 3000 / 15000,
    // 0.1% = 10 / 15000 rounded, 22.25 = 21 + 1.25.
    const t_cell cells[] = {
        // Used parts: each piece as a part, with its pattern's quantity.
        {&parts, pc.index.index, 1, "1"},
        {&parts, pc.length.index, 1, "2000"},
        {&parts, pc.quantity.index, 1, "2"},
        {&parts, pc.width.index, 1, "50"},
        {&parts, pc.material.index, 1, "Steel"},
        {&parts, pc.label.index, 1, "door"},
        {&parts, pc.a1.index, 1, "90"},
        {&parts, pc.customer.index, 1, "Novak"},
        {&parts, pc.length.index, 3, "2990"},
        {&parts, pc.width.index, 3, "0"},
        // Used stock.
        {&stock, sc.length.index, 1, "6000"},
        {&stock, sc.quantity.index, 1, "2"},
        {&stock, sc.material.index, 2, "Alu"},
        // Leftovers: 1500 is reused, 10 is garbage.
        {&reused, wc.index.index, 1, "1"},
        {&reused, wc.length.index, 1, "1500"},
        {&reused, wc.quantity.index, 1, "2"},
        {&reused, wc.height.index, 1, "50"},
        {&reused, wc.material.index, 1, "Steel"},
        {&garbage, wc.length.index, 1, "10"},
        {&garbage, wc.material.index, 1, "Alu"},
        // Per material.
        {&materials, 0, 1, "1"},
        {&materials, 1, 1, "Steel"},
        {&materials, 2, 1, "50"},
        {&materials, 3, 1, "9000"},
        {&materials, 4, 1, "12000"},
        {&materials, 5, 1, "3000"},
        {&materials, 6, 1, "0"},
        {&materials, 7, 1, "21.00"},
        {&materials, 1, 2, "Alu"},
        {&materials, 6, 2, "10"},
        {&materials, 7, 2, "1.25"},
        // The run.
        {&misc, 1, 1, "11990"},
        {&misc, 1, 2, "5"},
        {&misc, 1, 3, "15000"},
        {&misc, 1, 4, "3000"},
        {&misc, 1, 5, "20.0"},
        {&misc, 1, 6, "10"},
        {&misc, 1, 7, "0.1"},
        {&misc, 1, 8, "22.25"},
        {&misc, 1, 12, "0.25s"},
    };
    // Numbers in the user's form ("21,00" in German).
    for (const t_cell& c : cells)
        EXPECT_EQ(c.grid->cell_text(c.col, c.row), in_user_format(c.text))
            << "column " << c.col << ", row " << c.row;
    // Each grid has a header row: parts hold the three pieces 2000, 2500 and 2990, stock the two
    // patterns, and each leftover grid one row.
    EXPECT_EQ(parts.row_count(), 4);
    EXPECT_EQ(stock.row_count(), 3);
    EXPECT_EQ(reused.row_count(), 2);
    EXPECT_EQ(garbage.row_count(), 2);
    EXPECT_EQ(materials.row_count(), 3);

    // Cleared: header rows, the run figures empty, their captions kept.
    misc.set_cell_text(0, 1, "caption");
    clear_results_grids(page);
    for (const t_grid* g : {&results, &parts, &stock, &reused, &garbage, &materials})
        EXPECT_EQ(g->row_count(), 1);
    EXPECT_EQ(misc.cell_text(1, 1), "");
    EXPECT_EQ(misc.cell_text(1, 12), "");
    EXPECT_EQ(misc.cell_text(0, 1), "caption");
}

TEST_F(results_page, an_empty_result_leaves_header_rows_and_the_buttons_off) {
    // With no patterns the run figures are still filled, with a count of 0 pieces on row 2.
    show_results(page);
    for (const t_grid* g : {&results, &parts, &stock, &reused, &garbage, &materials})
        EXPECT_EQ(g->row_count(), 1);
    EXPECT_EQ(misc.cell_text(1, 2), "0");
    EXPECT_EQ(update_results_buttons(false, false, true, engine.results_1d.count > 0), t_results_buttons());
}

TEST_F(results_page, results_buttons_follow_the_pages) {
    const t_results_buttons none;
    // Six buttons on; statistics below has only save image and print.
    const t_results_buttons all{true, true, true, true, true, true};
    t_results_buttons statistics;
    statistics.save_image = statistics.print = true;
    const struct {
        bool two_panels, data_page, patterns_page, patterns;
        t_results_buttons buttons;
    } cases[] = {
        {true, true, true, true, none},            {true, false, true, true, all},
        {true, false, false, true, statistics},    {false, true, true, true, all},
        {false, true, false, true, statistics},    {false, false, true, false, none},
        {true, false, false, false, none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(update_results_buttons(c.two_panels, c.data_page, c.patterns_page, c.patterns), c.buttons)
            << c.two_panels << c.data_page << c.patterns_page << c.patterns;
}

TEST_F(results_page, leftover_grids_take_their_layout) {
    for (const t_grid* g : {&reused, &garbage}) {
        // Column 0 is the fixed column and cannot be sorted; the others can.
        EXPECT_EQ(g->column_count(), 6);
        EXPECT_FALSE(g->column_sortable(0));
        EXPECT_TRUE(g->column_sortable(1));
    }
    t_columns_waste_1d& w = ui.columns.waste_1d;
    // A width of 0 falls back to 70 pixels, while a set width such as 123 is kept.
    w.length.width = 0;
    w.price.width = 123;
    // The length column is shown even when marked hidden, and quantity and material stay visible
    // too.
    w.length.visible = false;  // always shown
    w.height.visible = false;
    w.index.visible = false;
    apply_waste_grid_columns(page);
    for (t_grid* g : {&reused, &garbage}) {
        EXPECT_EQ(g->column_width(w.length.index), 70);
        EXPECT_EQ(g->column_width(w.price.index), 123);
        EXPECT_TRUE(g->column_visible(w.length.index));
        EXPECT_TRUE(g->column_visible(w.quantity.index));
        EXPECT_FALSE(g->column_visible(w.height.index));
        EXPECT_FALSE(g->column_visible(w.index.index));
        EXPECT_TRUE(g->column_visible(w.material.index));
        // Every column is at least 10 pixels wide: dragged narrower, it keeps its width.
        g->user_resize_column(w.material.index, 5);
        EXPECT_EQ(g->column_width(w.material.index), 70);
        g->user_resize_column(w.material.index, 12);
        EXPECT_EQ(g->column_width(w.material.index), 12);
    }
}

TEST_F(results_page, the_example_job_after_a_run) {
    ASSERT_TRUE(engine.load_example_job());
    // Run with no progress callback; code 0 means the run succeeded.
    ASSERT_EQ(engine.run(nullptr, 0, 0).code, 0);
    show_results(page);
    // The example job places 54 pieces.
    EXPECT_EQ(misc.cell_text(1, 2), "54");
    const int patterns = engine.results_1d.count;
    ASSERT_GT(patterns, 1);
    EXPECT_EQ(results.row_count(), patterns + 1);
    for (int row = 1; row <= patterns; ++row) {
        // Before any sort, row n names pattern n − 1.
        EXPECT_EQ(results.row_data(row), row - 1);
        ASSERT_NE(results.cell_picture(pieces_column(), row), nullptr);
    }

    // Sorted by length, every row still names its own pattern.
    results.sort_by_column(r().length.index, true);
    for (int row = 1; row <= patterns; ++row) {
        const int64_t position = results.row_data(row);
        const t_solution_fractional_1d* p = engine.results_1d.bar_at(int32_t(position));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(results.cell(r().index.index, row), t_grid_value(position + 1));
        EXPECT_EQ(results_text(r().length, row), fraction_to_text_fixed(p->length, show.num_digits));
    }
}

TEST_F(results_page, pictures_of_the_page_to_look_at) {
    // Writes pictures of the drawings, text and materials grids for a person to look at; it checks
    // only that the job loads and runs.
    ASSERT_TRUE(engine.load_example_job());
    // Profiles 40 high, one part mitred at 45 degrees; every row linear, as the main window marks them.
    engine.parts.items[0].angle_1 = 45;
    for (auto& part : engine.parts.items) {
        part.width = fd(40);
        part.kind = item_kind_linear;
    }
    for (auto& item : engine.stock.items) {
        item.width = fd(40);
        item.kind = item_kind_linear;
    }
    ASSERT_EQ(engine.run(nullptr, 0, 0).code, 0);
    ASSERT_GT(engine.results_1d.count, 1);
    show.show_info_1d.show_waste_size_1d = true;
    show.show_info_1d.show_angles = true;
    // A second language shows how longer captions fit.
    for (const char* language : {"English", "Suomen"}) {
        set_language(language);
        show.show_info_1d.as_text = false;
        show_results(page);
        save_png(results.to_image(), QStringLiteral("results_page_drawings_") + language);
        show.show_info_1d.as_text = true;
        show_results(page);
        save_png(results.to_image(), QStringLiteral("results_page_text_") + language);
        save_png(materials.to_image(), QStringLiteral("results_page_materials_") + language);
    }
}

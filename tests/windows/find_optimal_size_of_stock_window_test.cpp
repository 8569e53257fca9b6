// The search for the stock length that wastes least, driven as the user drives it: real clicks and
// keys offscreen, dialogs answered by the script, jobs built here with blade 0.

#include "windows/find_optimal_size_of_stock_window.h"

#include "engine_1d/cut1d_interface.h"
#include "model/cutting_engine.h"
#include "model/materials.h"
#include "platform/dialog_script.h"
#include "platform/modal_window.h"
#include "settings/cad_font.h"
#include "texts/languages.h"
#include "texts/text_slots.h"
#include "tests/support/png_output.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Drives the stock-length search window with real mouse clicks and key presses, then checks the
// result grid, the button states, the messages and what reaches the optimiser. Each test fills
// engine.parts through set_parts and opens a window on the fixture's engine, materials and font
// with open, which feeds it the part materials and waits until it is active. start clicks Start
// and blocks until the search returns; rows, row_texts and length_column then read the grid, whose
// row 0 holds captions. Messages are answered by a t_dialog_script, and modal runs go through
// show_modal with a script callback that acts inside the modal loop.
struct t_part_row {
    // Parsed by length_of, so mixed numbers such as "120 1/2" are accepted as well as decimals.
    const char* length;
    uint32_t quantity;
    const char* material = "Steel";
    // The value the window lists in cbWidth, whose caption is the height text; parsed like the
    // length.
    const char* width = "0";
    double angle_1 = 90.0;
    double angle_2 = 90.0;
    // The tests expect a part with 0 here to stay out of both the heights offered and the pieces
    // sent to the optimiser.
    int8_t use_it = 1;
};

// A text that fails to parse is reported as a failure naming the text, but the value is still
// returned so the test goes on.
fractional_double length_of(const char* text) {
    fractional_double v;
    EXPECT_TRUE(v.parse_text(text)) << text;
    return v;
}

class search_window : public ::testing::Test {
public:
    // English texts and a US locale, so the captions and the "." decimal separator match the
    // strings the tests compare.
    void SetUp() override {
        set_language("English");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        // The window goes first, before the language and locale that cases such as the German one
        // change are put back.
        window.reset();
        set_language("English");
        QLocale::setDefault(QLocale::system());
    }

    // Replaces every part, so a case can change the job even after the window is open.
    void set_parts(std::initializer_list<t_part_row> rows) {
        engine.parts.items.clear();
        for (const t_part_row& row : rows) {
            t_part_fractional_or_true_shape part;
            part.kind = item_kind_linear;
            part.length = length_of(row.length);
            part.width = length_of(row.width);
            part.quantity = row.quantity;
            part.material = my_w_string(row.material);
            part.angle_1 = row.angle_1;
            part.angle_2 = row.angle_2;
            part.use_it = row.use_it;
            // Ids follow row order, 0, 1, 2 and so on, because count() is read before the push;
            // the optimiser test expects ids 0 and 4 from this.
            part.id = engine.parts.count();
            engine.parts.items.push_back(part);
        }
    }

    // The window as the main window shows it: the materials of the parts in its box, shown and
    // active.
    Tf_FindOptimalSizeOfStock_window& open() {
        // Assigning to the unique_ptr destroys any window left from an earlier case in the same
        // test.
        window = std::make_unique<Tf_FindOptimalSizeOfStock_window>(engine, materials, font);
        // One call per part, duplicates included; the window is expected to collapse repeated
        // names into one entry.
        for (const t_part_fractional_or_true_shape& part : engine.parts.items)
            window->add_material(QString::fromUtf16(part.material.c_str()));
        show();
        return *window;
    }
    void show() {
        window->show();
        window->activateWindow();
        // Clicks and focus checks below need an active window; a failure here is reported without
        // stopping the test.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Sets the texts directly rather than typing them, with no focus moving between the edits.
    void set_range(const QString& min, const QString& max, const QString& step) {
        window->eMinLengthRange.setText(min);
        window->eMaxLengthRange.setText(max);
        window->eStepLengthRange.setText(step);
    }
    void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center()); }
    void start() { click(window->bbStartFindOptimalLength); }

    // Minus one for the caption row 0, so a grid holding only captions gives 0.
    int rows() const { return window->pgOptimalLength.row_count() - 1; }
    QStringList row_texts(int row) const {
        QStringList texts;
        // Columns 0 to 4: length, bars, utilisation %, leftover, waste %.
        for (int c = 0; c < 5; ++c)
            texts << window->pgOptimalLength.cell_text(c, row);
        return texts;
    }
    QStringList length_column() const {
        QStringList texts;
        for (int r = 1; r <= rows(); ++r)
            texts << window->pgOptimalLength.cell_text(0, r);
        return texts;
    }
    // A click on a result row, as the user selects it.
    void click_row(int row) {
        QTableView* view = window->pgOptimalLength.view();
        // Grid row r is model row r - 1, since the caption row is the view's header and not a
        // model row.
        const QRect cell = view->visualRect(view->model()->index(row - 1, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // The window is built on this engine and reads its parts and technical parameters.
    t_cutting_engine engine;
    // Bar types the window looks the chosen material up in; the optimiser test fills it to pass
    // rotation flags on.
    t_bars_type_array materials;
    t_cad_font font;
    std::unique_ptr<Tf_FindOptimalSizeOfStock_window> window;
};

// The default range runs from the longest piece to one more, with step 1: here 1000, 1001 and 1.
TEST_F(search_window, default_range_of_the_longest_piece_gives_two_lengths) {
    set_parts({{"1000", 3}, {"500", 2}});
    open();
    EXPECT_EQ(window->objectName(), "f_FindOptimalSizeOfStock_window");
    EXPECT_EQ(window->cbMaterialName.currentText(), "Steel");
    EXPECT_EQ(window->cbWidth.currentText(), "0");
    EXPECT_EQ(window->eMinLengthRange.text(), "1000");
    EXPECT_EQ(window->eMaxLengthRange.text(), "1001");
    EXPECT_EQ(window->eStepLengthRange.text(), "1");
    EXPECT_FALSE(window->bbAdd.isEnabled());
    EXPECT_FALSE(window->bbStopFindOptimalLength.isEnabled());

    // Pieces 3 x 1000 + 2 x 500 demand 4000.
    start();
    ASSERT_EQ(rows(), 2);
    // 4000 demanded: at 1000 four bars without waste, at 1001 a leftover of 1 on each.
    EXPECT_EQ(row_texts(1), (QStringList{"1000", "4", "100", "0", "0"}));
    // At 1001 each of the 4 bars leaves 1, a leftover of 4, and 4 / 4004 is about 0.0999 %, listed
    // as 0.099.
    EXPECT_EQ(row_texts(2), (QStringList{"1001", "4", "100", "4", "0.099"}));
    // The progress bar counts lengths tried, and here its maximum is the 2 lengths in the range.
    EXPECT_EQ(window->pbOptimalLength.value(), 2);
    EXPECT_EQ(window->pbOptimalLength.maximum(), 2);
    EXPECT_TRUE(window->bbAdd.isEnabled());
    EXPECT_TRUE(window->bbStartFindOptimalLength.isEnabled());
    EXPECT_FALSE(window->bbStopFindOptimalLength.isEnabled());

    // Any change of the inputs takes the rows away.
    window->eMaxLengthRange.setText("1002");
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(window->bbAdd.isEnabled());
}

TEST_F(search_window, material_and_height_choose_the_parts_and_the_default_range) {
    set_parts({
        {"1000", 2},
        {"800", 1, "Steel", "40"},
        {"1200", 1, "Steel", "50", 90.0, 90.0, 0},  // left out: its height is not offered
        {"300", 4, "wood"},
    });
    // Built by hand so the box gets names in a mixed order, with duplicates and with "alu", which
    // no part has.
    window = std::make_unique<Tf_FindOptimalSizeOfStock_window>(engine, materials, font);
    for (const char* name : {"wood", "Steel", "alu", "Steel", "wood"})
        window->add_material(name);
    show();
    EXPECT_FALSE(window->cbMaterialName.isEditable());
    // Three names, duplicates gone, sorted with letter case aside: "alu" before "Steel" before
    // "wood".
    ASSERT_EQ(window->cbMaterialName.count(), 3);
    EXPECT_EQ(window->cbMaterialName.itemText(0), "alu");
    EXPECT_EQ(window->cbMaterialName.itemText(1), "Steel");
    EXPECT_EQ(window->cbMaterialName.itemText(2), "wood");
    // The first material has no parts: nothing to search.
    EXPECT_EQ(window->cbWidth.count(), 0);
    // No part of "alu" means no heights and no longest piece, so the range starts at 0.
    EXPECT_EQ(window->eMinLengthRange.text(), "0");

    // width -1 leaves cbWidth at whatever the material change selected; heights 0 and 40 are
    // offered for Steel, while 50 belongs only to the part with use_it 0.
    const struct {
        const char* what;
        int material;
        int width;
        const char* min;
        const char* max;
        QStringList widths;
    } cases[] = {
        {"a material", 1, -1, "1000", "1001", {"0", "40"}},
        {"another height", 1, 1, "800", "801", {"0", "40"}},
        {"another material", 2, -1, "300", "301", {"0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window->cbMaterialName.setCurrentIndex(c.material);
        // Picking height 40 limits the longest piece to 800, so the range moves to 800 to 801.
        if (c.width >= 0) window->cbWidth.setCurrentIndex(c.width);
        QStringList widths;
        for (int i = 0; i < window->cbWidth.count(); ++i)
            widths << window->cbWidth.itemText(i);
        EXPECT_EQ(widths, c.widths);
        EXPECT_EQ(window->eMinLengthRange.text(), c.min);
        EXPECT_EQ(window->eMaxLengthRange.text(), c.max);
        EXPECT_EQ(window->eStepLengthRange.text(), "1");
    }
    // The last case left "wood": 4 x 300 demands 1200, filled by 4 bars of 300 with no waste.
    start();
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(row_texts(1), (QStringList{"300", "4", "100", "0", "0"}));
}

TEST_F(search_window, a_part_of_quantity_0_does_not_move_the_first_length) {
    set_parts({{"1000", 2}, {"5000", 0}});
    open();
    // The default range takes the 5000 piece into account although its quantity is 0.
    EXPECT_EQ(window->eMinLengthRange.text(), "5000");  // the default range counts it
    set_range("1000", "1002", "1");
    start();
    // Had the 5000 piece counted in the search, each of these lengths would have been moved up to
    // one that fits it, as the next test shows; they stay 1000 to 1002.
    EXPECT_EQ(length_column(), (QStringList{"1000", "1001", "1002"}));
}

TEST_F(search_window, lengths_tried_lie_on_the_users_grid_and_show_as_mixed_numbers_only_for_fractions) {
    set_parts({{"120 1/2", 2}});
    open();
    const struct {
        const char* min;
        const char* max;
        const char* step;
        QStringList lengths;
        // Mixed numbers are held as QString cells, plain numbers as numeric cells.
        bool texts;  // mixed numbers, else numbers
    } cases[] = {
        {"120 1/2", "122", "1/2", {"120 1/2", "121", "121 1/2", "122"}, true},
        {"120", "122", "1", {"121", "122"}, false},
        // Below the longest piece: the first length of the grid that fits it.
        {"100", "110", "1", {"121"}, false},
        {"119 1/2", "119 3/4", "1/4", {"120 1/2"}, true},
        // A step longer than the range.
        {"120 1/2", "121", "5", {"120 1/2"}, true},
    };
    // Piece 120 1/2. With 120 to 122 by 1, 120 is too short, so 121 and 122 are tried. With 100 to
    // 110 by 1, no grid length fits, and 121 is the first one past the range that does. With 119
    // 1/2 to 119 3/4 by 1/4, the grid goes on to 120 1/2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.min + std::string(" .. ") + c.max + " by " + c.step);
        set_range(c.min, c.max, c.step);
        start();
        EXPECT_EQ(length_column(), c.lengths);
        for (int r = 1; r <= rows(); ++r)
            EXPECT_EQ(std::holds_alternative<QString>(window->pgOptimalLength.cell(0, r)), c.texts) << r;
    }
}

TEST_F(search_window, percentages_without_a_divisor_show_0) {
    // Pieces of no length: no length is demanded.
    set_parts({{"0", 2}});
    // Zero-length pieces demand nothing, so the utilisation and waste shares would divide by zero.
    open();
    set_range("5", "5", "1");
    start();
    ASSERT_EQ(rows(), 1);
    const QStringList row = row_texts(1);
    EXPECT_EQ(row[0], "5");
    EXPECT_EQ(row[2], "0");
    for (int c = 2; c < 5; ++c)
        EXPECT_TRUE(std::isfinite(std::get<double>(window->pgOptimalLength.cell(c, 1)))) << c;
}

TEST_F(search_window, refusals_leave_an_empty_grid_and_focus_where_the_fault_is) {
    const struct {
        const char* what;
        std::function<void(search_window&)> set_up;
        QString message;
        // A pointer to the edit that must hold the focus after the message, read through the
        // window with .*.
        QLineEdit Tf_FindOptimalSizeOfStock_window::*focus;  // nullptr: no place named
    } cases[] = {
        {"Min abc", [](search_window& t) { t.window->eMinLengthRange.setText("abc"); },
         "The value must be a real or fractional number. Try to replace the comma with the dot if you want to "
         "enter a real number.",
         &Tf_FindOptimalSizeOfStock_window::eMinLengthRange},
        {"Step 0", [](search_window& t) { t.window->eStepLengthRange.setText("0"); },
         "The value must be greater than zero", &Tf_FindOptimalSizeOfStock_window::eStepLengthRange},
        {"Step within 1e-6 of zero", [](search_window& t) { t.window->eStepLengthRange.setText("0.0000005"); },
         "The value must be greater than zero", &Tf_FindOptimalSizeOfStock_window::eStepLengthRange},
        {"Min above Max", [](search_window& t) { t.set_range("200", "100", "1"); }, "Incorrect value",
         &Tf_FindOptimalSizeOfStock_window::eMaxLengthRange},
        {"a decimal step in a job of fractions",
         [](search_window& t) {
             // The Wood row, which is row 2 of the pieces, is in fractions while the step is
             // decimal; the expected message names that row although Steel is the material
             // searched.
             t.set_parts({{"1000", 3}, {"120 1/2", 1, "Wood"}});
             t.window->eStepLengthRange.setText("0.5");
         },
         "You cannot mix fractional values with real values!\n"
         "An optimization parameter is a real number.=0.5\n"
         "PIECES; Row=2; Value=120 1/2",
         nullptr},
        {"a fraction finer than the rounding",
         [](search_window& t) {
             // Index 1 is the rounding the expected message names as 1/4, which 1/8 is finer than.
             t.engine.technical_parameters.round_to_fractional_power_of_2_index = 1;
             t.set_range("100 1/8", "1001", "1");
         },
         "The fractional values must be rounded to: 1/4\n"
         "An optimization parameter is a fractional number.=100 1/8",
         nullptr},
        {"a step needing a scale beyond the limit",
         [](search_window& t) { t.set_range("1000", "1000", "0.000003"); },
         "The number is too big or it has too many digits after the decimal separator!", nullptr},
        {"parts of quantity 0",
         [](search_window& t) {
             t.set_parts({{"1000", 0}, {"700", 0}});
             // Called by hand so the default range is taken again from the new parts, which have
             // quantity 0 only.
             t.window->fill_widths();
             EXPECT_EQ(t.window->eMinLengthRange.text(), "1000");
         },
         "You must enter at least one piece.", nullptr},
    };
    // Each case starts from a successful two-row search, so the refusal is seen to clear rows that
    // were there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set_parts({{"1000", 3}, {"500", 2}});
        // Put back for each case, because one case lowers it and the window reads it at Start.
        engine.technical_parameters.round_to_fractional_power_of_2_index = 4;
        open();
        start();
        ASSERT_EQ(rows(), 2);
        c.set_up(*this);
        {
            // The script lives only for this Start, so the first Start of the next case runs
            // without one.
            t_dialog_script script;
            // No text to match: any message is accepted and compared afterwards.
            script.answer_message(mr_ok);
            start();
            ASSERT_EQ(script.message_texts().size(), 1);
            EXPECT_EQ(script.message_texts()[0], c.message);
        }
        // nullptr cases refuse the job as a whole, so no particular edit is expected to hold the
        // focus.
        if (c.focus) {
            EXPECT_EQ(QApplication::focusWidget(), &((*window).*c.focus));
        }
        EXPECT_EQ(rows(), 0);
        EXPECT_FALSE(window->bbAdd.isEnabled());
        EXPECT_TRUE(window->bbStartFindOptimalLength.isEnabled());
        EXPECT_FALSE(window->bbStopFindOptimalLength.isEnabled());
    }
}

TEST_F(search_window, leaving_a_range_edit_checks_it_once_and_cancel_closes_whatever_it_holds) {
    set_parts({{"1000", 3}});
    const QString refused =
        "The value must be a real or fractional number. Try to replace the comma with the dot if you want to "
        "enter a real number.";
    open();
    // Select-all first, so the keys replace the text as a user retyping it would.
    const auto type_into_min = [&](const char* text) {
        window->eMinLengthRange.setFocus();
        window->eMinLengthRange.selectAll();
        QTest::keyClicks(&window->eMinLengthRange, text);
    };
    {
        t_dialog_script script;
        script.answer_message(mr_ok, refused);
        type_into_min("abc");
        // Tab leaves the edit, which is where the check runs; the focus is expected back on the
        // refused edit.
        QTest::keyClick(&window->eMinLengthRange, Qt::Key_Tab);
        EXPECT_EQ(script.message_texts(), QStringList{refused});
        EXPECT_EQ(QApplication::focusWidget(), &window->eMinLengthRange);
    }
    {
        // Start is where the focus went: one message, not a second from Start.
        t_dialog_script script;
        script.answer_message(mr_ok, refused);
        start();
        EXPECT_EQ(script.message_texts(), QStringList{refused});
        EXPECT_EQ(QApplication::focusWidget(), &window->eMinLengthRange);
        EXPECT_EQ(rows(), 0);
    }
    {
        // A valid text leaves without a word.
        t_dialog_script script;
        // The previous block left "abc" in the edit; this replaces it with a valid length.
        type_into_min("1000");
        QTest::keyClick(&window->eMinLengthRange, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &window->eMaxLengthRange);
        // shown() covers every dialog, not just messages, so nothing at all may appear.
        EXPECT_TRUE(script.shown().empty());
    }
    const struct {
        const char* what;
        std::function<void(Tf_FindOptimalSizeOfStock_window&)> user;
    } closes[] = {
        {"Cancel", [&](Tf_FindOptimalSizeOfStock_window& w) { click(w.bbCancel); }},
        {"Escape", [&](Tf_FindOptimalSizeOfStock_window& w) { QTest::keyClick(&w.eMinLengthRange, Qt::Key_Escape); }},
        {"the title bar", [&](Tf_FindOptimalSizeOfStock_window& w) { w.close(); }},
    };
    for (const auto& c : closes) {
        SCOPED_TRACE(c.what);
        // Hidden so show_modal shows it and runs the modal loop in which the script callback acts.
        window->hide();
        t_dialog_script script;
        script.answer_window("f_FindOptimalSizeOfStock_window", [&](QDialog&) {
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            // An invalid text is in the edit when the window closes, yet the expected result is
            // mr_cancel with no message.
            type_into_min("abc");
            c.user(*window);
        });
        EXPECT_EQ(show_modal(*window), mr_cancel);
        EXPECT_TRUE(script.message_texts().isEmpty());
    }
}

TEST_F(search_window, the_optimiser_gets_the_chosen_material_and_height_one_record_a_piece) {
    // Steel at height 0 keeps 700 x 3 and 600 x 2; the 400 is at height 10, the 300 is Wood and
    // the 500 has use_it 0.
    set_parts({
        {"700", 3, "Steel", "0", 45.0, 90.0},
        {"400", 1, "Steel", "10"},
        {"300", 2, "Wood"},
        {"500", 1, "Steel", "0", 90.0, 90.0, 0},
        {"600", 2},
    });
    const struct {
        const char* what;
        bool listed;
        // Expected ox, oy and oz flags: 1 each when the material has no bar type, else the bar
        // type's own flags.
        int32_t rotations[3];
    } cases[] = {
        {"a material missing from the list", false, {1, 1, 1}},
        {"a listed material", true, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so the first case searches a material the list does not hold.
        materials.items.clear();
        if (c.listed) {
            t_bar_type steel;
            steel.name = my_w_string("Steel");
            steel.ox_rotation_allowed = 0;
            steel.oy_rotation_allowed = 1;
            steel.oz_rotation_allowed = 0;
            materials.items.push_back(steel);
        }
        open();
        // The 500 of use_it 0 is also at height 0, so no third height appears.
        EXPECT_EQ(window->cbWidth.count(), 2);  // 0 and 10
        start();
        ASSERT_GT(rows(), 0);
        const t_cut1d_interface& o = window->optimizer();
        ASSERT_EQ(o.get_number_of_demand_pieces(), 5);
        const struct {
            int32_t length;
            double angle_1;
            int32_t id;
        } pieces[] = {{700, 45.0, 0}, {700, 45.0, 0}, {700, 45.0, 0}, {600, 90.0, 4}, {600, 90.0, 4}};
        for (int32_t i = 0; i < 5; ++i) {
            int32_t length = 0;
            int32_t id = -1;
            double angle_1 = 0.0;
            double angle_2 = 0.0;
            ASSERT_TRUE(o.get_demand_piece(i, length, angle_1, angle_2, id));
            EXPECT_EQ(length, pieces[i].length) << i;
            EXPECT_EQ(angle_1, pieces[i].angle_1) << i;
            EXPECT_EQ(angle_2, 90.0) << i;
            EXPECT_EQ(id, pieces[i].id) << i;
        }
        EXPECT_EQ(o.get_ox_rotation_allowed(), c.rotations[0]);
        EXPECT_EQ(o.get_oy_rotation_allowed(), c.rotations[1]);
        EXPECT_EQ(o.get_oz_rotation_allowed(), c.rotations[2]);
    }
}

TEST_F(search_window, a_quantity_beyond_the_group_limit_is_refused_before_anything_is_set) {
    // 2'000'000'000 + 2 pieces, over what one group may hold.
    set_parts({{"1000", 2'000'000'000u}, {"500", 2}});
    open();
    t_dialog_script script;
    script.answer_message(mr_ok, QString::fromUtf8(txt_job_too_large));
    start();
    EXPECT_EQ(script.message_texts().size(), 1);
    // No piece reached the optimiser, so the refusal comes before any demand is loaded.
    EXPECT_EQ(window->optimizer().get_number_of_demand_pieces(), 0);
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(window->is_searching());
    EXPECT_TRUE(window->bbStartFindOptimalLength.isEnabled());
    EXPECT_FALSE(window->bbStopFindOptimalLength.isEnabled());
    EXPECT_TRUE(window->eMinLengthRange.isEnabled());
}

// What the user does between two lengths: the clicks below are queued before Start and reach the
// window where it lets events run, after the first length.
TEST_F(search_window, stop_start_and_cancel_during_a_search) {
    // Each acts while the second length is tried: the first length's row stays, the second gives
    // none, and no third is tried.
    set_parts({{"1000", 3}});
    // rows is the count expected once start returns; open_after is whether the window is still
    // shown.
    const struct {
        const char* what;
        std::function<void(Tf_FindOptimalSizeOfStock_window&)> act;
        int rows;
        bool open_after;
    } cases[] = {
        {"Stop: the length being tried gives no row and the search ends",
         [&](Tf_FindOptimalSizeOfStock_window& w) { click(w.bbStopFindOptimalLength); }, 1, true},
        {"Start: nothing starts inside the search",
         [&](Tf_FindOptimalSizeOfStock_window& w) {
             click(w.bbStartFindOptimalLength);
             // A click on the disabled button and a direct call of the slot; neither should start
             // a nested search, and the running one goes on through all 11 lengths.
             w.bbStartFindOptimalLengthClick();
         },
         11, true},
        {"Cancel: the search ends, then the window",
         [&](Tf_FindOptimalSizeOfStock_window& w) { click(w.bbCancel); }, 1, false},
        {"Escape", [&](Tf_FindOptimalSizeOfStock_window& w) { QTest::keyClick(&w, Qt::Key_Escape); }, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        // Hidden so that show_modal shows it; the whole case runs inside the modal loop.
        window->hide();
        bool states_checked = false;
        t_dialog_script script;
        script.answer_window(
            "f_FindOptimalSizeOfStock_window",
            [&](QDialog&) {
                // 1000 to 1010 by 1 is 11 lengths, so any length after the second would add a row.
                set_range("1000", "1010", "1");
                // Events run at the optimiser's progress calls: this looks in at the third of them
                // after the first row came, while the second length is tried.
                QTimer watch;
                // Interval 0 fires on each pass of the event loop, including those run inside the
                // search.
                watch.setInterval(0);
                int passes_with_a_row = 0;
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    if (!window->is_searching() || rows() < 1 || ++passes_with_a_row < 3) return;
                    watch.stop();
                    // Inside the search: nothing but Stop and Cancel takes input.
                    EXPECT_FALSE(window->bbStartFindOptimalLength.isEnabled());
                    EXPECT_TRUE(window->bbStopFindOptimalLength.isEnabled());
                    EXPECT_FALSE(window->bbAdd.isEnabled());
                    EXPECT_FALSE(window->eMinLengthRange.isEnabled());
                    EXPECT_FALSE(window->cbMaterialName.isEnabled());
                    EXPECT_EQ(rows(), 1);
                    // A row click does not enable Add while the search runs.
                    click_row(1);
                    EXPECT_FALSE(window->bbAdd.isEnabled());
                    states_checked = true;
                    // Acts from within the timer, that is inside the search, the way a queued
                    // click would arrive.
                    c.act(*window);
                });
                watch.start();
                // Returns only when the search has ended, by Stop, by Cancel or by running out of
                // lengths.
                start();
                EXPECT_FALSE(window->is_searching());
                EXPECT_EQ(rows(), c.rows);
                EXPECT_EQ(window->isVisible(), c.open_after);
                if (window->isVisible()) {
                    EXPECT_TRUE(window->bbStartFindOptimalLength.isEnabled());
                    EXPECT_FALSE(window->bbStopFindOptimalLength.isEnabled());
                    EXPECT_TRUE(window->bbAdd.isEnabled()) << "the rows listed are whole lengths";
                    // Cancel ends the modal loop with mr_cancel, which show_modal must return
                    // below.
                    click(window->bbCancel);
                }
            });
        EXPECT_EQ(show_modal(*window), mr_cancel);
        // Proves the timer reached the checks; without it a search ending too early would pass
        // unseen.
        EXPECT_TRUE(states_checked);
    }
}

TEST_F(search_window, stop_cancel_and_escape_end_the_first_length_at_once) {
    // Forty pieces of eight lengths: a length takes dozens of progress calls, and events run at
    // each. Stop, Cancel or Escape at the third of them ends the search within a call or two: the
    // length gives no row, and none of the two lengths after it is tried.
    set_parts({{"1510", 5}, {"1320", 5}, {"1170", 5}, {"940", 5}, {"760", 5}, {"610", 5}, {"450", 5}, {"330", 5}});
    // A high level makes one length take many progress calls, leaving room to count how soon a
    // stop takes hold.
    engine.technical_parameters.parameters_1d.optimization_level = 5;
    // Every pass of the event loop while the search runs; the action at the third.
    int passes = 0;
    int passes_at_action = -1;
    std::function<void()> action;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The window is null between cases and after reset, and passes outside a search are not
        // counted.
        if (!window || !window->is_searching()) return;
        // The action fires once, at the third pass of the search, and only while one is set.
        if (++passes == 3 && action) {
            passes_at_action = passes;
            action();
        }
    });
    watch.start();

    // One whole length first, for how long a length is.
    open();
    set_range("6000", "6000", "1");
    start();
    ASSERT_EQ(rows(), 1);
    // Passes for one whole length, kept to show beside the failure message.
    const int passes_per_length = passes;
    ASSERT_GT(passes_per_length, 20);
    // The timer keeps running; the null check above keeps it off the gap between windows.
    window.reset();

    const struct {
        const char* what;
        std::function<void(Tf_FindOptimalSizeOfStock_window&)> act;
        bool open_after;
    } cases[] = {
        {"Stop", [&](Tf_FindOptimalSizeOfStock_window& w) { click(w.bbStopFindOptimalLength); }, true},
        {"Cancel", [&](Tf_FindOptimalSizeOfStock_window& w) { click(w.bbCancel); }, false},
        {"Escape", [&](Tf_FindOptimalSizeOfStock_window& w) { QTest::keyClick(&w, Qt::Key_Escape); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        window->hide();
        // Reset per case, so the third pass counted is the third of this search.
        passes = 0;
        passes_at_action = -1;
        t_dialog_script script;
        script.answer_window("f_FindOptimalSizeOfStock_window", [&](QDialog&) {
            // 6000 to 6002 is three lengths; the action comes during the first one.
            set_range("6000", "6002", "1");
            action = [&] { c.act(*window); };
            start();
            // Cleared so that passes after this search, while the window closes, cannot act again.
            action = nullptr;
            EXPECT_EQ(passes_at_action, 3);
            // The search must end within two passes of the action, against the dozens a whole
            // length takes.
            EXPECT_LE(passes - passes_at_action, 2) << "of " << passes_per_length << " passes a length takes";
            EXPECT_FALSE(window->is_searching());
            EXPECT_EQ(rows(), 0);
            EXPECT_EQ(window->pbOptimalLength.value(), 0);
            EXPECT_EQ(window->isVisible(), c.open_after);
            if (window->isVisible()) {
                EXPECT_FALSE(window->bbAdd.isEnabled());
                EXPECT_TRUE(window->bbStartFindOptimalLength.isEnabled());
                click(window->bbCancel);
            }
        });
        EXPECT_EQ(show_modal(*window), mr_cancel);
    }
}

TEST_F(search_window, add_takes_the_selected_row_whatever_the_order) {
    // Fractional length and height, so the stock taken must carry both fractions.
    set_parts({{"120 1/2", 2, "Steel", "10 1/4"}});
    materials.items.clear();
    open();
    window->hide();
    t_stock_fractional_or_true_shape expected;
    expected.length = length_of("120 1/2");
    expected.width = length_of("10 1/4");
    expected.material = my_w_string("Steel");
    expected.use_it = 1;

    t_dialog_script script;
    script.answer_window("f_FindOptimalSizeOfStock_window", [&](QDialog&) {
        // Step 120 1/2 from 120 1/2 gives 120 1/2 and 241; at 241 both pieces fit one bar.
        set_range("120 1/2", "241", "120 1/2");
        start();
        ASSERT_EQ(length_column(), (QStringList{"120 1/2", "241"}));
        EXPECT_EQ(window->pgOptimalLength.cell_text(1, 1), "2");
        EXPECT_EQ(window->pgOptimalLength.cell_text(1, 2), "1");
        t_stock_fractional_or_true_shape first;
        // The first row is selected as it arrives, so a stock is at hand before any click.
        ASSERT_TRUE(window->get_selected_stock(first));  // the first row is selected as it comes
        EXPECT_TRUE(first.equals(expected));
        EXPECT_EQ(first.quantity, 2u);

        // Sorted by bars, the rows swap; the clicked row is taken.
        QHeaderView* header = window->pgOptimalLength.view()->horizontalHeader();
        // A click on the bars caption sorts by bars: 241 with 1 bar comes before 120 1/2 with 2.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 20, 8));
        ASSERT_EQ(length_column(), (QStringList{"241", "120 1/2"}));
        click_row(1);
        t_stock_fractional_or_true_shape other;
        ASSERT_TRUE(window->get_selected_stock(other));
        EXPECT_EQ(other.length.to_double(), 241.0);
        EXPECT_EQ(other.quantity, 1u);
        // Row 2 is 120 1/2 after the sort; Add must take it, not the first row nor the row it held
        // before sorting.
        click_row(2);
        click(window->bbAdd);
    });
    EXPECT_EQ(show_modal(*window), mr_ok);
    t_stock_fractional_or_true_shape item;
    ASSERT_TRUE(window->get_selected_stock(item));
    EXPECT_TRUE(item.equals(expected));
    EXPECT_EQ(item.length.whole, 120.0);
    EXPECT_EQ(item.length.numerator, 1);
    EXPECT_EQ(item.length.denominator, 2);
    EXPECT_EQ(item.quantity, 2u);

    // Without a selected row there is nothing to add.
    window->pgOptimalLength.set_row_count(1);
    t_stock_fractional_or_true_shape untouched;
    EXPECT_FALSE(window->get_selected_stock(untouched));
    // A refusal leaves the struct as it was, its own quantity included.
    EXPECT_EQ(untouched.quantity, 1u);
}

// The length column holds exactly the length tried, whatever the rounding of fractions and
// whatever the user's decimal separator; Add takes it.
TEST_F(search_window, decimal_lengths_are_listed_and_added_as_tried) {
    const struct {
        const char* what;
        // Sets the default locale to German, where the decimal separator is a comma.
        bool german;
        // The rounding index of the engine's technical parameters, set for the case before the
        // parts are loaded.
        int32_t rounding_index;
        const char* length;
        QString first_row;
        double added;
    } cases[] = {
        {"rounding to 1/2", false, 0, "120.5", "120.5", 120.5},
        {"a job scaled by 100", false, 4, "6000.23", "6000.23", 6000.23},
        {"a comma locale", true, 4, "120.5", "120,5", 120.5},
    };
    // 6000.23 needs two decimals, so that job is tried at a scale of 100; the length must come
    // back unrounded.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QLocale::setDefault(c.german ? QLocale(QLocale::German, QLocale::Germany)
                                     : QLocale(QLocale::English, QLocale::UnitedStates));
        engine.technical_parameters.round_to_fractional_power_of_2_index = c.rounding_index;
        set_parts({{c.length, 2}});
        open();
        // The default first length is the longest piece, written in the locale's form.
        EXPECT_EQ(window->eMinLengthRange.text(), c.first_row);
        t_dialog_script script;  // no refusal
        start();
        ASSERT_EQ(rows(), 2);
        EXPECT_EQ(window->pgOptimalLength.cell_text(0, 1), c.first_row);
        t_stock_fractional_or_true_shape item;
        ASSERT_TRUE(window->get_selected_stock(item));
        EXPECT_EQ(item.length.whole, c.added);
        EXPECT_EQ(item.length.numerator, 0);
        // Default range min and min + 1, and the first row, min, is selected.
        EXPECT_EQ(item.quantity, 2u);  // a bar for each of the two pieces
    }
}

TEST_F(search_window, captions_follow_the_language_but_start_and_stop_stay) {
    set_parts({{"1000", 3}, {"500", 2}, {"1000", 1, "Wood"}});
    // A set font so the captions measure the same in each language and in the saved pictures.
    font.name = my_w_string("DejaVu Sans");
    font.size = 10;
    for (const char* language : {"English", "Deutsch"}) {
        SCOPED_TRACE(language);
        set_language(language);
        open();
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(txt_find_optimal_size_hint));
        EXPECT_EQ(window->lMaterialName.text(), QString::fromUtf8(txt_material));
        EXPECT_EQ(window->lWidth.text(), QString::fromUtf8(txt_height));
        EXPECT_EQ(window->bbAdd.text(), QString::fromUtf8(txt_append_stock));
        EXPECT_EQ(window->bbAdd.toolTip(), QString::fromUtf8(txt_append_selected_size));
        EXPECT_EQ(window->bbCancel.text(), QString::fromUtf8(txt_cancel));
        EXPECT_EQ(window->pgOptimalLength.cell_text(2, 0), QString::fromUtf8(txt_utilization_of_parts) + " %");
        EXPECT_EQ(window->pgOptimalLength.cell_text(4, 0), QString::fromUtf8(txt_waste) + " %");
        // Start and Stop keep their English captions in every language.
        EXPECT_EQ(window->bbStartFindOptimalLength.text(), "Start");
        EXPECT_EQ(window->bbStopFindOptimalLength.text(), "Stop");
        // Materials in the box's order, letter case aside.
        EXPECT_EQ(window->cbMaterialName.itemText(0), "Steel");
        EXPECT_EQ(window->cbMaterialName.itemText(1), "Wood");
        // 990 and 995 are too short for the 1000 piece and both move to 1000, which is listed
        // once, then 1005 and 1010.
        set_range("990", "1010", "5");
        start();
        ASSERT_EQ(length_column(), (QStringList{"1000", "1005", "1010"}));
        click_row(2);
        for (QWidget* w : std::initializer_list<QWidget*>{&window->lMaterialName, &window->lWidth,
                                                          &window->lMinLengthRange, &window->bbAdd,
                                                          &window->bbCancel})
            EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
        save_png(*window, QStringLiteral("find_optimal_size_of_stock_window_") + language);
    }
}

// Names differing in letter case are two materials: the search matches parts by the exact name.
TEST_F(search_window, materials_differing_in_case_are_offered_apart) {
    // Never shown, and no parts: only the box contents are checked.
    window = std::make_unique<Tf_FindOptimalSizeOfStock_window>(engine, materials, font);
    for (const char* name : {"steel", "Steel", "steel"})
        window->add_material(name);
    ASSERT_EQ(window->cbMaterialName.count(), 2);
    // Compared as sets, because the order of two names equal apart from case is not fixed.
    EXPECT_EQ((QSet<QString>{window->cbMaterialName.itemText(0), window->cbMaterialName.itemText(1)}),
              (QSet<QString>{"Steel", "steel"}));
}

}  // namespace

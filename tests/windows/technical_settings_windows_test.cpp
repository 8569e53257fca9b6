/*
 * Checks the two technical-settings dialogs, the linear (1D) one and the general one, through
 * scripted modal runs and direct widget input. A t_dialog_script queues an answer for each window
 * or message box that is to appear, and its lambdas click and type while the window is modal;
 * afterwards the script's record of what was shown is read back. run_menu repeats the menu's order
 * of fill, show and store, so each case can check what reaches the parameters on OK, Cancel and
 * Escape. The fixture resets language and locale so each test starts in English with the system
 * locale.
 */
#include "windows/technical_settings_1d_angles_window.h"
#include "windows/technical_settings_general_window.h"

#include "model/technical_parameters.h"
#include "platform/dialog_script.h"
#include "platform/modal_window.h"
#include "platform/radio_group.h"
#include "platform/text_bridge.h"
#include "tests/support/png_output.h"
#include "tests/support/user_format.h"
#include "texts/languages.h"
#include "texts/text_slots.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using w1d = Tf_technical_settings_1D_angles_window;

class technical_settings : public ::testing::Test {
protected:
    void SetUp() override { set_language("English"); }
    void TearDown() override {
        // german() changes the process-wide default locale, so it is reset to the system one after
        // each test; otherwise later tests would read and type decimal commas.
        QLocale::setDefault(QLocale::system());
        set_language("English");
    }
    static void german() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
};

// Converts a slot's current content, so a call made after set_language yields that language's
// text, which is what the window texts and the script's records are compared against.
QString text_of(const char* slot) {
    return utf8_to_qstring(slot);
}

// The menu's calling order: fill, show, and store only after OK.
t_modal_result run_menu(QDialog& window, t_technical_parameters_fractional& parameters) {
    // The 1D window is tried first and anything else is taken as the general window, so the dialog
    // passed must be one of these two types. get_parameters runs only on mr_ok, which is why
    // Cancel and Escape leave the parameters untouched.
    if (auto* w = qobject_cast<w1d*>(&window)) {
        w->set_parameters(parameters);
        const t_modal_result result = show_modal(*w);
        if (result == mr_ok) w->get_parameters(parameters);
        return result;
    }
    auto& w = static_cast<Tf_technical_settings_general_window&>(window);
    w.set_parameters(parameters);
    const t_modal_result result = show_modal(w);
    if (result == mr_ok) w.get_parameters(parameters);
    return result;
}

// Empties the edit, then types each character as a key event, so any key filter on the edit
// applies; setText, which the cases use for pasting, goes past such a filter.
void type_into(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// One value typed at a time into a window whose other values pass, its decimals in the user's
// form. A refusal shows its one message, leaves the window open with the focus on the edit, keeps
// it open against the close button and stores nothing; Escape then closes it.
TEST_F(technical_settings, ok_checks_each_value_in_turn) {
    struct t_case {
        QLineEdit* w1d::*edit;
        const char* text;
        const char* message;  // null: accepted
    };
    // A thickness of -0.0000005 lies close enough to zero to pass the not-negative check, while
    // -0.01 is refused. The waste bounds and the precision accept 0 yet answer -1 with the
    // positive message; the precision takes no fraction and no nan or inf, and the pieces count
    // accepts up to 2147483647, the largest 32-bit signed int, refusing one more.
    const t_case cases[] = {
        {&w1d::eCutterThickness1D, "", txt_real_or_fraction_required},
        {&w1d::eCutterThickness1D, "   ", txt_real_or_fraction_required},
        {&w1d::eCutterThickness1D, "1 1/2", nullptr},
        {&w1d::eCutterThickness1D, "0.5", nullptr},
        {&w1d::eCutterThickness1D, " 3/8 ", nullptr},
        {&w1d::eCutterThickness1D, "-0.0000005", nullptr},
        {&w1d::eCutterThickness1D, "-0.01", txt_value_not_negative},
        {&w1d::eCutterThickness1D, "abc", txt_real_or_fraction_required},
        {&w1d::e_space_between_pieces, "", txt_real_or_fraction_required},
        {&w1d::e_space_between_pieces, "-2", txt_value_not_negative},
        {&w1d::e_space_between_pieces, "2 1/4", nullptr},
        {&w1d::eLatimeMinimaUtilizabila1D, "", txt_real_or_fraction_required},
        {&w1d::eLatimeMinimaUtilizabila1D, "-0.01", txt_value_not_negative},
        {&w1d::eLatimeMinimaUtilizabila1D, "250", nullptr},
        {&w1d::eWasteGreaterThan, "0", nullptr},
        {&w1d::eWasteGreaterThan, "-1", txt_value_positive},
        {&w1d::eWasteGreaterThan, "x1", txt_real_or_fraction_required},
        {&w1d::eWasteSmallerThan, "0", nullptr},
        {&w1d::eWasteSmallerThan, "-1", txt_value_positive},
        {&w1d::eWasteSmallerThan, "", txt_real_or_fraction_required},
        {&w1d::ePrecision, "0", nullptr},
        {&w1d::ePrecision, "0.25", nullptr},
        {&w1d::ePrecision, "-1", txt_value_positive},
        {&w1d::ePrecision, "abc", txt_real_or_fraction_required},
        {&w1d::ePrecision, "nan", txt_real_or_fraction_required},
        {&w1d::ePrecision, "inf", txt_real_or_fraction_required},
        {&w1d::ePrecision, "1/2", txt_real_or_fraction_required},
        {&w1d::ePrecision, "", txt_real_or_fraction_required},
        {&w1d::eMaxPiecesPerBar, "", txt_real_or_fraction_required},
        {&w1d::eMaxPiecesPerBar, "99999999999", txt_real_or_fraction_required},
        {&w1d::eMaxPiecesPerBar, "2147483648", txt_real_or_fraction_required},
        {&w1d::eMaxPiecesPerBar, "2147483647", nullptr},
        {&w1d::eMaxPiecesPerBar, "0", nullptr},
        {&w1d::eMaxPiecesPerBar, " 12 ", nullptr},
        // Pasted, past the key filter.
        {&w1d::eMaxPiecesPerBar, "-3", txt_value_not_negative},
        {&w1d::eMaxPiecesPerBar, "1.5", txt_real_or_fraction_required},
    };
    for (const t_case& c : cases) {
        // A fresh window for each case, so a value left by one case cannot decide the next.
        w1d window;
        QLineEdit* edit = window.*(c.edit);
        const QString text = in_user_format(c.text);
        SCOPED_TRACE(edit->objectName().toStdString() + " '" + text.toStdString() + "'");
        t_technical_parameters_fractional parameters;
        // A thickness of 3 that no case types; it must still read 3 after a refusal, which shows
        // nothing was stored.
        parameters.parameters_1d.cutter_thickness.assign_double(3);
        t_dialog_script script;
        // The lambda runs once run_menu shows the window modally; the message answer is queued
        // before the OK click because the refusal box appears during that click.
        script.answer_window("f_technical_settings_1D_angles_window", [&](QDialog&) {
            edit->setText(text);  // as pasted: the keys are another test's
            if (c.message) script.answer_message(mr_ok, text_of(c.message));
            QTest::mouseClick(window.bbOk, Qt::LeftButton);
            if (!c.message) return;
            // ASSERT leaves the lambda here if the window closed, since the steps after it need
            // the window open.
            ASSERT_TRUE(window.isVisible()) << "a refused value keeps the window open";
            EXPECT_EQ(window.focusWidget(), edit);
            EXPECT_EQ(edit->text(), text) << "what was typed stays as typed";
            window.close();
            EXPECT_TRUE(window.isVisible()) << "the close button obeys the refusal";
            QTest::keyClick(&window, Qt::Key_Escape);
            EXPECT_FALSE(window.isVisible()) << "Escape closes it";
        });
        const t_modal_result result = run_menu(window, parameters);
        // After a refusal the window ends only through Escape, giving mr_cancel; an accepted value
        // closes through OK.
        EXPECT_EQ(result, c.message ? mr_cancel : mr_ok);
        ASSERT_EQ(script.message_texts().size(), c.message ? 1u : 0u);
        if (c.message) {
            // The first shown entry is the window itself, so the error box is the second.
            EXPECT_EQ(script.shown()[1].message_kind, t_message_kind::error);
            EXPECT_EQ(parameters.parameters_1d.cutter_thickness.to_double(), 3.0) << "nothing stored";
        }
    }
}

TEST_F(technical_settings, refusals_come_one_box_each_in_check_order_and_the_focus_ends_on_the_last) {
    struct t_case {
        // typed holds edit and text pairs set in the listed order, messages the boxes expected in
        // the window's check order, and focus the edit that must hold the focus at the end.
        std::vector<std::pair<QLineEdit* w1d::*, const char*>> typed;
        std::vector<const char*> messages;
        QLineEdit* w1d::*focus;
    };
    // The boxes follow the window's check order, not the typing order: in the second case the
    // thickness, typed last, is reported first, and the precision, typed first, comes last and
    // keeps the focus.
    const t_case cases[] = {
        {{{&w1d::eMaxPiecesPerBar, "x"}, {&w1d::eCutterThickness1D, "abc"}},
         {txt_real_or_fraction_required, txt_real_or_fraction_required},
         &w1d::eMaxPiecesPerBar},
        {{{&w1d::ePrecision, "-1"}, {&w1d::eWasteSmallerThan, "x"}, {&w1d::eCutterThickness1D, "-1"}},
         {txt_value_not_negative, txt_real_or_fraction_required, txt_value_positive},
         &w1d::ePrecision},
        {{{&w1d::eLatimeMinimaUtilizabila1D, "-1"}, {&w1d::e_space_between_pieces, "-1"},
          {&w1d::eWasteGreaterThan, "-1"}},
         {txt_value_not_negative, txt_value_not_negative, txt_value_positive},
         &w1d::eWasteGreaterThan},
    };
    for (const t_case& c : cases) {
        w1d window;
        // Default parameters let every value that is not typed pass, so only the typed ones are
        // refused.
        window.set_parameters(t_technical_parameters_fractional());
        window.show();
        for (const auto& [edit, text] : c.typed)
            (window.*edit)->setText(text);
        t_dialog_script script;
        // One OK answer is queued for each box the single click should raise.
        for (const char* message : c.messages)
            script.answer_message(mr_ok, text_of(message));
        QTest::mouseClick(window.bbOk, Qt::LeftButton);
        ASSERT_EQ(script.message_texts().size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_EQ(script.message_texts()[i], text_of(c.messages[i])) << i;
        EXPECT_EQ(window.focusWidget(), window.*(c.focus));
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.may_close);
        // Corrected, OK closes.
        for (const auto& [edit, text] : c.typed)
            (window.*edit)->setText("1");
        QTest::mouseClick(window.bbOk, Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), mr_ok);
    }
}

TEST_F(technical_settings, the_pieces_field_takes_only_digits_from_the_keyboard) {
    w1d window;
    window.set_parameters(t_technical_parameters_fractional());
    window.show();
    // Of "1a2" only the digits get in, giving "12"; the second text loses its minus, space, point,
    // comma and letter, giving "45".
    type_into(window.eMaxPiecesPerBar, "1a2");
    EXPECT_EQ(window.eMaxPiecesPerBar->text(), "12");
    type_into(window.eMaxPiecesPerBar, "-4 .5,x");
    EXPECT_EQ(window.eMaxPiecesPerBar->text(), "45");
    // Backspace leaves "4", Home moves the cursor to the start, and 7 goes in before the 4, giving
    // "74".
    QTest::keyClick(window.eMaxPiecesPerBar, Qt::Key_Backspace);
    QTest::keyClick(window.eMaxPiecesPerBar, Qt::Key_Home);
    QTest::keyClick(window.eMaxPiecesPerBar, Qt::Key_7);
    EXPECT_EQ(window.eMaxPiecesPerBar->text(), "74") << "editing keys still work";
    // Other edits take any key.
    type_into(window.eCutterThickness1D, "1 1/2");
    EXPECT_EQ(window.eCutterThickness1D->text(), "1 1/2");
}

TEST_F(technical_settings, values_go_in_and_come_back) {
    t_technical_parameters_fractional stored;
    t_parameters_1d_fractional& p = stored.parameters_1d;
    // A whole part of 3 with numerator 1 and denominator 8 shows as the mixed number "3 1/8";
    // values set by assign_double show as decimals in the user's form, and whole values show
    // without decimals.
    p.cutter_thickness = fractional_double(3);
    p.cutter_thickness.numerator = 1;
    p.cutter_thickness.denominator = 8;
    p.space_between_cuts.assign_double(0.75);
    p.minimal_useful_size = fractional_double(400);
    p.optimization_level = 37;
    p.max_pieces_per_bar = 12;
    p.waste_less_equal_to = fractional_double(20);
    p.waste_greater_equal_to.assign_double(1.5);
    p.optimization_type = 1;
    p.precision = 0.0125;
    w1d window;
    window.set_parameters(stored);
    EXPECT_EQ(window.eCutterThickness1D->text(), "3 1/8");
    EXPECT_EQ(window.e_space_between_pieces->text(), in_user_format("0.75"));
    EXPECT_EQ(window.eLatimeMinimaUtilizabila1D->text(), "400");
    EXPECT_EQ(window.tbOptimizare->value(), 37);
    EXPECT_EQ(window.eMaxPiecesPerBar->text(), "12");
    EXPECT_EQ(window.eWasteSmallerThan->text(), "20");
    EXPECT_EQ(window.eWasteGreaterThan->text(), in_user_format("1.5"));
    // The radio index is the optimization_type.
    EXPECT_EQ(window.rgMinimize->item_index(), 1);
    EXPECT_EQ(window.ePrecision->text(), in_user_format("0.0125"));

    t_technical_parameters_fractional back;
    // A 2D level and price choice that differ from the defaults, so that seeing them unchanged
    // after get_parameters proves the window writes only the 1D set.
    back.parameters_2d.optimization_level = 77;
    back.price_per_what = 1;
    window.get_parameters(back);
    const t_parameters_1d_fractional& q = back.parameters_1d;
    EXPECT_TRUE(q.cutter_thickness.equals(p.cutter_thickness));
    EXPECT_EQ(q.cutter_thickness.denominator, 8) << "the fraction stays a fraction";
    EXPECT_TRUE(q.space_between_cuts.equals(p.space_between_cuts));
    EXPECT_TRUE(q.minimal_useful_size.equals(p.minimal_useful_size));
    EXPECT_EQ(q.optimization_level, 37);
    EXPECT_EQ(q.max_pieces_per_bar, 12);
    EXPECT_TRUE(q.waste_less_equal_to.equals(p.waste_less_equal_to));
    EXPECT_TRUE(q.waste_greater_equal_to.equals(p.waste_greater_equal_to));
    EXPECT_EQ(q.optimization_type, 1);
    EXPECT_EQ(q.precision, 0.0125);
    EXPECT_EQ(back.parameters_2d.optimization_level, 77) << "only the 1D set is the window's";
    EXPECT_EQ(back.price_per_what, 1);

    // A German user reads and types a decimal comma.
    german();
    // Default parameters show their precision in German form as "0,001"; both comma values typed
    // next must pass OK and read back as 0.5.
    window.set_parameters(t_technical_parameters_fractional());
    EXPECT_EQ(window.ePrecision->text(), "0,001");
    window.eCutterThickness1D->setText("0,5");
    window.ePrecision->setText("0,5");
    // A script with no queued answers is active during the OK click, where no message may appear.
    t_dialog_script no_messages;
    window.show();
    QTest::mouseClick(window.bbOk, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    window.get_parameters(back);
    EXPECT_EQ(back.parameters_1d.cutter_thickness.to_double(), 0.5);
    EXPECT_EQ(back.parameters_1d.precision, 0.5);
}

// The level shows clamped into the track bar's range, and OK stores what it shows; Cancel stores
// nothing.
TEST_F(technical_settings, the_level_is_clamped_and_cancel_stores_nothing) {
    struct t_case {
        int32_t stored;
        int shown;
    };
    // The bar's range is 1 to 150: a stored 200 shows as 150, and 0 and -5 show as 1; OK then
    // stores the value shown, so the stored level changes to it.
    for (const t_case c : {t_case{200, 150}, t_case{0, 1}, t_case{-5, 1}, t_case{150, 150}, t_case{1, 1}}) {
        SCOPED_TRACE(c.stored);
        w1d window;
        t_technical_parameters_fractional parameters;
        parameters.parameters_1d.optimization_level = c.stored;
        t_dialog_script script;
        script.answer_window("f_technical_settings_1D_angles_window", [&](QDialog&) {
            EXPECT_EQ(window.tbOptimizare->value(), c.shown);
            QTest::mouseClick(window.bbOk, Qt::LeftButton);
        });
        ASSERT_EQ(run_menu(window, parameters), mr_ok);
        EXPECT_EQ(parameters.parameters_1d.optimization_level, c.shown);
    }
    w1d window;
    t_technical_parameters_fractional parameters;
    // With 200 stored, Home moves the bar to its minimum and the thickness gets -1; Cancel closes
    // without the OK checks and stores neither, leaving 200 and the default zero thickness.
    parameters.parameters_1d.optimization_level = 200;
    t_dialog_script script;
    script.answer_window("f_technical_settings_1D_angles_window", [&](QDialog&) {
        window.tbOptimizare->setFocus();
        QTest::keyClick(window.tbOptimizare, Qt::Key_Home);
        type_into(window.eCutterThickness1D, "-1");  // refused if it were checked
        QTest::mouseClick(window.bbCancel, Qt::LeftButton);
    });
    EXPECT_EQ(run_menu(window, parameters), mr_cancel);
    EXPECT_EQ(parameters.parameters_1d.optimization_level, 200);
    EXPECT_TRUE(parameters.parameters_1d.cutter_thickness.is_zero());
}

TEST_F(technical_settings, the_general_window_stores_the_items_picked) {
    Tf_technical_settings_general_window window;
    t_technical_parameters_fractional parameters;  // 1/32, price per bar
    // A 1D value that the general window must leave as it is.
    parameters.parameters_1d.max_pieces_per_bar = 9;
    t_dialog_script script;
    script.answer_window("f_technical_settings_general_window", [&](QDialog&) {
        EXPECT_EQ(window.cbRoundFractionsTo->currentText(), "1/32");
        EXPECT_EQ(window.rgInventoryPrice->item_index(), 0);
        window.cbRoundFractionsTo->setFocus();
        // Two Up presses from "1/32" reach "1/8", which is stored as index 2, so the index counts
        // down the list from its top item.
        QTest::keyClick(window.cbRoundFractionsTo, Qt::Key_Up);
        QTest::keyClick(window.cbRoundFractionsTo, Qt::Key_Up);
        EXPECT_EQ(window.cbRoundFractionsTo->currentText(), "1/8");
        QTest::mouseClick(window.rgInventoryPrice->button(1), Qt::LeftButton);
        EXPECT_EQ(window.rgInventoryPrice->button(1)->text(), "Price per unit");
        QTest::mouseClick(window.bbOk, Qt::LeftButton);
    });
    ASSERT_EQ(run_menu(window, parameters), mr_ok);
    EXPECT_EQ(parameters.round_to_fractional_power_of_2_index, 2);
    EXPECT_EQ(parameters.price_per_what, 1);
    EXPECT_EQ(parameters.parameters_1d.max_pieces_per_bar, 9);

    // Values the window does not offer select nothing and stay through an OK without a pick.
    parameters.round_to_fractional_power_of_2_index = 5;
    parameters.price_per_what = 3;
    script.answer_window("f_technical_settings_general_window", [&](QDialog&) {
        EXPECT_EQ(window.cbRoundFractionsTo->currentIndex(), -1);
        EXPECT_EQ(window.rgInventoryPrice->item_index(), -1);
        QTest::mouseClick(window.bbOk, Qt::LeftButton);
    });
    ASSERT_EQ(run_menu(window, parameters), mr_ok);
    EXPECT_EQ(parameters.round_to_fractional_power_of_2_index, 5);
    EXPECT_EQ(parameters.price_per_what, 3);

    // Cancel and Escape store nothing.
    for (int way = 0; way < 2; ++way) {
        // Both picks are changed before leaving, so unchanged values after the run show that
        // Cancel (way 0) and Escape (way 1) store nothing.
        script.answer_window("f_technical_settings_general_window", [&](QDialog&) {
            QTest::mouseClick(window.rgInventoryPrice->button(0), Qt::LeftButton);
            window.cbRoundFractionsTo->setCurrentIndex(0);
            if (way == 0)
                QTest::mouseClick(window.bbCancel, Qt::LeftButton);
            else
                QTest::keyClick(&window, Qt::Key_Escape);
        });
        EXPECT_EQ(run_menu(window, parameters), mr_cancel);
        EXPECT_EQ(parameters.round_to_fractional_power_of_2_index, 5);
        EXPECT_EQ(parameters.price_per_what, 3);
    }
}

TEST_F(technical_settings, texts_of_the_language_fit) {
    // For each language the titles, labels and buttons must match that language's slots, every
    // label and radio item must be at least as wide as its size hint so no text is cut, and OK
    // must end inside the window.
    for (const char* language : {"English", "German", "Finnish"}) {
        SCOPED_TRACE(language);
        set_language(language);
        w1d window;
        window.set_parameters(t_technical_parameters_fractional());
        window.show();
        // The radio items made as the window shows take their room as the user's event loop runs.
        QApplication::processEvents();
        // The title joins two slots with " - ".
        EXPECT_EQ(window.windowTitle(), text_of(txt_technical_settings) + " - " + text_of(txt_linear));
        EXPECT_EQ(window.lGrosimeaTaieturii->text(), text_of(txt_cut_thickness));
        EXPECT_EQ(window.rgMinimize->button(0)->text(), text_of(txt_waste));
        EXPECT_EQ(window.rgMinimize->button(1)->text(), text_of(txt_price));
        EXPECT_EQ(window.l_space_between_pieces->text(), "Space between pieces");
        EXPECT_EQ(window.lOr->text(), "Or");
        EXPECT_EQ(window.bbCancel->text(), text_of(txt_cancel));
        EXPECT_EQ(window.rgMinimize->item_index(), 0) << "new texts keep the choice";
        for (QLabel* label : window.findChildren<QLabel*>())
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        for (QRadioButton* b : window.findChildren<QRadioButton*>())
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        EXPECT_LE(window.bbOk->geometry().bottom(), window.height());
        save_png(window, QStringLiteral("technical_settings_1d_") + language);

        Tf_technical_settings_general_window general;
        general.set_parameters(t_technical_parameters_fractional());
        general.show();
        QApplication::processEvents();
        EXPECT_EQ(general.windowTitle(), text_of(txt_technical_settings) + " - " + text_of(txt_general));
        // The group title joins the stock and price slots with one space.
        EXPECT_EQ(general.rgInventoryPrice->title(), text_of(txt_stock_caps) + " " + text_of(txt_price));
        EXPECT_EQ(general.rgInventoryPrice->item_index(), 0);
        EXPECT_EQ(general.lRoundAllFractionsTo->text(), text_of(txt_fractions_must_be_rounded));
        for (QRadioButton* b : general.findChildren<QRadioButton*>())
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        EXPECT_GE(general.lRoundAllFractionsTo->width(), general.lRoundAllFractionsTo->sizeHint().width());
        save_png(general, QStringLiteral("technical_settings_general_") + language);
    }
}

}  // namespace

/*
 * Tests the parts and stock adhesive-label settings windows by driving them with Qt test events
 * and a scripted modal dialog. A test builds a window and loads a t_adhesive_labels_settings
 * record with set_settings. It then checks the widgets, types or clicks, or shows the window modal
 * while a t_dialog_script answers it by object name, and finally reads the record back with
 * get_settings. The fixture sets English before and after each test, because one test switches
 * languages and the windows pick up their texts when shown. Preview tests give the paper and label
 * shapes fixed geometries so the expected pixel positions can be worked out by hand.
 */
#include "results/adhesive_labels_parts_settings_window.h"
#include "results/adhesive_labels_stock_settings_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "platform/dialog_script.h"
#include "platform/modal_window.h"
#include "platform/text_bridge.h"
#include "settings/adhesive_labels_settings.h"
#include "tests/support/png_output.h"
#include "tests/support/qt_printers.h"
#include "texts/languages.h"
#include "texts/text_slots.h"

namespace {

using t_window = Tf_adhesive_labels_settings_window;

// Returns either window through the shared base type, so table cases can run against both kinds;
// the parent lets the centring test place the window under a main window.
std::unique_ptr<t_window> make_window(bool stock, QWidget* parent = nullptr) {
    if (stock) return std::make_unique<Tf_adhesive_labels_stock_settings_window>(parent);
    return std::make_unique<Tf_adhesive_labels_parts_settings_window>(parent);
}

// Ends the editing as a user does, by leaving the edit with the keyboard.
void type_into(t_up_down* box, const QString& text) {
    // The up-down's own line edit receives the keys; selecting all first makes the typed text
    // replace the current value instead of being inserted into it.
    QLineEdit* edit = box->findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void finish_editing(t_up_down* box) {
    // Return in the edit ends the editing, after which the box holds either the typed number or
    // its last valid one.
    QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_Return);
}

// On the box itself: a check box as wide as its group takes clicks only on its box and text.
void click(QCheckBox* check) {
    // The point is in the check box's own coordinates, 8 pixels from its left edge and halfway
    // down; the empty braces mean no keyboard modifiers.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
}

class label_settings_window : public ::testing::Test {
protected:
    // Every test starts and ends in English, so a test that leaves German or Finnish set cannot
    // change the captions the others expect.
    void SetUp() override { set_language("English"); }
    void TearDown() override { set_language("English"); }
};

TEST_F(label_settings_window, loads_and_reads_back_the_record) {
    // A case loads a record into the window, checks the widgets straight away, presets a second
    // record, and checks that record after get_settings has filled it.
    struct t_case {
        const char* name;
        bool stock;
        std::function<void(t_adhesive_labels_settings&)> load;
        std::function<void(const t_window&)> shows;
        // The record get_settings fills starts as its own preset, so fields it leaves alone show.
        std::function<void(t_adhesive_labels_settings&)> preset;
        std::function<void(const t_adhesive_labels_settings&)> reads;
    };
    // A generic lambda that accepts any reference, used wherever a case has nothing to show or
    // nothing to preset.
    const auto nothing = [](auto&) {};
    const std::vector<t_case> cases = {
        {"a fractional margin is truncated", false,
         [](t_adhesive_labels_settings& s) { s.paper_top_margin_percent = 2.7; },
         [](const t_window& w) { EXPECT_EQ(w.udTop->text(), "2"); }, nothing,
         [](const t_adhesive_labels_settings& s) { EXPECT_EQ(s.paper_top_margin_percent, 2.0); }},
        {"columns beyond 5 are held at 5", false, [](t_adhesive_labels_settings& s) { s.num_cols = 7; },
         [](const t_window& w) { EXPECT_EQ(w.udColumns->text(), "5"); }, nothing,
         [](const t_adhesive_labels_settings& s) { EXPECT_EQ(s.num_cols, 5); }},
        {"rows below 1 and margins beyond 20 are held", false,
         [](t_adhesive_labels_settings& s) {
             // Each value lies outside its range: rows are held to at least 1, paper margins to
             // 0..20 and the label margin to at most 10, so 0, 35, -4 and 12 read back as 1, 20, 0
             // and 10.
             s.num_rows = 0;
             s.paper_bottom_margin_percent = 35;
             s.paper_right_margin_percent = -4;
             s.label_margin_percent = 12;
         },
         nothing, nothing,
         [](const t_adhesive_labels_settings& s) {
             EXPECT_EQ(s.num_rows, 1);
             EXPECT_EQ(s.paper_bottom_margin_percent, 20.0);
             EXPECT_EQ(s.paper_right_margin_percent, 0.0);
             EXPECT_EQ(s.label_margin_percent, 10.0);
         }},
        {"the parts window takes a label margin of 0", false,
         [](t_adhesive_labels_settings& s) { s.label_margin_percent = 0; }, nothing, nothing,
         [](const t_adhesive_labels_settings& s) { EXPECT_EQ(s.label_margin_percent, 0.0); }},
        {"the stock window's label margin is at least 1", true,
         [](t_adhesive_labels_settings& s) { s.label_margin_percent = 0; },
         [](const t_window& w) { EXPECT_EQ(w.udMarginsOfTheLabel->text(), "1"); }, nothing,
         [](const t_adhesive_labels_settings& s) { EXPECT_EQ(s.label_margin_percent, 1.0); }},
        {"the custom text is stored trimmed and previewed as typed", false,
         [](t_adhesive_labels_settings& s) { s.custom_text1 = my_w_string(u"  hello\t"); },
         [](const t_window& w) { EXPECT_EQ(w.lPreviewCustomMessage->text(), "  hello\t"); }, nothing,
         [](const t_adhesive_labels_settings& s) { EXPECT_EQ(to_qstring(s.custom_text1), "hello"); }},
        {"the count and the flags", false,
         [](t_adhesive_labels_settings& s) {
             // Only the company and date flags are cleared here; show_customer is never set, yet
             // it still reads back true.
             s.number_of_pieces = 14;
             s.show_company = s.show_date = false;
             s.show_custom_text1 = true;
         },
         [](const t_window& w) {
             EXPECT_EQ(w.lNr1D->text(), "14");
             EXPECT_FALSE(w.cbCompanyName->isChecked());
             EXPECT_TRUE(w.cbCustomMessage->isChecked());
         },
         nothing,
         [](const t_adhesive_labels_settings& s) {
             EXPECT_FALSE(s.show_company);
             EXPECT_FALSE(s.show_date);
             EXPECT_TRUE(s.show_custom_text1);
             EXPECT_TRUE(s.show_customer);
         }},
        {"the parts window leaves the edge bands and the run-time fields alone", false,
         [](t_adhesive_labels_settings& s) { s.number_of_pieces = 14; }, nothing,
         [](t_adhesive_labels_settings& s) {
             // Each preset value differs from what the window could hold; for example 3 pieces
             // against the 14 loaded, so reading back 3 shows get_settings left the field
             // untouched.
             s.show_edge_band = false;
             s.print_linear_items = true;
             s.print_rectangular_items = false;
             s.number_of_pieces = 3;
             s.print_all_parts = false;
             s.label_margin = 7;
         },
         [](const t_adhesive_labels_settings& s) {
             EXPECT_FALSE(s.show_edge_band);
             EXPECT_TRUE(s.print_linear_items);
             EXPECT_FALSE(s.print_rectangular_items);
             EXPECT_EQ(s.number_of_pieces, 3);
             EXPECT_FALSE(s.print_all_parts);
             EXPECT_EQ(s.label_margin, 7.0);
         }},
        {"the stock window leaves the customer and the date alone", true,
         [](t_adhesive_labels_settings& s) { s.show_customer = s.show_date = true; }, nothing,
         [](t_adhesive_labels_settings& s) {
             // Both flags were loaded as true, so reading back false means the stock window never
             // writes them.
             s.show_customer = s.show_date = false;
             s.print_linear_items = true;
             s.number_of_pieces = 3;
         },
         [](const t_adhesive_labels_settings& s) {
             EXPECT_FALSE(s.show_customer);
             EXPECT_FALSE(s.show_date);
             EXPECT_TRUE(s.print_linear_items);
             EXPECT_EQ(s.number_of_pieces, 3);
         }},
        {"the label font by name, size and style", false,
         [](t_adhesive_labels_settings& s) {
             // Bold is never set, and the case expects it to read back false.
             s.font.name = my_w_string("DejaVu Sans");
             s.font.size = 15;
             s.font.italic = true;
         },
         [](const t_window& w) {
             EXPECT_EQ(w.bbFont->font().family(), "DejaVu Sans");
             EXPECT_EQ(w.bbFont->font().pointSize(), 15);
         },
         nothing,
         [](const t_adhesive_labels_settings& s) {
             EXPECT_EQ(to_qstring(s.font.name), "DejaVu Sans");
             EXPECT_EQ(s.font.size, 15);
             EXPECT_TRUE(s.font.italic);
             EXPECT_FALSE(s.font.bold);
         }},
    };
    // Each case gets a fresh window, so no state carries over from the case before; SCOPED_TRACE
    // adds the case name to any failure.
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto w = make_window(c.stock);
        t_adhesive_labels_settings loaded;
        c.load(loaded);
        w->set_settings(loaded);
        c.shows(*w);
        t_adhesive_labels_settings read;
        c.preset(read);
        w->get_settings(read);
        c.reads(read);
    }
}

// The out-of-range rule applies to keyboard entry; the earlier table case showed that values
// passed in through set_settings are clamped instead.
TEST_F(label_settings_window, a_typed_number_out_of_range_keeps_the_last_valid_value) {
    Tf_adhesive_labels_parts_settings_window w;
    w.set_settings(t_adhesive_labels_settings());
    // Shown so the window is displayed while its boxes are edited, as a user would see it.
    w.show();
    struct t_case {
        t_up_down* box;
        const char* typed;
        int value;
    };
    // The cases run in order, and each starts from the value the one before it left. Rows stay 8
    // after "25" and "0" and then take 12. Columns stay 3 for "9" and for the non-number "x". The
    // top margin refuses 25 and takes 20.
    for (const t_case& c : std::vector<t_case>{{w.udRows, "25", 8},
                                               {w.udRows, "0", 8},
                                               {w.udRows, "12", 12},
                                               {w.udColumns, "9", 3},
                                               {w.udColumns, "x", 3},
                                               {w.udTop, "25", 1},
                                               {w.udTop, "20", 20}}) {
        SCOPED_TRACE(c.typed);
        const int before = c.box->value();
        type_into(c.box, c.typed);
        // Until the editing ends the value stays; what the edit says counts once it is valid.
        EXPECT_EQ(c.box->value(), before);
        finish_editing(c.box);
        EXPECT_EQ(c.box->value(), c.value);
        EXPECT_EQ(c.box->text(), QString::number(c.value));
    }
    // Read straight after typing, before the editing ended: a valid number counts.
    type_into(w.udRows, "5");
    t_adhesive_labels_settings s;
    w.get_settings(s);
    EXPECT_EQ(s.num_rows, 5);
    EXPECT_EQ(s.num_cols, 3);
    EXPECT_EQ(s.paper_top_margin_percent, 20.0);
    // Hidden again because the window is a local object of the test.
    w.hide();
}

TEST_F(label_settings_window, the_preview_follows_the_margins_and_the_flags) {
    // The custom text is loaded and switched on so its sample is shown in the preview.
    Tf_adhesive_labels_parts_settings_window w;
    t_adhesive_labels_settings s;
    s.show_custom_text1 = true;
    s.custom_text1 = my_w_string("Fragile");
    w.set_settings(s);
    w.show();

    // A paper shape 59 wide: margin 20 puts the left line 11.8 in, the right one 11.8 from the
    // right edge, each truncated.
    w.sPaper->setGeometry(10, 5, 59, 80);
    // The margin handlers are called directly with a percentage, so the line positions can be
    // checked for a known margin.
    w.udLeftChangingEx(20);
    w.udRightChangingEx(20);
    EXPECT_EQ(w.sLeft->x(), 10 + 11);
    EXPECT_EQ(w.sRight->x(), 10 + 47);
    EXPECT_EQ(w.sLeft->height(), 80);
    w.udTopChangingEx(10);
    w.udBottomChangingEx(10);
    // 10% of the 80-high paper is 8, so the top line sits at 5 + 8 and the bottom one at 5 + 80 -
    // 8.
    EXPECT_EQ(w.sTop->y(), 5 + 8);
    EXPECT_EQ(w.sBottom->y(), 5 + 72);
    // Each click of an up-down moves its line.
    w.udLeft->setValue(0);
    EXPECT_EQ(w.sLeft->x(), 10);
    QTest::keyClick(w.udLeft, Qt::Key_Up);
    EXPECT_EQ(w.udLeft->value(), 1);
    EXPECT_EQ(w.sLeft->x(), 10);  // 0.59 truncated
    QTest::keyClick(w.udLeft, Qt::Key_Up);
    EXPECT_EQ(w.sLeft->x(), 11);

    // A label shape 169 wide: margin 10 moves left samples 16 right of its edge, right samples 17
    // left of where they stand at 0; the custom message keeps its place.
    w.tsLabel->setGeometry(130, 0, 169, 100);
    // The handler is also called directly, so the samples are laid out for a margin of 0 whatever
    // the box held before.
    w.udMarginsOfTheLabel->setValue(0);
    w.udMarginsOfTheLabelChangingEx(0);
    const int date_at_0 = w.lPreviewDate->x();
    const int material_at_0 = w.lPreviewMaterialType->x();
    const int custom_at = w.lPreviewCustomMessage->x();
    // At margin 0 the date sample is right-aligned with the label shape's right edge (130 + 169)
    // minus its own width.
    EXPECT_EQ(date_at_0, 130 + 169 - w.lPreviewDate->width());
    w.udMarginsOfTheLabel->setValue(10);
    // 10% of 169 is 16.9; the left-hand samples expect x = 146, while the right-hand ones expect
    // to move 17 to the left.
    for (QLabel* left : {w.lPreviewCompanyName, w.lPreviewClient, w.lPreviewDemandLabel, w.lPreviewPieceSize})
        EXPECT_EQ(left->x(), 130 + 16) << left->text().toStdString();
    EXPECT_EQ(w.lPreviewDate->x(), date_at_0 - 17);
    EXPECT_EQ(w.lPreviewMaterialType->x(), material_at_0 - 17);
    EXPECT_EQ(w.lPreviewCustomMessage->x(), custom_at);

    // A click on a check box hides its sample where it stands; the others keep their places.
    const QRect client = w.lPreviewClient->geometry();
    const QRect label = w.lPreviewDemandLabel->geometry();
    click(w.cbClientName);
    EXPECT_FALSE(w.cbClientName->isChecked());
    EXPECT_TRUE(w.lPreviewClient->isHidden());
    EXPECT_EQ(w.lPreviewClient->geometry(), client);
    EXPECT_EQ(w.lPreviewDemandLabel->geometry(), label);
    // A second click checks the box again and shows the sample once more.
    click(w.cbClientName);
    EXPECT_FALSE(w.lPreviewClient->isHidden());

    // Every flag off: the label shape without a sample.
    for (QCheckBox* check : w.gbWhatToPrint->findChildren<QCheckBox*>())
        if (check->isChecked()) click(check);
    for (QLabel* sample :
         {w.lPreviewCompanyName, w.lPreviewClient, w.lPreviewDemandLabel, w.lPreviewPieceSize, w.lPreviewDate,
          w.lPreviewMaterialType, w.lPreviewCustomMessage})
        EXPECT_TRUE(sample->isHidden()) << sample->text().toStdString();
    // The label shape itself stays visible even with no samples.
    EXPECT_TRUE(w.tsLabel->isVisible());

    // The custom-message sample follows the edit as typed.
    w.eCustomMessage->clear();
    QTest::keyClicks(w.eCustomMessage, " Top side ");
    EXPECT_EQ(w.lPreviewCustomMessage->text(), " Top side ");
    w.hide();
}

// The font button opens a font dialog whose answers come from the script: one chosen font, then a
// cancel.
TEST_F(label_settings_window, the_font_dialog_sets_the_label_font) {
    Tf_adhesive_labels_parts_settings_window w;
    w.set_settings(t_adhesive_labels_settings());
    t_dialog_script script;
    QFont chosen("DejaVu Sans");
    chosen.setPointSize(17);
    chosen.setBold(true);
    chosen.setItalic(true);
    // Underline is set on the chosen font, but only the family and size appear in the button's
    // caption.
    chosen.setUnderline(true);
    // The handler runs while the window is shown modal and does all of the user's clicking. The
    // Print click at its end closes the window with mr_ok.
    script.answer_window("f_adhesive_labels_parts_settings_window", [&](QDialog&) {
        // This is the caption the default record's font gives the button.
        EXPECT_EQ(w.bbFont->text(), "Times New Roman, 12 ...");
        script.answer_font(chosen);
        QTest::mouseClick(w.bbFont, Qt::LeftButton);
        EXPECT_EQ(w.bbFont->text(), "DejaVu Sans, 17");
        EXPECT_EQ(w.bbFont->font().pointSize(), 17);
        // A cancelled dialog keeps the font chosen before it.
        script.cancel_font();
        QTest::mouseClick(w.bbFont, Qt::LeftButton);
        EXPECT_EQ(w.bbFont->text(), "DejaVu Sans, 17");
        QTest::mouseClick(w.btnPrint, Qt::LeftButton);
    });
    ASSERT_EQ(show_modal(w), mr_ok);
    // Three showings are recorded: the window and then two font dialogs. The second entry is the
    // first font dialog, opened from the default font.
    ASSERT_EQ(script.shown().size(), 3u);
    EXPECT_EQ(script.shown()[1].text, "Times New Roman") << "the dialog starts from the label font";
    t_adhesive_labels_settings s;
    w.get_settings(s);
    EXPECT_EQ(to_qstring(s.font.name), "DejaVu Sans");
    EXPECT_EQ(s.font.size, 17);
    EXPECT_TRUE(s.font.bold);
    EXPECT_TRUE(s.font.italic);
    // The record also takes a pixels-per-inch value, which must be positive.
    EXPECT_GT(s.font.pixels_per_inch, 0);
}

TEST_F(label_settings_window, print_is_the_default_and_escape_cancels) {
    using t_user = std::function<void(t_window&)>;
    // Escape in an up-down and the Cancel button end with mr_cancel. Return in the custom-message
    // edit and the Print button end with mr_ok, since Print is the default button.
    const std::vector<std::pair<t_user, t_modal_result>> cases = {
        {[](t_window& w) { QTest::keyClick(w.udRows, Qt::Key_Escape); }, mr_cancel},
        {[](t_window& w) { QTest::mouseClick(w.bbCancel, Qt::LeftButton); }, mr_cancel},
        {[](t_window& w) { QTest::keyClick(w.eCustomMessage, Qt::Key_Return); }, mr_ok},
        {[](t_window& w) { QTest::mouseClick(w.btnPrint, Qt::LeftButton); }, mr_ok},
    };
    for (bool stock : {false, true}) {
        for (const auto& [user, result] : cases) {
            SCOPED_TRACE(stock ? "stock" : "parts");
            // A new window is made for each run because each run ends its modal showing.
            const auto w = make_window(stock);
            EXPECT_TRUE(w->btnPrint->isDefault());
            const QString name = w->objectName();
            EXPECT_EQ(name, stock ? "f_adhesive_labels_stock_settings_window"
                                  : "f_adhesive_labels_parts_settings_window");
            t_dialog_script script;
            // The script recognises the window by object name, which the test checked just above.
            script.answer_window(name, [&](QDialog&) { user(*w); });
            EXPECT_EQ(show_modal(*w), result);
        }
    }
}

// The main window is shown at a known place, so its centre can be compared with the dialog's
// centre.
TEST_F(label_settings_window, opens_centred_on_the_main_window) {
    QWidget main_window;
    main_window.setGeometry(200, 150, 1400, 1000);
    main_window.show();
    for (bool stock : {false, true}) {
        const auto w = make_window(stock, &main_window);
        t_dialog_script script;
        script.answer_window(
            w->objectName(),
            [&](QDialog& d) {
                // The offset between the two frame centres may be at most 2 pixels in Manhattan
                // length; the message prints the offset and the dialog's size.
                const QPoint off = d.frameGeometry().center() - main_window.frameGeometry().center();
                EXPECT_LE(off.manhattanLength(), 2)
                    << off.x() << "," << off.y() << " " << d.width() << "x" << d.height();
            },
            mr_cancel);
        show_modal(*w);
    }
}

// The texts of the current language at every showing, in a short and in long languages; each
// caption fits its control.
TEST_F(label_settings_window, texts_in_every_language_fit) {
    // Built once, in English, as the program builds them at start-up.
    const std::unique_ptr<t_window> windows[] = {make_window(false), make_window(true)};
    // English is short, while German and Finnish are long languages; the windows are not rebuilt,
    // so they must fetch their texts at each showing.
    for (const char* language : {"English", "German", "Finnish"}) {
        set_language(language);
        for (bool stock : {false, true}) {
            SCOPED_TRACE(std::string(language) + (stock ? " stock" : " parts"));
            // A bool index of false selects the parts window and true the stock window, matching
            // the array's order.
            t_window* const w = windows[stock].get();
            t_adhesive_labels_settings s;
            s.number_of_pieces = 14;
            s.show_custom_text1 = true;
            s.custom_text1 = my_w_string("Fragile");
            w->set_settings(s);
            t_dialog_script script;
            script.answer_window(
                w->objectName(),
                [&](QDialog&) {
                    // The title is the adhesive-labels text, a dash, and the stock or pieces
                    // caption in capitals.
                    const QString caps = utf8_to_qstring(stock ? txt_stock_caps : txt_pieces_caps);
                    EXPECT_EQ(w->windowTitle(), utf8_to_qstring(txt_adhesive_labels) + "-" + caps);
                    EXPECT_EQ(w->gbStickerMargins->title(),
                              utf8_to_qstring(txt_margins_paper) + " [0%...20%]");
                    EXPECT_EQ(w->lMarginsOfTheLabel->text(), utf8_to_qstring(txt_margins_label) + " (%)");
                    EXPECT_EQ(w->l1DPieces->text(), utf8_to_qstring(txt_pieces) + ": 1D");
                    EXPECT_EQ(w->gbWhatToPrint->title(), utf8_to_qstring(txt_what_should_i_print));
                    EXPECT_EQ(w->lRows->text(), utf8_to_qstring(txt_rows));
                    EXPECT_EQ(w->cbPieceSize->text(), utf8_to_qstring(txt_piece_size));
                    EXPECT_EQ(w->lPreviewCompanyName->text(), utf8_to_qstring(txt_your_company));
                    EXPECT_EQ(w->lPreviewPieceSize->text(), "800");
                    // The custom-message check box's caption is a row of dots, one dot shorter in
                    // the stock window.
                    EXPECT_EQ(w->cbCustomMessage->text(), stock ? "............" : ".............");
                    const QList<QCheckBox*> checks = w->gbWhatToPrint->findChildren<QCheckBox*>();
                    // The stock window has 5 check boxes in the group and the parts window 7.
                    EXPECT_EQ(checks.size(), stock ? 5 : 7);
                    if (stock) {
                        auto& sw = static_cast<Tf_adhesive_labels_stock_settings_window&>(*w);
                        EXPECT_EQ(sw.lPreviewMaterial->text(), utf8_to_qstring(txt_material));
                        EXPECT_EQ(sw.cbInventoryLabel->text(), utf8_to_qstring(txt_label));
                    } else {
                        auto& pw = static_cast<Tf_adhesive_labels_parts_settings_window&>(*w);
                        EXPECT_EQ(pw.cbClientName->text(), utf8_to_qstring(txt_customer_name_hint));
                        EXPECT_EQ(pw.cbDate->text(), utf8_to_qstring(txt_current_date));
                        EXPECT_EQ(pw.lPreviewMaterialType->text(), "Material");
                        EXPECT_EQ(pw.lPreviewDate->text(), "23.10.2009");
                    }
                    // A control at least as wide as its size hint shows its whole caption in the
                    // current language.
                    for (QCheckBox* check : checks)
                        EXPECT_GE(check->width(), check->sizeHint().width()) << check->text().toStdString();
                    for (QLabel* label : w->findChildren<QLabel*>()) {
                        // Labels that share the label shape's parent are the preview samples. They
                        // are skipped here and checked against the shape below.
                        if (label->isVisible() && label->parentWidget() != w->tsLabel->parentWidget()) {
                            EXPECT_GE(label->width(), label->sizeHint().width())
                                << label->text().toStdString();
                        }
                    }
                    for (QPushButton* button : w->findChildren<QPushButton*>())
                        EXPECT_GE(button->width(), button->sizeHint().width())
                            << button->text().toStdString();
                    // The samples stay inside the label shape, the custom text aside.
                    for (QLabel* sample : {w->lPreviewCompanyName, w->lPreviewPieceSize})
                        EXPECT_TRUE(w->tsLabel->geometry().contains(sample->geometry()))
                            << sample->text().toStdString();
                    // One picture is saved per language and window kind, so the layout can be
                    // looked at.
                    save_png(*w,
                             QStringLiteral("adhesive_labels_") + (stock ? "stock_" : "parts_") + language);
                },
                mr_cancel);
            show_modal(*w);
        }
    }
}

}  // namespace

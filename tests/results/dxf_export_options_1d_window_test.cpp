/*
 * Tests the 1D DXF export options window on its own, then the export command that shows it, the
 * save dialog and any error message. Options go into the window through set_options and come out
 * through get_options. The window's text for the font height follows QLocale's process-wide
 * default. Modal steps are driven by a t_dialog_script: the test gives it an answer for the
 * options window, the file dialog and each expected message, then reads back what was shown. The
 * command tests each get a temporary folder with a results and an elsewhere subfolder, a save
 * dialog starting in results, and one 6000-long pattern.
 */
#include "results/dxf_export_options_1d_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "foundation/atomic_file.h"
#include "model/solution_fractional_1d.h"
#include "platform/dialog_script.h"
#include "platform/file_dialogs.h"
#include "platform/modal_window.h"
#include "platform/text_bridge.h"
#include "results/dxf_export_command.h"
#include "settings/dxf_export_options.h"
#include "tests/results/dxf_export_fixtures.h"
#include "tests/support/png_output.h"
#include "texts/languages.h"
#include "texts/text_slots.h"

namespace {

namespace fs = std::filesystem;

// The default QLocale and the language are global, so a test that switches to German must not
// leave it for the next test.
class dxf_options_window : public ::testing::Test {
protected:
    void SetUp() override { set_language("English"); }
    void TearDown() override {
        // Also resets the write fault, so a test that stops early while a fault is set cannot make
        // later saves fail.
        QLocale::setDefault(QLocale::system());
        set_language("English");
        set_write_fault_for_tests(t_write_fault::none);
    }
    // Makes the window format and parse the height with a decimal comma, as in "12,5".
    static void german() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
};

// Compares the nine flags, the unit, the height and the four layer names field by field; the
// height uses exact ==, so any rounding on the way through the window's text fails.
bool same_options(const t_dxf_export_options_1d& a, const t_dxf_export_options_1d& b) {
    return a.export_bar_info == b.export_bar_info && a.export_bar_contour == b.export_bar_contour &&
           a.export_parts_customer == b.export_parts_customer && a.export_parts_size == b.export_parts_size &&
           a.export_parts_label == b.export_parts_label && a.export_parts_angles == b.export_parts_angles &&
           a.export_parts_contour == b.export_parts_contour &&
           a.export_waste_contour == b.export_waste_contour && a.export_waste_size == b.export_waste_size &&
           a.measurement_unit == b.measurement_unit && a.font_height == b.font_height &&
           a.text_layer_name.equals(b.text_layer_name) && a.bar_layer_name.equals(b.bar_layer_name) &&
           a.parts_layer_name.equals(b.parts_layer_name) && a.waste_layer_name.equals(b.waste_layer_name);
}

TEST_F(dxf_options_window, options_go_in_and_come_back_as_they_were) {
    t_dxf_export_options_1d a;  // the defaults: 50, millimetres, layers "0"
    t_dxf_export_options_1d b;
    b.export_bar_info = b.export_bar_contour = b.export_parts_size = b.export_parts_contour = false;
    b.export_parts_customer = b.export_parts_label = b.export_parts_angles = true;
    b.export_waste_contour = b.export_waste_size = true;
    b.measurement_unit = 1;
    b.font_height = 12.5;
    b.text_layer_name = my_w_string("Texte");
    b.bar_layer_name = my_w_string("Stäbe");
    b.parts_layer_name = my_w_string("P");
    b.waste_layer_name = my_w_string("W 2");
    // A new window for each set, so nothing is carried over from the previous set_options.
    for (const t_dxf_export_options_1d* o : {&a, &b}) {
        Tf_export_dxf_options_1d_window window;
        window.set_options(*o);
        t_dxf_export_options_1d back;
        // back starts out different from o in a flag, the height and the unit, so any of these
        // that get_options leaves unset shows up as a mismatch.
        back.export_bar_info = !o->export_bar_info;
        back.font_height = -7;
        back.measurement_unit = 6;
        window.get_options(back);
        EXPECT_TRUE(same_options(back, *o));
    }
    Tf_export_dxf_options_1d_window window;
    window.set_options(a);
    EXPECT_EQ(window.e_font_height->text(), "50");
    EXPECT_EQ(window.cb_measurement_unit->currentText(), "Millimeters");

    // In the user's format: a German user sees and types a decimal comma.
    german();
    // The same window after the locale change: set_options formats with the locale current at that
    // call, and get_options parses the comma back to exactly 12.5.
    window.set_options(b);
    EXPECT_EQ(window.e_font_height->text(), "12,5");
    t_dxf_export_options_1d back;
    window.get_options(back);
    EXPECT_EQ(back.font_height, 12.5);
}

// Each layer name loses its outer blanks and keeps its inner ones, as in " a b " to "a b"; a name
// that is empty or only blanks becomes "0".
TEST_F(dxf_options_window, layer_names_are_trimmed_and_never_empty) {
    Tf_export_dxf_options_1d_window window;
    window.set_options(t_dxf_export_options_1d());
    window.e_Text->setText("  L1 ");
    window.e_sheet->setText("   ");
    window.e_parts->setText("");
    window.e_waste->setText(" a b ");
    t_dxf_export_options_1d o;
    window.get_options(o);
    EXPECT_TRUE(o.text_layer_name.equals_utf8("L1"));
    EXPECT_TRUE(o.bar_layer_name.equals_utf8("0"));
    EXPECT_TRUE(o.parts_layer_name.equals_utf8("0"));
    EXPECT_TRUE(o.waste_layer_name.equals_utf8("a b"));
}

// Typed keys pass only digits, while text put in by set_options, with its comma, is left as it is.
TEST_F(dxf_options_window, the_height_field_takes_only_digits_from_the_keyboard) {
    german();
    Tf_export_dxf_options_1d_window window;
    t_dxf_export_options_1d o;
    o.font_height = 12.5;
    window.set_options(o);
    window.show();
    EXPECT_EQ(window.e_font_height->text(), "12,5") << "what the program puts there still shows";
    window.e_font_height->clear();
    // Of "1a2b.,- 3x" only 1, 2 and 3 get through, so the comma, the point and the minus cannot be
    // typed here.
    QTest::keyClicks(window.e_font_height, "1a2b.,- 3x");
    EXPECT_EQ(window.e_font_height->text(), "123");
    // Backspace takes the 3 off "123", Left puts the cursor between 1 and 2, and 5 goes in there:
    // "152".
    QTest::keyClick(window.e_font_height, Qt::Key_Backspace);
    QTest::keyClick(window.e_font_height, Qt::Key_Left);
    QTest::keyClick(window.e_font_height, Qt::Key_5);
    EXPECT_EQ(window.e_font_height->text(), "152");
}

// What OK does with the height typed, in the user's format; a refusal leaves the window open with
// the focus on the field, and Cancel, Escape and the close button still close it.
TEST_F(dxf_options_window, ok_checks_the_height) {
    // One height typed into the field: the text, whether the German locale applies, the refusal
    // message expected (null when accepted) and the height get_options must then return.
    struct t_case {
        const char* text;
        bool german;
        const char* message;  // null: accepted
        double read;
    } cases[] = {
        {"0", false, nullptr, 0.0},
        {"  7.5 ", false, nullptr, 7.5},
        {"7,5", true, nullptr, 7.5},
        {"-1", false, txt_value_positive, 0},
        // What a drawing holds: up to a million, and nothing that would overflow it.
        {"1000000", false, nullptr, 1000000.0},
        {"1000000,5", true, txt_number_too_big_short, 0},
        {"1e308", false, txt_number_too_big_short, 0},
        {"abc", false, txt_real_number_required, 0},
        {"", false, txt_real_number_required, 0},
        {"inf", false, txt_real_number_required, 0},
        {"nan", false, txt_real_number_required, 0},
        // No thousands separators: not 1250.
        {"1.250", true, txt_real_number_required, 0},
        {"-abc", false, txt_real_number_required, 0},
    };
    // Counts refused cases only, so the nine refusals close the window by the Cancel button,
    // Escape and close() three times each.
    int closing_way = 0;
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.text);
        QLocale::setDefault(c.german ? QLocale(QLocale::German, QLocale::Germany)
                                     : QLocale(QLocale::English, QLocale::UnitedStates));
        Tf_export_dxf_options_1d_window window;
        window.set_options(t_dxf_export_options_1d());
        t_dialog_script script;
        // Runs while the window is shown modally; the answer to a refusal is registered before the
        // click that raises it.
        script.answer_window("f_export_dxf_options_1d_window", [&](QDialog&) {
            window.e_font_height->setText(c.text);
            if (c.message) script.answer_message(mr_ok, utf8_to_qstring(c.message));
            QTest::mouseClick(window.bbOK, Qt::LeftButton);
            if (!c.message) return;
            EXPECT_TRUE(window.isVisible()) << "a refused height keeps the window open";
            EXPECT_EQ(window.focusWidget(), window.e_font_height);
            // A second refusal, then one of the ways out, each of which closes.
            script.answer_message(mr_ok, utf8_to_qstring(c.message));
            // The second refusal goes straight through the OK handler instead of a mouse click and
            // must give the same message again.
            window.bbOKClick();
            switch (closing_way++ % 3) {
                case 0:
                    QTest::mouseClick(window.bb_cancel, Qt::LeftButton);
                    break;
                case 1:
                    QTest::keyClick(&window, Qt::Key_Escape);
                    break;
                default:
                    window.close();
            }
            EXPECT_FALSE(window.isVisible());
        });
        // Every way out after a refusal counts as a cancel, so only an accepted height ends with
        // mr_ok.
        EXPECT_EQ(show_modal(window), c.message ? mr_cancel : mr_ok);
        // One message for each of the two OK attempts on a refused height, and none on an accepted
        // one.
        EXPECT_EQ(script.message_texts().size(), c.message ? 2 : 0);
        if (!c.message) {
            t_dxf_export_options_1d o;
            window.get_options(o);
            EXPECT_EQ(o.font_height, c.read);
        }
        // Back to the system locale before the next case builds its window.
        QLocale::setDefault(QLocale::system());
    }
}

// For each language the window is shown and checked: the title and captions come from the text
// slots, and the waste layer's label stays English.
TEST_F(dxf_options_window, texts_of_the_language_fit) {
    for (const char* language : {"English", "German", "Finnish"}) {
        SCOPED_TRACE(language);
        set_language(language);
        Tf_export_dxf_options_1d_window window;
        window.set_options(t_dxf_export_options_1d());
        window.show();
        EXPECT_EQ(window.windowTitle(), "DXF - " + utf8_to_qstring(txt_export_options) + " -1D");
        EXPECT_EQ(window.cb_export_parts_label->text(), utf8_to_qstring(txt_labels));
        EXPECT_EQ(window.l_parts->text(), utf8_to_qstring(txt_pieces_caps));
        EXPECT_EQ(window.l_waste->text(), "Waste") << "the waste layer's label stays English";
        EXPECT_EQ(window.gb_waste->title(), utf8_to_qstring(txt_waste));
        // Each check box and label must be at least as wide as its size hint, so no translation is
        // cut off.
        for (QCheckBox* box : window.findChildren<QCheckBox*>())
            EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
        for (QLabel* label : window.findChildren<QLabel*>())
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_LE(window.bbOK->geometry().bottom(), window.height()) << "the window ends with its buttons";
        // Saves a picture of the window for each language.
        save_png(window, QStringLiteral("dxf_export_options_") + language);
    }
}

// The main window's command, without a main window.
class dxf_export_command : public dxf_options_window {
protected:
    // The folder name holds the process id, so test processes running at once do not share files;
    // TearDown deletes it.
    void SetUp() override {
        dxf_options_window::SetUp();
        dir = fs::temp_directory_path() / ("dxf_command_" + std::to_string(::getpid()));
        fs::create_directories(dir / "results");
        fs::create_directories(dir / "elsewhere");
        // The save dialog starts in results; tests check afterwards whether initial_dir moved.
        setup_dxf_save_dialog(dialog, QString::fromStdString((dir / "results").string()));
        patterns.add_bar(make_pattern(6000, 40, 3, "A", {{1200}, {2000}}, 2800));
    }
    void TearDown() override {
        fs::remove_all(dir);
        dxf_options_window::TearDown();
    }
    fs::path dir;
    t_file_dialog dialog;
    t_list_of_bars patterns;
    t_dxf_export_options_1d options;
    // A member, so that the script's callbacks can reach the same window the command shows.
    Tf_export_dxf_options_1d_window window;
};

// Cancel on the options window ends the command: the file dialog never shows, and the box ticked
// before cancelling is not copied into options.
TEST_F(dxf_export_command, options_cancelled_asks_for_no_file) {
    t_dialog_script script;
    script.answer_window("f_export_dxf_options_1d_window", [&](QDialog&) {
        window.cb_export_angles->setChecked(true);
        QTest::mouseClick(window.bb_cancel, Qt::LeftButton);
    });
    export_results_to_dxf(window, options, dialog, patterns, nullptr);
    EXPECT_EQ(script.shown().size(), 1u);
    EXPECT_FALSE(options.export_parts_angles);
}

// OK copies the window's choices into options before the file dialog, so they stay even when that
// dialog is cancelled and nothing is written.
TEST_F(dxf_export_command, the_options_chosen_stay_when_the_file_dialog_is_cancelled) {
    t_dialog_script script;
    script
        .answer_window("f_export_dxf_options_1d_window",
                       [&](QDialog&) {
                           window.cb_export_angles->setChecked(true);
                           QTest::mouseClick(window.bbOK, Qt::LeftButton);
                       })
        .cancel_file();
    export_results_to_dxf(window, options, dialog, patterns, nullptr);
    EXPECT_TRUE(options.export_parts_angles);
    ASSERT_EQ(script.shown().size(), 2u);
    // The second thing shown is the save dialog, with the DXF filter; the name it proposes starts
    // with "Results_SN1D_".
    EXPECT_EQ(script.shown()[1].text, "DXF|*.dxf");
    EXPECT_TRUE(dialog.file_name.startsWith("Results_SN1D_")) << dialog.file_name.toStdString();
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "results"), fs::directory_iterator()), 0);
}

// A save made elsewhere moves initial_dir to that folder; a failed save leaves initial_dir alone
// and reports the path.
TEST_F(dxf_export_command, a_written_drawing_moves_the_starting_folder_and_a_failed_one_says_where) {
    const QString path = QString::fromStdString((dir / "elsewhere" / "patterns.dxf").string());
    {
        t_dialog_script script;
        script.answer_window("f_export_dxf_options_1d_window", mr_ok).answer_file(path);
        export_results_to_dxf(window, options, dialog, patterns, nullptr);
        EXPECT_TRUE(fs::exists(dir / "elsewhere" / "patterns.dxf"));
        EXPECT_EQ(dialog.initial_dir, QString::fromStdString((dir / "elsewhere").string()));
    }
    // Back to the starting folder, so the second half shows that a failed save does not move it.
    setup_dxf_save_dialog(dialog, QString::fromStdString((dir / "results").string()));
    const QString failing = QString::fromStdString((dir / "results" / "full disk.dxf").string());
    t_dialog_script script;
    script.answer_window("f_export_dxf_options_1d_window", mr_ok)
        .answer_file(failing)
        .answer_message(mr_ok, utf8_to_qstring(txt_cannot_save_file) + " : " + failing);
    // The fault hits the write, and the check after the call finds no file of that name, not even
    // part of one.
    set_write_fault_for_tests(t_write_fault::on_write);
    export_results_to_dxf(window, options, dialog, patterns, nullptr);
    set_write_fault_for_tests(t_write_fault::none);
    EXPECT_EQ(dialog.initial_dir, QString::fromStdString((dir / "results").string()));
    EXPECT_FALSE(fs::exists(dir / "results" / "full disk.dxf"));
}

// Bars near the largest number (a project file can hold them) would put "inf" into the drawing:
// the user is told, and no file is made.
TEST_F(dxf_export_command, a_drawing_beyond_the_largest_number_is_refused_and_nothing_is_written) {
    // Two patterns whose width is 1e308.
    t_list_of_bars huge;
    huge.add_bar(make_pattern(6000, 1e308, 1, "", {{1200}}, 0));
    huge.add_bar(make_pattern(6000, 1e308, 1, "", {{1200}}, 0));
    const QString path = QString::fromStdString((dir / "results" / "huge.dxf").string());
    t_dialog_script script;
    // The refusal names the path and, on a second line, the too-big text; there must be exactly
    // one message and nothing in results.
    script.answer_window("f_export_dxf_options_1d_window", mr_ok)
        .answer_file(path)
        .answer_message(mr_ok, utf8_to_qstring(txt_cannot_save_file) + " : " + path + "\n" +
                                   utf8_to_qstring(txt_number_too_big_short));
    export_results_to_dxf(window, options, dialog, huge, nullptr);
    EXPECT_EQ(script.message_texts().size(), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "results"), fs::directory_iterator()), 0);
    EXPECT_EQ(dialog.initial_dir, QString::fromStdString((dir / "results").string()));
}

}  // namespace

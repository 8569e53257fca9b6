/*
 * Tests the dialog script that stands in for the user: a t_dialog_script queues answers for
 * message boxes, file, folder, font and print dialogs and modal windows, each dialog the program
 * opens takes the next step in order, and each dialog shown is recorded as the program set it up.
 * Dialogs with no step, of another kind, name or text, or given an answer their buttons do not
 * offer, raise nonfatal gtest failures and are refused instead of waiting for a user. Steps left
 * over fail when the script is destroyed, and a script made inside another takes over until it
 * ends.
 */
#include "platform/dialog_script.h"
#include "platform/file_dialogs.h"
#include "platform/font_dialog.h"
#include "platform/message_dialogs.h"
#include "platform/modal_window.h"
#include "platform/print_dialog.h"
#include "platform/web_link.h"
#include "tests/support/qt_printers.h"

#include <QCheckBox>
#include <QDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A small modal window as the program's windows are made: OK and Cancel end it, and a button of
// its own ends it with a code of its own.
class t_sample_window final : public QDialog {
public:
    // The object name is what answer_window steps match a window by.
    t_sample_window() {
        setObjectName("Tf_sample_window");
        ok.setParent(this);
        restore.setParent(this);
        check.setParent(this);
        connect(&ok, &QPushButton::clicked, this, [this] {
            // Refuses to close until the box is checked, as windows that check their input do.
            if (check.isChecked()) done(mr_ok);
        });
        connect(&restore, &QPushButton::clicked, this, [this] { done(100); });
    }
    // The caption is set only as the window shows, so the script's record of it proves the title
    // is read after the show event; shows counts how often the window really appeared.
    void showEvent(QShowEvent* e) override {
        setWindowTitle("Sample");
        ++shows;
        QDialog::showEvent(e);
    }
    QPushButton ok, restore;
    QCheckBox check;
    int shows = 0;
};

TEST(dialog_script, a_dialog_in_a_test_without_a_script_fails_instead_of_waiting) {
    // With no script at all, show_error fails the test with its caption and text rather than
    // blocking on a real message box.
    EXPECT_NONFATAL_FAILURE(show_error("Cannot save the file"),
                            "unexpected message \"Error\": Cannot save the file");
}

TEST(dialog_script, an_unexpected_dialog_fails_the_test_and_is_refused) {
    t_dialog_script script;
    t_modal_result answer = mr_none;
    // A refused message box answers mr_cancel here and mr_no for a yes/no box, and a refused file
    // dialog returns false without touching file_name.
    EXPECT_NONFATAL_FAILURE(answer = message_box("Save the changes?", "Info", 35), "unexpected message");
    EXPECT_EQ(answer, mr_cancel);
    EXPECT_NONFATAL_FAILURE(answer = message_box("Delete?", "Info", mb_yes_no), "Delete?");
    EXPECT_EQ(answer, mr_no);

    t_file_dialog open;
    open.file_name = "kept.xml";
    bool accepted = true;
    EXPECT_NONFATAL_FAILURE(accepted = open.execute(), "unexpected file dialog");
    EXPECT_FALSE(accepted);
    EXPECT_EQ(open.file_name, "kept.xml");
    EXPECT_EQ(script.shown().size(), 3u) << "unexpected dialogs are recorded too";
}

TEST(dialog_script, a_file_dialog_is_recorded_as_the_program_set_it_up) {
    t_dialog_script script;
    // Steps are taken in order: the save dialog gets the file and the open dialog that follows is
    // cancelled; the answer's 2 does not overwrite the recorded filter_index.
    script.answer_file("/tmp/chosen/stock.csv", 2).cancel_file();

    t_file_dialog save;
    save.kind = t_file_dialog_kind::save;
    save.title = "Export";
    save.filter = "Excel (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv";
    save.filter_index = 1;
    save.default_ext = "xlsx";
    save.initial_dir = "/home/user/Velmora/Sarnel 1D/";
    save.file_name = "stock 2024";
    save.overwrite_prompt = true;
    ASSERT_TRUE(save.execute());
    EXPECT_EQ(save.file_name, "/tmp/chosen/stock.csv");

    t_file_dialog open;
    open.initial_dir = "/data";
    EXPECT_FALSE(open.execute());

    ASSERT_EQ(script.shown().size(), 2u);
    // The record keeps the setup as it was before the answer: its file_name is the proposed name
    // while save.file_name now holds the chosen one.
    const t_file_dialog& s = script.shown()[0].file;
    EXPECT_EQ(s.kind, t_file_dialog_kind::save);
    EXPECT_EQ(script.shown()[0].title, "Export");
    EXPECT_EQ(s.filter, save.filter);
    EXPECT_EQ(s.filter_index, 1) << "the index it started on, not the one chosen";
    EXPECT_EQ(s.default_ext, "xlsx");
    EXPECT_EQ(s.initial_dir, "/home/user/Velmora/Sarnel 1D/");
    EXPECT_EQ(s.file_name, "stock 2024") << "the proposed name, not the answer";
    EXPECT_TRUE(s.overwrite_prompt);
    const t_file_dialog& o = script.shown()[1].file;
    EXPECT_EQ(o.kind, t_file_dialog_kind::open);
    EXPECT_EQ(o.initial_dir, "/data");
    EXPECT_EQ(o.file_name, "");
    EXPECT_FALSE(o.overwrite_prompt);
}

TEST(dialog_script, a_dialog_of_another_kind_than_scripted_fails) {
    t_dialog_script script;
    script.answer_file("/tmp/a.xml");
    // A mismatched dialog fails without taking the step, which stays for the next file dialog.
    EXPECT_NONFATAL_FAILURE(show_error("boom"), "expects a file dialog");
    // The file step is still there for the dialog it was meant for.
    t_file_dialog open;
    EXPECT_TRUE(open.execute());
    EXPECT_EQ(open.file_name, "/tmp/a.xml");
}

TEST(dialog_script, an_answer_the_buttons_do_not_offer_fails) {
    t_dialog_script script;
    script.answer_message(mr_cancel);
    t_modal_result answer = mr_none;
    // mr_cancel is not among yes/no buttons, so the step fails and the box gets the same mr_no as
    // a refused one.
    EXPECT_NONFATAL_FAILURE(answer = message_box("Delete?", "Info", mb_yes_no), "not a button");
    EXPECT_EQ(answer, mr_no);
}

TEST(dialog_script, a_message_with_other_text_than_expected_fails) {
    t_dialog_script script;
    script.answer_message(mr_ok, "Cannot save the file");
    // A step with a text accepts only a message that says that text.
    EXPECT_NONFATAL_FAILURE(show_error("Cannot read the web-page!"), "does not say");
}

TEST(dialog_script, dialogs_that_never_came_fail_when_the_script_ends) {
    // The check runs when the script is destroyed, so the failure is expected from the block that
    // holds its whole life.
    EXPECT_NONFATAL_FAILURE(
        {
            t_dialog_script script;
            script.answer_folder("/tmp");
        },
        "folder dialog that never came");
}

TEST(dialog_script, scripts_nest_and_restore_the_one_before) {
    t_dialog_script outer;
    outer.answer_message(mr_ok);
    {
        t_dialog_script inner;
        inner.answer_message(mr_yes);
        // While inner lives it answers the dialogs; its end restores outer, whose record holds
        // only the dialog it answered.
        EXPECT_EQ(message_box("inner", "", mb_yes_no), mr_yes);
    }
    EXPECT_EQ(message_box("outer", "", mb_ok), mr_ok);
    EXPECT_EQ(outer.message_texts(), QStringList{"outer"});
}

TEST(dialog_script, a_modal_window_is_shown_and_ends_as_its_action_leaves_it) {
    t_sample_window window;
    t_dialog_script script;
    // A window step's action runs once the window is shown; show_modal returns whatever code the
    // window ended with, here mr_ok since the box is checked first.
    script.answer_window("Tf_sample_window", [](QDialog& w) {
        auto& s = static_cast<t_sample_window&>(w);
        s.check.setChecked(true);
        s.ok.click();
    });
    script.answer_window("Tf_sample_window",
                         [](QDialog& w) { static_cast<t_sample_window&>(w).restore.click(); });
    script.answer_window("Tf_sample_window", mr_cancel);  // closed from its title bar
    // Escape and close() both end the window with mr_cancel, as the checks below expect.
    script.answer_window("Tf_sample_window", [](QDialog& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    script.answer_window("Tf_sample_window", [](QDialog& w) { w.close(); });

    EXPECT_EQ(show_modal(window), mr_ok);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(show_modal(window), 100);
    EXPECT_EQ(show_modal(window), mr_cancel);
    EXPECT_EQ(show_modal(window), mr_cancel) << "Escape";
    EXPECT_EQ(show_modal(window), mr_cancel) << "its close button";
    // Each of the five steps really showed the window; the record's text holds its object name and
    // its title the caption set on showing.
    EXPECT_EQ(window.shows, 5);
    ASSERT_EQ(script.shown().size(), 5u);
    EXPECT_EQ(script.shown()[0].title, "Sample") << "the caption as the window showed it";
    EXPECT_EQ(script.shown()[0].text, "Tf_sample_window");
}

TEST(dialog_script, a_modal_window_left_open_fails) {
    t_sample_window window;
    t_dialog_script script;
    // OK with the box unchecked: the window refuses to close.
    script.answer_window("Tf_sample_window", [](QDialog& w) { static_cast<t_sample_window&>(w).ok.click(); });
    t_modal_result result = mr_ok;
    // An action that leaves the window open fails the step; show_modal then returns mr_none and
    // the window is hidden anyway.
    EXPECT_NONFATAL_FAILURE(result = show_modal(window), "stayed open");
    EXPECT_EQ(result, mr_none);
    EXPECT_FALSE(window.isVisible());
}

TEST(dialog_script, a_window_of_another_name_fails) {
    t_sample_window window;
    t_dialog_script script;
    script.answer_window("Tf_other_window", mr_ok);
    t_modal_result result = mr_ok;
    // A step for another name refuses the window before it shows: the result is mr_cancel and
    // shows stays 0.
    EXPECT_NONFATAL_FAILURE(result = show_modal(window), "expects the window Tf_other_window");
    EXPECT_EQ(result, mr_cancel);
    EXPECT_EQ(window.shows, 0);
}

TEST(dialog_script, dialogs_inside_a_modal_window_take_the_next_steps) {
    t_sample_window window;
    t_dialog_script script;
    script
        .answer_window("Tf_sample_window",
                       [](QDialog& w) {
                           // The message box opened by the window's action takes the next step,
                           // answered mr_yes, so both steps are used up.
                           if (message_box("Really?", "", mb_yes_no) == mr_yes) w.done(mr_ok);
                       })
        .answer_message(mr_yes);
    EXPECT_EQ(show_modal(window), mr_ok);
    EXPECT_EQ(script.steps_left(), 0u);
}

TEST(dialog_script, folder_font_print_and_web_address) {
    t_dialog_script script;
    script.answer_folder("/tmp/work").cancel_folder();
    QFont chosen("Times New Roman", 14);
    chosen.setBold(true);
    script.answer_font(chosen).cancel_font();
    // Each answer step is paired with a cancel step for the second call of the same dialog.
    script.answer_print_to_pdf("/tmp/out.pdf").cancel_print();

    QString folder = "/start";
    EXPECT_TRUE(select_folder("Working folder", folder));
    EXPECT_EQ(folder, "/tmp/work");
    EXPECT_FALSE(select_folder("Working folder", folder));
    EXPECT_EQ(folder, "/tmp/work") << "cancel keeps the folder";

    QFont font("Arial", 10);
    EXPECT_TRUE(choose_font(font));
    EXPECT_EQ(font.family(), "Times New Roman");
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(choose_font(font));
    EXPECT_EQ(font.pointSize(), 14) << "cancel keeps the font";

    t_print_dialog print;
    print.range = t_print_range::selection;
    // The print step answers with a printer writing PDF to the scripted file, keeping the range
    // the dialog was set to; the cancelled print returns no printer.
    std::unique_ptr<QPrinter> printer = print.execute();
    ASSERT_TRUE(printer);
    EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer->outputFileName(), "/tmp/out.pdf");
    EXPECT_EQ(printer->printRange(), QPrinter::Selection);
    EXPECT_FALSE(print.execute());

    // open_url has no step of its own yet is answered true and recorded as a url entry with its
    // address, while all six scripted steps are used up.
    EXPECT_TRUE(open_url("https://example.org/help/"));
    EXPECT_EQ(script.steps_left(), 0u);
    ASSERT_FALSE(script.shown().empty());
    EXPECT_EQ(script.shown().back().kind, t_dialog_kind::url);
    EXPECT_EQ(script.shown().back().text, "https://example.org/help/");
}

}  // namespace

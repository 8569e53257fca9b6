/*
 * Checks how message-box flag words map to a message kind and a button set. It also checks that
 * message_box, show_message and the show_error, show_warning and show_information helpers go
 * through a t_dialog_script. The script hands out its queued answers in the order they were queued
 * and records each dialog's kind, title and text. steps_left shows how many queued answers are
 * still untaken.
 */
#include "platform/message_dialogs.h"
#include "platform/dialog_script.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: the flag word passed in, and the kind and buttons it must yield.
struct t_flags_case {
    int32_t flags;
    t_message_kind kind;
    t_message_buttons buttons;
};

// The flag combinations the windows pass, and what each must show.
TEST(message_dialogs, flags_choose_icon_and_buttons) {
    // A flag word of 0 gives a plain box with OK. A button value outside the known sets, combined
    // with the question icon, still gives a confirmation but falls back to a single OK.
    const t_flags_case cases[] = {
        {mb_yes_no_cancel | mb_icon_question, t_message_kind::confirmation, t_message_buttons::yes_no_cancel},
        {mb_ok | mb_icon_error, t_message_kind::error, t_message_buttons::ok},
        {mb_yes_no | mb_icon_warning, t_message_kind::warning, t_message_buttons::yes_no},
        {mb_ok_cancel | mb_icon_information, t_message_kind::information, t_message_buttons::ok_cancel},
        {0, t_message_kind::plain, t_message_buttons::ok},
        {0x2 | mb_icon_question, t_message_kind::confirmation,
         t_message_buttons::ok},  // a set the windows never use
    };
    for (const t_flags_case& c : cases) {
        t_message_request r = message_box_request("text", "Info", c.flags);
        EXPECT_EQ(r.kind, c.kind) << c.flags;
        EXPECT_EQ(r.buttons, c.buttons) << c.flags;
        EXPECT_EQ(r.title, "Info");
        EXPECT_EQ(r.text, "text");
    }
    // Pins the value 35 that message_box is called with in the next test, so those calls stand for
    // yes, no and cancel with the question icon.
    EXPECT_EQ(35, mb_yes_no_cancel | mb_icon_question);
}

TEST(message_dialogs, yes_no_cancel_returns_each_scripted_answer) {
    for (t_modal_result answer : {mr_yes, mr_no, mr_cancel}) {
        t_dialog_script script;
        script.answer_message(answer);
        EXPECT_EQ(message_box("The parts have been changed!", "Info", 35), answer);

        script.answer_message(answer);
        EXPECT_EQ(show_message(t_message_kind::confirmation, "Save?", t_message_buttons::yes_no_cancel),
                  answer);
        // Each call took one queued answer, so none is left over for the next round of the loop.
        EXPECT_EQ(script.steps_left(), 0u);
    }
}

TEST(message_dialogs, every_text_shown_is_recorded_with_its_caption) {
    t_dialog_script script;
    script.answer_message(mr_ok).answer_message(mr_ok).answer_message(mr_ok).answer_message(mr_no);
    show_error(QString::fromUtf8("Cannot save the file: /tmp/ä.xml"));
    show_warning("Not all pieces have been optimized.");
    show_information("Done");
    message_box("Restore the defaults?", "Sarnel 1D", mb_yes_no | mb_icon_question);

    // Four dialogs are recorded in call order. The helpers supply the titles Error, Warning and
    // Information, while message_box keeps the caller's title.
    ASSERT_EQ(script.shown().size(), 4u);
    EXPECT_EQ(script.shown()[0].message_kind, t_message_kind::error);
    EXPECT_EQ(script.shown()[0].title, "Error");
    EXPECT_EQ(script.shown()[1].title, "Warning");
    EXPECT_EQ(script.shown()[2].title, "Information");
    EXPECT_EQ(script.shown()[3].title, "Sarnel 1D");
    EXPECT_EQ(script.shown()[3].message_kind, t_message_kind::confirmation);
    // message_texts lists the texts in the order shown, with the non-ASCII character kept as
    // given.
    EXPECT_EQ(script.message_texts(),
              QStringList({QString::fromUtf8("Cannot save the file: /tmp/ä.xml"),
                           "Not all pieces have been optimized.", "Done", "Restore the defaults?"}));
}

}  // namespace

// The project information window and the section choice of a partial export: which sections are
// offered and how Results ties the others to it, the comment as the program keeps it, Cancel, and
// pictures of both in a short and two long languages.

#include "windows/project_windows.h"

#include "foundation/my_w_string.h"
#include "platform/dialog_script.h"
#include "platform/modal_window.h"
#include "platform/text_bridge.h"
#include "tests/support/png_output.h"
#include "texts/languages.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test starts in English and leaves English behind, so the language switches in the pictures
// test reach no other test.
class project_windows : public ::testing::Test {
protected:
    void SetUp() override { set_language("English"); }
    void TearDown() override { set_language("English"); }

    // The project record both windows are built on; the tests change its project_name and comments
    // between showings.
    t_prg_extra_info info;
};

// What the five boxes show: checked and enabled, in the order parts, stock, settings, materials,
// results.
struct t_boxes {
    // Both arrays use the box order parts, stock, settings, materials, results, so the cases can
    // write them as five 0/1 initialisers each.
    bool checked[5];
    bool enabled[5];
};

// Reads the five check boxes straight from the window's members into one value, so a case's whole
// expected state is compared at once.
t_boxes boxes_of(const Tf_project_import_export_options_window& w) {
    const QCheckBox* boxes[] = {&w.cb_parts, &w.cb_stock, &w.cb_settings, &w.cb_materials, &w.cb_results};
    t_boxes b{};
    for (int i = 0; i < 5; ++i) {
        b.checked[i] = boxes[i]->isChecked();
        b.enabled[i] = boxes[i]->isEnabled();
    }
    return b;
}

// Turns the state into text, per box "x" or "-" for checked and "e " or "d " for enabled, e.g. "xe
// xe xe xe xe " for all five checked and free, so a failing EXPECT_EQ prints every box side by
// side.
std::string describe(const t_boxes& b) {
    std::string s;
    for (int i = 0; i < 5; ++i)
        s += std::string(b.checked[i] ? "x" : "-") + (b.enabled[i] ? "e " : "d ");
    return s;
}

// The choice the export offers: the job's four sections always, the results when there are some.
t_project_sections_choice offered(bool results) {
    // Default-built, so the choose_ flags and any field not set here keep the struct's own
    // defaults; set_choice is expected to ignore the choose_ flags.
    t_project_sections_choice c;
    c.parts_available = c.stock_available = c.settings_available = c.materials_available = true;
    c.results_available = results;
    c.comment_editable = true;
    return c;
}

// Clicks 4 pixels from the left edge, halfway down, which is on the check box's indicator whatever
// the width of its text.
void click(QAbstractButton& box) {
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(4, box.height() / 2));
}

// Replaces the whole text as a user would, select all and Delete, then types line by line with
// Return between, so the window's trimming works on typed input and not on setPlainText.
void type_comment(QPlainTextEdit& memo, const QString& text) {
    memo.setFocus();
    memo.selectAll();
    QTest::keyClick(&memo, Qt::Key_Delete);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(&memo, Qt::Key_Return);
        // Key by key, letters beyond ASCII as a keyboard layout delivers them: text without a key code.
        for (const QChar ch : lines[i])
            QTest::sendKeyEvent(QTest::Click, &memo, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Goes through QString so comments with umlauts or a dash compare with the UTF-8 literals of the
// cases.
std::string utf8_of(const my_w_string& text) {
    return to_qstring(text).toStdString();
}

}  // namespace

TEST_F(project_windows, results_tie_the_other_sections_to_them) {
    Tf_project_import_export_options_window window(info);
    window.show();
    // With results offered and Results checked, the four job sections are checked and locked;
    // unchecking Results frees them and keeps their checks; with no results, Results is unchecked
    // and disabled and the four are free.
    const t_boxes all_checked_four_disabled = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 1}};
    const t_boxes four_checked_all_enabled = {{1, 1, 1, 1, 0}, {1, 1, 1, 1, 1}};
    const t_boxes no_results = {{1, 1, 1, 1, 0}, {1, 1, 1, 1, 0}};
    // Results offered but stock not: the tie to Results must neither check nor free the stock box.
    t_project_sections_choice stock_missing = offered(true);
    stock_missing.stock_available = false;
    const struct {
        const char* what;
        t_project_sections_choice choice;
        std::function<void()> user;  // clicks after set_choice
        t_boxes expected;
    } cases[] = {
        {"results present", offered(true), [] {}, all_checked_four_disabled},
        {"Results unchecked frees the four, checks kept", offered(true), [&] { click(window.cb_results); },
         four_checked_all_enabled},
        {"Results checked again", offered(true),
         [&] {
             // Two clicks bring Results back to checked, which must check and lock the four again.
             click(window.cb_results);
             click(window.cb_results);
         },
         all_checked_four_disabled},
        {"Results unchecked, parts unchecked, Results checked again checks parts", offered(true),
         [&] {
             // Parts is unchecked while free; checking Results again must check it again rather
             // than keep the user's uncheck.
             click(window.cb_results);
             click(window.cb_parts);
             click(window.cb_results);
         },
         all_checked_four_disabled},
        {"parts unchecked while free stays unchecked",
         offered(true),
         [&] {
             // Without a last Results click the user's uncheck of parts holds while the four are
             // free.
             click(window.cb_results);
             click(window.cb_parts);
         },
         {{0, 1, 1, 1, 0}, {1, 1, 1, 1, 1}}},
        {"no results", offered(false), [] {}, no_results},
        {"a click on the disabled Results does nothing", offered(false), [&] { click(window.cb_results); },
         no_results},
        {"stock not offered stays unchecked under Results",
         stock_missing,
         [] {},
         {{1, 0, 1, 1, 1}, {0, 0, 0, 0, 1}}},
        {"and is not enabled when Results is unchecked",
         stock_missing,
         [&] { click(window.cb_results); },
         {{1, 0, 1, 1, 0}, {1, 0, 1, 1, 1}}},
    };
    // Every case runs on the same window in turn, so each relies on set_choice alone to set all
    // boxes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A window used before: what the last showing left must not matter.
        click(window.cb_results);
        // set_choice must rebuild every check and enabled state from the choice; the click before
        // it leaves Results checked or not depending on the case before.
        window.set_choice(c.choice);
        c.user();
        const t_boxes b = boxes_of(window);
        EXPECT_EQ(describe(b), describe(c.expected));

        // What the window hands back is what it shows, a disabled box by its check; the offered
        // flags are the caller's and stay.
        t_project_sections_choice back = c.choice;
        // Presets all five flags to the opposite of the parts check, so get_choice must write at
        // least the parts flag, and any other flag whose box matches parts, for the checks below
        // to pass.
        back.choose_parts = back.choose_stock = back.choose_settings = back.choose_results =
            back.choose_materials = !b.checked[0];
        // Out-parameter for the comment; only the sections are checked in this test.
        my_w_string comment;
        window.get_choice(back, comment);
        EXPECT_EQ(back.choose_parts, b.checked[0]);
        EXPECT_EQ(back.choose_stock, b.checked[1]);
        EXPECT_EQ(back.choose_settings, b.checked[2]);
        EXPECT_EQ(back.choose_materials, b.checked[3]);
        EXPECT_EQ(back.choose_results, b.checked[4]);
        EXPECT_EQ(back.stock_available, c.choice.stock_available);
        EXPECT_EQ(back.results_available, c.choice.results_available);
    }

    // The chosen flags handed in are not read: every offered section starts chosen.
    t_project_sections_choice chosen_nothing = offered(false);
    // Offered as offered(false) but asking for no parts: the boxes must still show parts checked,
    // as in no_results.
    chosen_nothing.choose_parts = false;
    // Nothing set offered here, parts and results asked for: all five boxes are expected unchecked
    // and disabled.
    t_project_sections_choice chosen_all_unoffered;
    chosen_all_unoffered.choose_parts = chosen_all_unoffered.choose_results = true;
    window.set_choice(chosen_nothing);
    EXPECT_EQ(describe(boxes_of(window)), describe(no_results));
    window.set_choice(chosen_all_unoffered);
    EXPECT_EQ(describe(boxes_of(window)), describe({{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}));
    // With this default-built choice the comment memo is disabled too; offered(false), which sets
    // comment_editable, enables it again.
    EXPECT_FALSE(window.m_comment.isEnabled());
    window.set_choice(offered(false));
    EXPECT_TRUE(window.m_comment.isEnabled());
}

TEST_F(project_windows, comments_come_back_trimmed_and_cancel_gives_nothing) {
    Tf_project_about_window about(info);
    Tf_project_import_export_options_window options(info);
    // Results offered, so after each OK get_choice is expected to report choose_results set.
    options.set_choice(offered(true));
    // Only the ends of the whole text are trimmed: leading and trailing blank lines and spaces go,
    // while spaces inside and empty lines between lines stay, e.g. "\n  Kitchen, oak  \n\nsecond
    // try\n\n  " keeps "Kitchen, oak  \n\nsecond try"; whitespace alone becomes empty.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Line 1\nLine 2", "Line 1\nLine 2"},
        {"   \n\n  \n", ""},
        {"", ""},
        {"\n  Kitchen, oak  \n\nsecond try\n\n  ", "Kitchen, oak  \n\nsecond try"},
        {"Küche – Eiche", "Küche – Eiche"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Starts as "stale", so an empty expected result proves get_comment overwrote it.
        my_w_string comment("stale");
        t_dialog_script script;
        // Answers the about window by its object name once it shows modally: the memo must already
        // have focus, then the case text is typed and OK clicked.
        script.answer_window("f_project_about_window", [&](QDialog&) {
            EXPECT_EQ(about.focusWidget(), &about.m_comment);
            type_comment(about.m_comment, QString::fromUtf8(c.typed));
            click(about.bb_ok);
        });
        // show_modal runs the window while the script answers it and returns its modal result.
        ASSERT_EQ(show_modal(about), mr_ok);
        about.get_comment(comment);
        EXPECT_EQ(utf8_of(comment), c.kept);

        // Reset for the export window, which hands back its comment through get_choice with the
        // sections.
        comment = "stale";
        t_project_sections_choice choice;
        script.answer_window("f_project_import_export_options_window", [&](QDialog&) {
            type_comment(options.m_comment, QString::fromUtf8(c.typed));
            click(options.bb_ok);
        });
        ASSERT_EQ(show_modal(options), mr_ok);
        options.get_choice(choice, comment);
        EXPECT_EQ(utf8_of(comment), c.kept);
        EXPECT_TRUE(choice.choose_results);
    }

    // Cancel and Escape end both windows with mr_cancel; the caller then stores nothing.
    for (QDialog* window : std::initializer_list<QDialog*>{&about, &options}) {
        t_dialog_script script;
        QPushButton* cancel = window == &about ? &about.bb_cancel : &options.bb_cancel;
        // Two answers for the same window name, one for each of the two showings below: a Cancel
        // click and Escape.
        script.answer_window(window->objectName(), [&](QDialog&) { click(*cancel); });
        script.answer_window(window->objectName(), [&](QDialog& w) { QTest::keyClick(&w, Qt::Key_Escape); });
        EXPECT_EQ(show_modal(*window), mr_cancel);
        EXPECT_EQ(show_modal(*window), mr_cancel);
    }
}

TEST_F(project_windows, both_show_the_stored_comment_and_the_project_name_at_every_showing) {
    Tf_project_about_window about(info);
    Tf_project_import_export_options_window options(info);
    // No results offered, so this window's comment memo is editable.
    options.set_choice(offered(false));
    const struct {
        const char* name;
        const char* comment;
    } cases[] = {
        {"Kitchen 2.xml", "Line 1\nLine 2"},
        {"", ""},  // after a start without a project
        {"Werkstatt Übersicht.xml", "Bitte prüfen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record changes before every showing, so both windows must read name and comment anew
        // each time, not only when built.
        info.project_name = c.name;
        info.comments = c.comment;
        t_dialog_script script;
        script.answer_window(
            "f_project_about_window",
            [&](QDialog& w) {
                EXPECT_EQ(w.windowTitle(), "About / Project");
                EXPECT_EQ(about.l_project_name.text().toStdString(), c.name);
                EXPECT_EQ(about.m_comment.toPlainText().toStdString(), c.comment);
                // Left typed but cancelled: the next showing has the stored comment again.
                QTest::keyClicks(&about.m_comment, "draft");
            },
            mr_cancel);
        script.answer_window(
            "f_project_import_export_options_window",
            [&](QDialog& w) {
                EXPECT_EQ(w.windowTitle(), "Options");
                EXPECT_EQ(options.m_comment.toPlainText().toStdString(), c.comment);
                QTest::keyClicks(&options.m_comment, "draft");
            },
            mr_cancel);
        // Both showings are cancelled after "draft" was typed, so the next pass sees the stored
        // comment only if the windows reload it.
        EXPECT_EQ(show_modal(about), mr_cancel);
        EXPECT_EQ(show_modal(options), mr_cancel);
    }
    EXPECT_EQ(utf8_of(info.comments), "Bitte prüfen") << "the windows never write the record";

    // A name longer than a screen is cut in its middle; the whole name is in its tip.
    info.project_name = std::string(300, 'a') + "_end.xml";
    // Called directly to refresh the label from the record without a modal showing.
    about.FormShow();
    // The label is kept under 700 pixels wide yet still ends in "_end.xml", so the cut lies before
    // the end.
    EXPECT_LT(about.l_project_name.sizeHint().width(), 700);
    EXPECT_TRUE(about.l_project_name.text().endsWith("_end.xml"));
    EXPECT_EQ(about.l_project_name.toolTip().size(), 308);
}

TEST_F(project_windows, pictures_with_every_text_fitting) {
    info.project_name = "Kitchen 2.xml";
    info.comments = "Oak door frames\nsecond order";
    // Each window is built after set_language, so its texts and layout come from that language.
    for (const char* language : {"English", "German", "Finnish"}) {
        SCOPED_TRACE(language);
        set_language(language);
        Tf_project_about_window about(info);
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        // Size-hint checks mean every text fits: no label or button is laid out narrower than it
        // asks for.
        EXPECT_GE(about.m_comment.width(), 200);
        EXPECT_GE(about.m_comment.height(), 200);
        EXPECT_GE(about.l_project_name.width(), about.l_project_name.sizeHint().width());
        for (const QPushButton* b : {&about.bb_ok, &about.bb_cancel})
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        save_png(about, QStringLiteral("project_about_window_") + language);

        Tf_project_import_export_options_window options(info);
        options.set_choice(offered(true));
        options.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
        for (const QAbstractButton* b : std::initializer_list<const QAbstractButton*>{
                 &options.cb_parts, &options.cb_stock, &options.cb_settings, &options.cb_materials,
                 &options.cb_results, &options.bb_ok, &options.bb_cancel})
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        EXPECT_GE(options.width(), 250);
        EXPECT_GE(options.m_comment.height(), 100);
        // Only the English texts are checked word for word; the other languages only by fit.
        if (std::string(language) == "English") {
            EXPECT_EQ(options.cb_parts.text(), "PIECES");
            EXPECT_EQ(options.cb_stock.text(), "STOCK");
            EXPECT_EQ(options.cb_settings.text(), "Settings (Technical)");
            EXPECT_EQ(options.cb_materials.text(), "Materials");
            EXPECT_EQ(options.cb_results.text(), "Results");
            EXPECT_EQ(options.st_comment.text(), "Comment");
        }
        save_png(options, QStringLiteral("project_options_window_") + language);
    }
}

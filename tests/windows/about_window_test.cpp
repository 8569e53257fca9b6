#include "windows/about_window.h"

#include "model/cutting_engine.h"
#include "platform/dialog_script.h"
#include "platform/modal_window.h"
#include "settings/app_settings.h"
#include "tests/support/qt_printers.h"
#include "tests/support/png_output.h"
#include "texts/languages.h"

#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <memory>

namespace {

const QString versions_text =
    QStringLiteral("Cutting engine 2026.10.10.0\nCutting settings 2026.10.12.0\nXLSX ") + LXW_VERSION;

class about_window : public ::testing::Test {
protected:
    void SetUp() override {
        set_language("English");
        settings.maker_web_site = "example.invalid:8080";
    }
    // Resets the language the width test changes.
    void TearDown() override { set_language("English"); }

    t_cutting_engine engine;
    t_app_settings settings;
};

TEST_F(about_window, ctrl_i_shows_the_versions_whatever_has_the_focus) {
    Tf_about_window window(engine, settings);
    window.show();
    struct t_case {
        QWidget* control;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool shows;
    };
    const t_case cases[] = {
        {&window.eEmailAddress, Qt::Key_I, Qt::ControlModifier, true},
        {&window.eEmailAddress, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier, true},
        {&window.eEmailAddress, Qt::Key_I, Qt::NoModifier, false},
        {&window.eEmailAddress, Qt::Key_I, Qt::ShiftModifier, false},
        {&window.eEmailAddress, Qt::Key_J, Qt::ControlModifier, false},
        {&window.b_libraries, Qt::Key_I, Qt::ControlModifier, true},
        {&window.bb_ok, Qt::Key_I, Qt::ControlModifier, true},
        {&window, Qt::Key_I, Qt::ControlModifier, true},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString() + " key " + std::to_string(c.key) + " modifiers " +
                     std::to_string(c.modifiers.toInt()));
        c.control->setFocus();
        t_dialog_script script;
        // An answer is scripted only when a message is expected, and otherwise nothing may be
        // shown.
        if (c.shows) script.answer_message(mr_ok);
        QTest::keyClick(c.control, c.key, c.modifiers);
        if (c.shows) {
            ASSERT_EQ(script.shown().size(), 1u);
            EXPECT_EQ(script.shown()[0].message_kind, t_message_kind::plain);
            EXPECT_EQ(script.shown()[0].title, "Sarnel 1D");
            EXPECT_EQ(script.shown()[0].text, versions_text);
        } else {
            EXPECT_TRUE(script.shown().empty());
        }
    }
    EXPECT_EQ(window.eEmailAddress.text(), "") << "the address is not typed into";
    // The window stays open after the messages.
    EXPECT_TRUE(window.isVisible());
}

TEST_F(about_window, buttons_open_the_site_and_list_the_libraries) {
    {
        Tf_about_window window(engine, settings);
        window.show();
        EXPECT_EQ(window.b_WebPage.text(), "https://example.invalid:8080/");
        t_dialog_script script;
        script.answer_message(mr_ok);
        QTest::mouseClick(&window.b_WebPage, Qt::LeftButton);
        QTest::mouseClick(&window.b_libraries, Qt::LeftButton);
        ASSERT_EQ(script.shown().size(), 2u);
        // Opening the site is recorded by the script as a dialog of kind url.
        EXPECT_EQ(script.shown()[0].kind, t_dialog_kind::url);
        EXPECT_EQ(script.shown()[0].text, "https://example.invalid:8080/");
        EXPECT_EQ(script.shown()[1].message_kind, t_message_kind::information);
        EXPECT_EQ(script.shown()[1].text,
                  "pugixml - MIT license\nlibxlsxwriter - FreeBSD license\nminizip - zlib license\n"
                  "zlib - zlib license\nOpenSSL - Apache 2.0 license\nFreeXL - MPL 1.1 license\n"
                  "Expat - MIT license\nQt 6 - LGPL v3 license");
    }
    {
        // Without a site the button names none and opens none.
        settings.maker_web_site.clear();
        Tf_about_window window(engine, settings);
        window.show();
        EXPECT_FALSE(window.b_WebPage.isEnabled());
        EXPECT_EQ(window.b_WebPage.text(), "");
        t_dialog_script script;
        QTest::mouseClick(&window.b_WebPage, Qt::LeftButton);
        // A disabled button delivers no click, so the handler is called directly and must itself
        // open nothing.
        window.b_WebPageClick();
        EXPECT_TRUE(script.shown().empty());
    }
}

TEST_F(about_window, shown_modally_it_ends_with_ok_centred_on_its_window) {
    QWidget main_window;
    main_window.setGeometry(60, 50, 900, 700);
    main_window.show();
    Tf_about_window window(engine, settings, &main_window);
    t_dialog_script script;
    QPoint centre;
    // Runs while the window is modal: it records the position and clicks OK, which ends
    // show_modal.
    script.answer_window("f_about_window", [&](QDialog&) {
        centre = window.frameGeometry().center();
        QTest::mouseClick(&window.bb_ok, Qt::LeftButton);
    });
    EXPECT_EQ(show_modal(window), mr_ok);
    EXPECT_EQ(script.shown()[0].title, "About");
    // One pixel of slack allows for rounding when the centres are computed.
    EXPECT_LE((centre - main_window.frameGeometry().center()).manhattanLength(), 1);
}

// Every label and button shows its whole text; returns the widest of them.
int widest_text(const Tf_about_window& window) {
    int widest = 0;
    for (const QLabel* label : {&window.l_software_name, &window.lVersion, &window.l_manufacturer_string,
                                &window.l_manufacturer_name}) {
        // Labels must be at least as wide as their text; buttons below are measured by sizeHint,
        // which includes their padding.
        const int text = QFontMetrics(label->font()).horizontalAdvance(label->text());
        EXPECT_GE(label->width(), text) << label->text().toStdString();
        widest = std::max(widest, text);
    }
    for (const QPushButton* button : {&window.b_WebPage, &window.b_libraries, &window.bb_ok}) {
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        widest = std::max(widest, button->sizeHint().width());
    }
    // The OK button must end inside the window's height.
    EXPECT_LT(window.bb_ok.geometry().bottom(), window.height());
    return widest;
}

// The box is as wide as the e-mail address needs, but an empty address does not shrink it below
// its widest other text.
TEST_F(about_window, width_follows_the_widest_text) {
    for (const char* language : {"English", "German", "Finnish"}) {
        SCOPED_TRACE(language);
        set_language(language);
        // With no address, the width comes from the other texts alone.
        settings.support_email.clear();
        Tf_about_window plain(engine, settings);
        plain.show();
        const QMargins margins = plain.layout()->contentsMargins();
        // The width must be exactly the widest text plus the left and right layout margins.
        EXPECT_EQ(plain.width(), widest_text(plain) + margins.left() + margins.right());
        save_png(plain, QStringLiteral("about_window_without_address_") + language);

        // An address longer than any other text forces the window wider than the plain one.
        settings.support_email = "support.for.every.workshop.everywhere@manufacturer.example.invalid";
        Tf_about_window wide(engine, settings);
        wide.show();
        const int address =
            QFontMetrics(wide.eEmailAddress.font()).horizontalAdvance(wide.eEmailAddress.text());
        EXPECT_GT(wide.eEmailAddress.width(), address);
        EXPECT_GT(wide.width(), plain.width());
        // Called for its checks; the width here follows the address, not the returned value.
        widest_text(wide);
        save_png(wide, QStringLiteral("about_window_") + language);
    }
}

}  // namespace

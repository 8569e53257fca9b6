/*
 * Checks the updates dialog: after set_versions it must show both versions, a title and a Download
 * button with an icon in each of three languages, with every text fitting, a fixed button height
 * and a fixed margin below the button. A second test runs it modally through a t_dialog_script to
 * check that Download opens the link it was given and records nothing without one, that Escape
 * closes it with mr_cancel, and that the window centres on the screen rather than on its parent.
 */
#include "windows/updates_window.h"

#include "platform/dialog_script.h"
#include "platform/modal_window.h"
#include "tests/support/qt_printers.h"
#include "tests/support/png_output.h"
#include "texts/languages.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class updates_window : public ::testing::Test {
protected:
    // Each test starts and ends in English, since the first switches language for each case.
    void SetUp() override { set_language("English"); }
    void TearDown() override { set_language("English"); }
};

// Every text shows whole inside the window.
void expect_texts_fit(const Tf_updates_window& window) {
    for (const QLabel* label : {&window.l_current_version, &window.l_new_version}) {
        // A label passes when its width covers the pixel advance of its text in its own font and
        // its right edge stays within the window's last column, width - 1.
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()))
            << label->text().toStdString();
        EXPECT_LE(label->geometry().right(), window.width() - 1);
    }
    EXPECT_GE(window.bb_download_version.width(), window.bb_download_version.sizeHint().width());
    EXPECT_LE(window.bb_download_version.geometry().right(), window.width() - 1);
}

TEST_F(updates_window, shows_both_versions_and_fits_its_texts) {
    struct t_case {
        const char* language;
        QString current, next, caption, button;
    };
    const t_case cases[] = {
        {"English", "Current version: 11.14.4.0", "New version: 11.15.0.2", "Updates", "Download"},
        {"German", "Aktuelle Version: 11.14.4.0", "Neue Version: 11.15.0.2", "Aktualisierungen",
         "Herunterladen"},
        {"Finnish", "Nykyinen versio: 11.14.4.0", "Uusi versio: 11.15.0.2", "Päivitykset", "Lataa"},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(c.language);
        set_language(c.language);
        Tf_updates_window window;
        window.set_versions(11, 15, 0, 2, 11, 14, 4, 0);
        window.show();
        EXPECT_EQ(window.l_current_version.text(), c.current);
        EXPECT_EQ(window.l_new_version.text(), c.next);
        EXPECT_EQ(window.windowTitle(), c.caption);
        EXPECT_EQ(window.bb_download_version.text(), c.button);
        EXPECT_FALSE(window.bb_download_version.icon().isNull());
        // The Download button is 41 pixels tall and the window ends 10 pixels below it.
        EXPECT_EQ(window.bb_download_version.height(), 41);
        EXPECT_EQ(window.height(), window.bb_download_version.y() + 41 + 10);
        EXPECT_LT(window.l_current_version.geometry().bottom(), window.l_new_version.y());
        EXPECT_LT(window.l_new_version.geometry().bottom(), window.bb_download_version.y());
        expect_texts_fit(window);
        save_png(window, QStringLiteral("updates_window_") + c.language);
        window.hide();
    }
}

TEST_F(updates_window, download_opens_the_link_and_esc_closes) {
    QWidget main_window;
    // The parent sits away from the screen's centre, so centring on it would give a different
    // centre from centring on the screen.
    main_window.setGeometry(40, 40, 300, 200);
    main_window.show();
    {
        // Without a link Download opens nothing; Esc, with the focus on the button, closes.
        Tf_updates_window window(&main_window);
        // No link is set, so the Download click must record nothing.
        window.set_versions(12, 0, 0, 0, 11, 14, 4, 0);
        t_dialog_script script;
        QPoint centre;
        script.answer_window("f_updates_window", [&](QDialog&) {
            centre = window.frameGeometry().center();
            window.bb_download_version.setFocus();
            QTest::mouseClick(&window.bb_download_version, Qt::LeftButton);
            QTest::keyClick(&window.bb_download_version, Qt::Key_Escape);
        });
        EXPECT_EQ(show_modal(window), mr_cancel);
        EXPECT_FALSE(window.isVisible());
        // The only record is the window itself.
        ASSERT_EQ(script.shown().size(), 1u) << "no address opened";
        // Centred on the screen, not on the window that asked.
        const QRect screen = main_window.screen()->availableGeometry();
        // A tolerance of one pixel covers rounding of the two centres.
        EXPECT_LE((centre - screen.center()).manhattanLength(), 1);
    }
    {
        Tf_updates_window window(&main_window);
        // With a link, the click adds a url record after the window whose text is the link.
        window.set_download_link("https://example.invalid/sarnel1d.htm");
        t_dialog_script script;
        script.answer_window("f_updates_window", [&](QDialog&) {
            QTest::mouseClick(&window.bb_download_version, Qt::LeftButton);
            // Escape pressed on the window, not on the button, closes it too.
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        EXPECT_EQ(show_modal(window), mr_cancel);
        ASSERT_EQ(script.shown().size(), 2u);
        EXPECT_EQ(script.shown()[1].kind, t_dialog_kind::url);
        EXPECT_EQ(script.shown()[1].text, "https://example.invalid/sarnel1d.htm");
    }
}

}  // namespace

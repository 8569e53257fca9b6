/*
 * Drives the interface settings window through scripted dialogs and checks what it stores. Each
 * test fills show_results and ui, registers a script that acts on the window once it shows, calls
 * edit_interface_settings, then checks the settings and the logo files left in the working folder.
 * Nested font, file and message dialogs are answered from what the script has queued, and
 * script.shown() lists the dialogs shown, with the window first. The fixture gives each test a
 * fresh temporary folder and resets the language and the write fault afterwards.
 */
#include "windows/interface_settings_window.h"

#include "foundation/atomic_file.h"
#include "platform/clamped_spin_box.h"
#include "platform/dialog_script.h"
#include "platform/picture_box.h"
#include "platform/text_bridge.h"
#include "settings/settings_show_results.h"
#include "settings/settings_ui.h"
#include "tests/support/picture_files.h"
#include "tests/support/png_output.h"
#include "texts/languages.h"
#include "texts/text_slots.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Converts a text slot to a QString, so expected messages and labels follow whatever language is
// set at the time.
QString text_of(const char* slot) {
    return utf8_to_qstring(slot);
}

// Each test gets its own temporary working folder, with a pictures subfolder for files to be
// chosen with Browse. One window object is reused by every edit_interface_settings call within a
// test.
class interface_settings : public ::testing::Test {
protected:
    // The folder path ends in "/", so file names can be appended directly, as in folder +
    // "logo.jpg". A failed ASSERT here stops the test before it touches a folder that does not
    // exist.
    void SetUp() override {
        set_language("English");
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + "/";
        pictures = folder + "pictures/";
        ASSERT_TRUE(QDir().mkpath(pictures));
    }
    // Clears a write fault a test may have set and undoes the language test's changes, so neither
    // carries into the next test.
    void TearDown() override {
        set_write_fault_for_tests(t_write_fault::none);
        set_language("English");
    }

    // The files named logo.* in the working folder.
    QStringList logo_files() const {
        // Sorted by name, so the list and its comma join come out the same on every run.
        return QDir(folder).entryList({"logo.*"}, QDir::Files, QDir::Name);
    }
    // A picture to choose with Browse.
    QString picture_file(const QString& name, const QByteArray& bytes) {
        // Chosen pictures live under pictures/, outside the working folder, so logo_files() never
        // counts them.
        const QString path = pictures + name;
        write_bytes(path, bytes);
        return path;
    }
    void press_ok() { QTest::mouseClick(window.bbOk, Qt::LeftButton); }

    QTemporaryDir dir;
    QString folder;
    QString pictures;
    t_settings_show_results show_results;
    t_settings_UI ui;
    Tf_interface_settings_window window;
};

// Ctrl+A followed by Delete empties the box first, so the typed text replaces the old value
// instead of adding to it; an empty text leaves the box empty.
void retype(QWidget* box, const QString& text) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Only the price digits are edited, so the other two digit counts must come back as 4 and 1, and
// the existing logo.jpg must stay with the same name and bytes because no picture was chosen.
TEST_F(interface_settings, only_the_digits_changed_are_stored_and_the_logo_stays) {
    const QByteArray jpg = encoded_picture(Qt::red, "JPG");
    write_bytes(folder + "logo.jpg", jpg);
    show_results.num_digits = 4;
    show_results.num_digits_percent = 1;
    show_results.num_digits_price = 3;
    t_dialog_script script;
    script.answer_window("f_interface_settings_window", [&](QDialog&) {
        EXPECT_EQ(window.pc_settings->currentWidget(), window.ts_font) << "the first page comes first";
        EXPECT_TRUE(window.iLogo->has_picture()) << "the working folder's logo shows";
        // Ctrl+Tab moves from the first page to the next, which must be the page holding the digit
        // boxes.
        QTest::keyClick(window.pc_settings, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(window.pc_settings->currentWidget(), window.tsOthers);
        EXPECT_EQ(window.se_digits_price->value(), 3);
        retype(window.se_digits_price, "5");
        press_ok();
    });
    // true means the window was closed with OK and the settings were taken.
    ASSERT_TRUE(edit_interface_settings(window, show_results, ui, folder));
    EXPECT_EQ(show_results.num_digits_price, 5);
    EXPECT_EQ(show_results.num_digits, 4);
    EXPECT_EQ(show_results.num_digits_percent, 1);
    EXPECT_EQ(logo_files(), QStringList{"logo.jpg"});
    EXPECT_EQ(read_bytes(folder + "logo.jpg"), jpg);
}

// Typed into a digit box, as the value is stored: brought into 0..6 when the focus leaves it, or
// by OK pressed with the Enter key while it still has the focus.
TEST_F(interface_settings, digits_typed_are_clamped_into_the_range) {
    // For example "9" is over the range and is stored as 6, "-1" is stored as 0, and an empty box
    // keeps the value it started with, 2.
    struct t_case {
        const char* typed;
        bool tab_away;
        int stored;
    } cases[] = {
        {"9", true, 6}, {"9", false, 6}, {"0", true, 0}, {"", true, 2}, {"", false, 2}, {"-1", true, 0},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.tab_away ? " then Tab" : " then Enter"));
        // Reset for each case, since the previous case stored into num_digits and the empty-text
        // cases expect 2.
        show_results.num_digits = 2;
        t_dialog_script script;
        script.answer_window("f_interface_settings_window", [&](QDialog&) {
            QApplication::setActiveWindow(&window);  // the focus moves only in the active window
            window.pc_settings->setCurrentWidget(window.tsOthers);
            retype(window.se_digits_sizes, c.typed);
            if (c.tab_away) {
                QTest::keyClick(window.se_digits_sizes, Qt::Key_Tab);
                // After Tab the box already shows the clamped number, before OK is pressed.
                EXPECT_EQ(window.se_digits_sizes->text(), QString::number(c.stored));
                press_ok();
            } else {
                // Return presses OK while the focus is still in the box, so the value has to be
                // clamped when OK takes it.
                QTest::keyClick(window.se_digits_sizes, Qt::Key_Return);
            }
        });
        ASSERT_TRUE(edit_interface_settings(window, show_results, ui, folder));
        EXPECT_EQ(show_results.num_digits, c.stored);
    }
}

// Spaces and tabs are removed at both ends of each company text, and the cleared phone is stored
// as an empty text.
TEST_F(interface_settings, company_texts_are_stored_trimmed) {
    show_results.my_company.name = my_w_string("Old name");
    show_results.my_company.phone = my_w_string("555");
    // Starts unchecked, so the single click below must store true.
    ui.group_parts_after_loading_from_file = false;
    t_dialog_script script;
    script.answer_window("f_interface_settings_window", [&](QDialog&) {
        EXPECT_EQ(window.eCompanyName->text(), "Old name");
        window.pc_settings->setCurrentWidget(window.tsCompanyInfo);
        retype(window.eCompanyName, "  Workshop 4  ");
        retype(window.eAddress1, " Mill Road 3");
        retype(window.eAddress2, "Unit 7 ");
        retype(window.eCity, "\tTurku ");
        retype(window.eZip, " 20100");
        retype(window.eEmail, "shop@example.invalid  ");
        retype(window.ePhone, "");
        window.pc_settings->setCurrentWidget(window.tsOthers);
        QTest::mouseClick(window.cbGroupPartsAfterLoadingFromFile, Qt::LeftButton);
        press_ok();
    });
    ASSERT_TRUE(edit_interface_settings(window, show_results, ui, folder));
    const t_company& c = show_results.my_company;
    EXPECT_EQ(to_qstring(c.name), "Workshop 4");
    EXPECT_EQ(to_qstring(c.address_line1), "Mill Road 3");
    EXPECT_EQ(to_qstring(c.address_line2), "Unit 7");
    EXPECT_EQ(to_qstring(c.city), "Turku");
    EXPECT_EQ(to_qstring(c.zip), "20100");
    EXPECT_EQ(to_qstring(c.email), "shop@example.invalid");
    EXPECT_EQ(to_qstring(c.phone), "");
    EXPECT_TRUE(ui.group_parts_after_loading_from_file);
    // Without a Browse no logo file is created.
    EXPECT_TRUE(logo_files().isEmpty()) << "no logo chosen, none written";
}

// Runs Cancel first, then OK, on the same settings; because Cancel stores nothing, the OK pass
// starts with the same button texts.
TEST_F(interface_settings, a_font_chosen_shows_on_its_button_and_is_stored_only_after_ok) {
    show_results.font.name = my_w_string("Times New Roman");
    show_results.font.size = 12;
    ui.font_grid.name = my_w_string("Liberation Sans");
    ui.font_grid.size = 9;
    QFont chosen("DejaVu Sans", 14);
    chosen.setBold(true);
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        t_dialog_script script;
        script.answer_window("f_interface_settings_window", [&](QDialog&) {
            // A font button shows its name and size, separated by a comma.
            EXPECT_EQ(window.bb_grid_font->text(), "Liberation Sans, 9");
            EXPECT_EQ(window.bb_graphic_font->text(), "Times New Roman, 12");
            // Queued before the click, because the font dialog opens from inside the click and
            // takes the answer waiting for it.
            script.answer_font(chosen);
            QTest::mouseClick(window.bb_grid_font, Qt::LeftButton);
            // The button shows name and size only; the bold of the chosen font is not part of the
            // text.
            EXPECT_EQ(window.bb_grid_font->text(), "DejaVu Sans, 14");
            // The second font dialog is cancelled, so the graphic font button must keep its text.
            script.cancel_font();
            QTest::mouseClick(window.bb_graphic_font, Qt::LeftButton);
            EXPECT_EQ(window.bb_graphic_font->text(), "Times New Roman, 12") << "a cancelled font dialog";
            if (ok)
                press_ok();
            else
                QTest::keyClick(&window, Qt::Key_Escape);
        });
        EXPECT_EQ(edit_interface_settings(window, show_results, ui, folder), ok);
        // The window, then the two font dialogs, in the order they appeared.
        ASSERT_EQ(script.shown().size(), 3u);
        EXPECT_EQ(script.shown()[1].kind, t_dialog_kind::font);
        // The chosen grid font, including bold, reaches ui only when OK closes the window.
        EXPECT_EQ(to_qstring(ui.font_grid.name), ok ? "DejaVu Sans" : "Liberation Sans");
        EXPECT_EQ(ui.font_grid.size, ok ? 14 : 9);
        EXPECT_EQ(ui.font_grid.bold, ok);
        // The graphic font stays the same in both passes because its dialog was cancelled.
        EXPECT_EQ(to_qstring(show_results.font.name), "Times New Roman");
        EXPECT_EQ(show_results.font.size, 12);
    }
}

// A picture chosen with Browse replaces the logo only after OK, under the name its extension
// gives, byte for byte; a file that is no picture changes nothing.
TEST_F(interface_settings, a_logo_chosen_replaces_the_old_one_after_ok) {
    const QByteArray jpg = encoded_picture(Qt::red, "JPG");
    const QByteArray png = encoded_picture(Qt::green, "PNG");
    const QByteArray bmp = encoded_picture(Qt::blue, "BMP");
    // One Browse in the company page, closed with OK or Cancel, followed by a check of which logo
    // files remain and what bytes they hold.
    struct t_case {
        const char* old_logo;  // null: none
        const char* chosen;
        QByteArray bytes;
        bool ok;
        const char* kept;  // the logo files afterwards, as one text
        bool refused;      // the chosen file does not load
    };
    // For instance "PIC.JPEG" becomes logo.jpeg with the suffix in lower case, and the old
    // logo.jpg disappears, so exactly one logo file remains.
    const t_case cases[] = {
        {"logo.jpg", "shop.png", png, true, "logo.png", false},
        {"logo.jpg", "shop.png", png, false, "logo.jpg", false},
        {"logo.jpg", "PIC.JPEG", jpg, true, "logo.jpeg", false},
        {"logo.png", "Photo.JPG", jpg, true, "logo.jpg", false},
        {"logo.png", "scan.bmp", bmp, true, "logo.bmp", false},
        {nullptr, "shop.png", png, true, "logo.png", false},
        {"logo.bmp", "shop.png", png, true, "logo.png", false},
        {"logo.jpg", "garbage.png", "not a picture at all", true, "logo.jpg", true},
        // The bytes decide what a picture is, and are kept as they are.
        {"logo.jpg", "really_a_png.jpg", png, true, "logo.jpg", false},
    };
    for (const t_case& c : cases) {
        SCOPED_TRACE(std::string(c.old_logo ? c.old_logo : "no logo") + ", " + c.chosen + (c.ok ? ", OK" : ", Cancel"));
        // Removes the previous case's logo, so each case starts with only its own old logo.
        for (const QString& name : logo_files())
            QFile::remove(folder + name);
        // The old logo is encoded in the format its suffix names, so it loads when the window
        // opens.
        const QByteArray old_bytes = c.old_logo ? encoded_picture(Qt::gray, QFileInfo(c.old_logo).suffix().toLatin1())
                                                : QByteArray();
        if (c.old_logo) write_bytes(folder + c.old_logo, old_bytes);
        const QString chosen = picture_file(c.chosen, c.bytes);
        t_dialog_script script;
        script.answer_window("f_interface_settings_window", [&](QDialog&) {
            window.pc_settings->setCurrentWidget(window.tsCompanyInfo);
            EXPECT_EQ(window.iLogo->has_picture(), c.old_logo != nullptr);
            const QImage before = window.iLogo->picture();
            script.answer_file(chosen);
            // A file that does not load produces this error message, which is answered with OK.
            if (c.refused) script.answer_message(mr_ok, text_of(txt_error_loading_file) + ": " + chosen);
            QTest::mouseClick(window.bBrowse, Qt::LeftButton);
            // The picture shown is compared before and after Browse: unchanged when refused,
            // different otherwise.
            if (c.refused)
                EXPECT_EQ(window.iLogo->picture(), before) << "the picture shown stays";
            else
                EXPECT_NE(window.iLogo->picture(), before);
            if (c.ok)
                press_ok();
            else
                QTest::mouseClick(window.bbCancel, Qt::LeftButton);
        });
        EXPECT_EQ(edit_interface_settings(window, show_results, ui, folder), c.ok);
        EXPECT_EQ(logo_files().join(","), c.kept);
        const QString kept = folder + c.kept;
        // The old bytes remain after a refusal or a Cancel; otherwise the kept file holds the
        // chosen file's exact bytes.
        EXPECT_EQ(read_bytes(kept), c.refused || !c.ok ? old_bytes : c.bytes);
        // The second dialog shown is the open file dialog, with the window's filter and picture
        // preview turned on.
        EXPECT_EQ(script.shown()[1].text, window.opdLogo.filter);
        EXPECT_TRUE(script.shown()[1].file.picture_preview);
        EXPECT_EQ(script.shown()[1].file.kind, t_file_dialog_kind::open);
        // No file matching "*sarnel-tmp*", hidden ones included, is left behind after the logo is
        // written or abandoned.
        EXPECT_TRUE(QDir(folder).entryList({"*sarnel-tmp*"}, QDir::Files | QDir::Hidden).isEmpty());
    }
    // The filter consists of description and pattern pairs separated by "|".
    EXPECT_EQ(window.opdLogo.filter, "Bitmaps (*.bmp)|*.bmp|Portable Network Graphics (*.png)|*.png|"
                                     "JPEG Image File (*.jpg; *.jpeg)|*.jpg; *.jpeg");
}

// A forced write fault makes saving the new logo fail. The failure is reported, but OK still takes
// the other settings, and logo.jpg keeps its name and bytes.
TEST_F(interface_settings, a_logo_that_cannot_be_written_leaves_the_old_one) {
    const QByteArray jpg = encoded_picture(Qt::red, "JPG");
    write_bytes(folder + "logo.jpg", jpg);
    const QString chosen = picture_file("new.png", encoded_picture(Qt::green, "PNG"));
    set_write_fault_for_tests(t_write_fault::on_write);
    t_dialog_script script;
    script.answer_window("f_interface_settings_window", [&](QDialog&) {
        script.answer_file(chosen);
        QTest::mouseClick(window.bBrowse, Qt::LeftButton);
        // Queued after Browse because the write, and therefore the message, happens only when OK
        // is pressed.
        script.answer_message(mr_ok, text_of(txt_cannot_save_file) + ": " + folder + "logo.png");
        press_ok();
    });
    EXPECT_TRUE(edit_interface_settings(window, show_results, ui, folder)) << "the settings are taken all the same";
    // Exactly one message, naming the file that could not be written.
    EXPECT_EQ(script.message_texts(), QStringList{text_of(txt_cannot_save_file) + ": " + folder + "logo.png"});
    EXPECT_EQ(logo_files(), QStringList{"logo.jpg"});
    EXPECT_EQ(read_bytes(folder + "logo.jpg"), jpg);
}

// A logo file that does not load is reported as the window opens, which opens all the same and
// leaves the file alone; a later showing without a logo shows none.
TEST_F(interface_settings, a_broken_logo_is_reported_and_the_window_opens) {
    // A logo.png that is no picture.
    write_bytes(folder + "logo.png", "garbage");
    t_dialog_script script;
    // The message comes as the window shows, before the user acts.
    script
        .answer_window("f_interface_settings_window",
                       [&](QDialog&) {
                           // The callback runs while the window is shown, after the load error has
                           // been answered.
                           EXPECT_TRUE(window.isVisible());
                           EXPECT_FALSE(window.iLogo->has_picture());
                           // A logo that failed to load leaves no file name behind, so OK does not
                           // write anything.
                           EXPECT_TRUE(window.logo_file_name.isEmpty());
                           press_ok();
                       })
        .answer_message(mr_ok, text_of(txt_error_loading_file) + ": " + folder + "logo.png");
    EXPECT_TRUE(edit_interface_settings(window, show_results, ui, folder));
    // The broken file remains untouched.
    EXPECT_EQ(read_bytes(folder + "logo.png"), "garbage");

    // A good logo, then none: the old picture does not linger.
    write_bytes(folder + "logo.png", encoded_picture(Qt::green, "PNG", QSize(300, 100)));
    // The same window is shown again with a 300x100 picture. It is scaled into the 150x150 box by
    // one half, giving 150x50 at the top left.
    script.answer_window("f_interface_settings_window", [&](QDialog&) {
        ASSERT_TRUE(window.iLogo->has_picture());
        EXPECT_EQ(window.iLogo->size(), QSize(150, 150));
        EXPECT_EQ(window.iLogo->picture_rect(), QRect(0, 0, 150, 50)) << "proportions kept";
        press_ok();
    });
    EXPECT_TRUE(edit_interface_settings(window, show_results, ui, folder));
    // With the file gone, the third showing must not display the picture from the second.
    QFile::remove(folder + "logo.png");
    script.answer_window("f_interface_settings_window", [&](QDialog&) {
        EXPECT_FALSE(window.iLogo->has_picture());
        press_ok();
    });
    EXPECT_TRUE(edit_interface_settings(window, show_results, ui, folder));
}

// set_settings followed by get_settings returns every field it was given, without the window ever
// being shown.
TEST_F(interface_settings, settings_go_in_and_come_back) {
    t_settings_show_results in;
    in.font.name = my_w_string("Noto Serif");
    in.font.size = 11;
    in.font.italic = true;
    ui.font_grid.name = my_w_string("Noto Sans");
    ui.font_grid.size = 8;
    ui.font_grid.bold = true;
    ui.group_parts_after_loading_from_file = true;
    in.num_digits = 0;
    in.num_digits_percent = 6;
    in.num_digits_price = 1;
    // Non-ASCII letters check that the text conversion keeps them.
    in.my_company.name = my_w_string("Säge & Söhne");
    in.my_company.address_line1 = my_w_string("A1");
    in.my_company.address_line2 = my_w_string("A2");
    in.my_company.city = my_w_string("C");
    in.my_company.zip = my_w_string("Z");
    in.my_company.email = my_w_string("E");
    in.my_company.phone = my_w_string("P");
    window.set_settings(in, ui);
    t_settings_show_results out;
    t_settings_UI out_ui;
    // The opposite value here shows that get_settings leaves two_panels alone.
    out_ui.two_panels = !ui.two_panels;
    window.get_settings(out, out_ui);
    EXPECT_EQ(to_qstring(out.font.name), "Noto Serif");
    EXPECT_EQ(out.font.size, 11);
    EXPECT_TRUE(out.font.italic);
    EXPECT_EQ(to_qstring(out_ui.font_grid.name), "Noto Sans");
    EXPECT_EQ(out_ui.font_grid.size, 8);
    EXPECT_TRUE(out_ui.font_grid.bold);
    EXPECT_TRUE(out_ui.group_parts_after_loading_from_file);
    EXPECT_NE(out_ui.two_panels, ui.two_panels) << "not the window's";
    EXPECT_EQ(out.num_digits, 0);
    EXPECT_EQ(out.num_digits_percent, 6);
    EXPECT_EQ(out.num_digits_price, 1);
    const t_company& c = out.my_company;
    EXPECT_EQ(to_qstring(c.name), "Säge & Söhne");
    // Joining the six remaining fields checks them all, in order, in a single comparison.
    EXPECT_EQ(to_qstring(c.address_line1) + to_qstring(c.address_line2) + to_qstring(c.city) + to_qstring(c.zip) +
                  to_qstring(c.email) + to_qstring(c.phone),
              "A1A2CZEP");
}

// In each language, checks the window title, tab and label texts, and that every label and button
// on each page is at least as wide as its size hint; a PNG of each page is saved.
TEST_F(interface_settings, texts_of_the_language_fit_on_every_page) {
    write_bytes(folder + "logo.png", encoded_picture(QColor(40, 90, 160), "PNG", QSize(200, 120)));
    show_results.my_company.name = my_w_string("Workshop 4");
    for (const char* language : {"English", "German", "Finnish"}) {
        SCOPED_TRACE(language);
        set_language(language);
        t_dialog_script script;
        script.answer_window("f_interface_settings_window", [&](QDialog&) {
            // Lets pending layout events run, so widget sizes are final before they are read.
            QApplication::processEvents();
            EXPECT_EQ(window.windowTitle(), text_of(txt_interface_settings));
            // The first tab title stays "Font" in all three languages, as do the "Zip" and "Logo"
            // labels.
            EXPECT_EQ(window.pc_settings->tabText(0), "Font");
            EXPECT_EQ(window.pc_settings->tabText(1), text_of(txt_others));
            EXPECT_EQ(window.pc_settings->tabText(2), text_of(txt_your_company));
            EXPECT_EQ(window.l_digits_percents->text(),
                      text_of(txt_decimal_digits) + " (" + text_of(txt_percentages) + ")");
            EXPECT_EQ(window.bBrowse->text(), text_of(txt_browse) + " ...");
            EXPECT_EQ(window.lZip->text(), "Zip");
            EXPECT_EQ(window.lLogo->text(), "Logo");
            EXPECT_EQ(window.bbCancel->text(), text_of(txt_cancel));
            const char* pages[] = {"font", "others", "company"};
            for (int page = 0; page < window.pc_settings->count(); ++page) {
                window.pc_settings->setCurrentIndex(page);
                QApplication::processEvents();
                for (QLabel* label : window.pc_settings->currentWidget()->findChildren<QLabel*>())
                    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
                for (QAbstractButton* b : window.pc_settings->currentWidget()->findChildren<QAbstractButton*>())
                    EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
                // One image per page and language, named after both.
                save_png(window, QStringLiteral("interface_settings_") + pages[page] + "_" + language);
            }
            // The OK button must fit within the window's height.
            EXPECT_LE(window.bbOk->geometry().bottom(), window.height());
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        // Escape closes the window without taking the settings, so false is returned.
        EXPECT_FALSE(edit_interface_settings(window, show_results, ui, folder));
    }
}

}  // namespace

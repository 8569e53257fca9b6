// Qt's own texts in the language chosen in the program: the standard buttons of a message box and
// the labels of the file dialog, read as a user sees them, under the tests' C locale.

#include "platform/qt_translations.h"

#include "platform/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

#include <string_view>

#include "texts/languages.h"

namespace {

const QStringList english_buttons{"Yes", "No", "Cancel"};

QStringList message_box_buttons(const QMessageBox& box) {
    QStringList texts;
    for (const QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
        texts << box.button(b)->text().remove(u'&');
    return texts;
}

// The buttons of a question made now.
QStringList new_message_box_buttons() {
    const QMessageBox box(QMessageBox::Question, "", "",
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return message_box_buttons(box);
}

QString look_in_label() {
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    return files.findChild<QLabel*>("lookInLabel")->text();
}

void settle() {
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

}  // namespace

// One translator followed from language to language, as Settings ▸ Language changes it: each case
// follows German, so a translation left installed would show in its buttons.
TEST(qt_translations, standard_buttons_read_the_chosen_language_english_where_qt_ships_none) {
    const struct {
        const char* language;
        QStringList buttons;
    } cases[] = {
        {"German", {"Ja", "Nein", "Abbrechen"}},
        {"English", english_buttons},
        {"Deutsch", {"Ja", "Nein", "Abbrechen"}},
        {"Swedish", english_buttons},
        {"Chinese", {"是(Y)", "否(N)", "取消"}},
        {"Chinese (Traditional)", {"是(Y)", "否(N)", "取消"}},
        {"Finnish", {"Kyllä", "Ei", "Peru"}},
        {"Norwegian", english_buttons},
        {"Português", {"Sim", "Não", "Cancelar"}},
        {"Klingon", english_buttons},
        {"Arabic", {"نعم", "لا", "ألغِ"}},
        {"Farsi", {"بله", "نه", "انصراف"}},
        {nullptr, english_buttons},
    };
    {
        t_qt_translations qt;
        EXPECT_EQ(new_message_box_buttons(), english_buttons) << "none before a language is followed";
        for (const auto& c : cases) {
            SCOPED_TRACE(c.language ? c.language : "no name");
            qt.follow_language(c.language);
            settle();
            EXPECT_EQ(new_message_box_buttons(), c.buttons);
            // Qt's Arabic and Farsi would mirror every window.
            EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
            qt.follow_language("German");
        }
        EXPECT_EQ(new_message_box_buttons(), (QStringList{"Ja", "Nein", "Abbrechen"}));
    }
    EXPECT_EQ(new_message_box_buttons(), english_buttons) << "none once it is gone";
}

// A live change reaches what is open: Qt sends it LanguageChange, and its standard buttons and
// labels read again.
TEST(qt_translations, an_open_message_box_follows_a_change_of_language) {
    t_qt_translations qt;
    qt.follow_language("German");
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.show();
    settle();
    EXPECT_EQ(message_box_buttons(box), (QStringList{"Ja", "Nein", "Abbrechen"}));
    qt.follow_language("English");
    settle();
    EXPECT_EQ(message_box_buttons(box), english_buttons);
    qt.follow_language("French");
    settle();
    EXPECT_EQ(message_box_buttons(box), (QStringList{"Oui", "Non", "Annuler"}));
}

// Every language for which Debian's qt6-translations-l10n ships Qt's base texts reads them: a
// misspelt locale in the table would leave its file unread. The others stay English.
TEST(qt_translations, every_language_qt_ships_texts_for_reads_them) {
    const QStringList shipped{"Arabic",
                              "Bulgarian",
                              "Chinese (Simplified)",
                              "Chinese (Traditional)",
                              "Croatian",
                              "Czech",
                              "Danish",
                              "Dutch",
                              "Farsi",
                              "Finnish",
                              "French",
                              "German",
                              "Hungarian",
                              "Italian",
                              "Korean",
                              "Latvian",
                              "Polish",
                              "Portuguese",
                              "Russian",
                              "Slovak",
                              "Spanish",
                              "Turkish",
                              "Ukrainian"};
    const QString english = look_in_label();
    ASSERT_EQ(english, "Look in:");
    t_qt_translations qt;
    for (const t_language& language : language_table) {
        SCOPED_TRACE(language.english_name);
        // From English each time: a language left over from the one before cannot pass for this one's.
        qt.follow_language("English");
        qt.follow_language(language.english_name);
        if (shipped.contains(language.english_name))
            EXPECT_NE(look_in_label(), english);
        else
            EXPECT_EQ(look_in_label(), english);
        EXPECT_EQ(qt_translation_locale(language.english_name).isEmpty(),
                  language.english_name == std::string_view("English"))
            << "every other language has a locale, for a translation installed later";
    }
}

// A file dialog without a title of its own takes Qt's, which follows the language too.
TEST(qt_translations, a_file_dialogs_own_title_reads_the_chosen_language) {
    const auto titles = [] {
        t_file_dialog open;
        t_file_dialog save;
        save.kind = t_file_dialog_kind::save;
        return QStringList{open.caption(), save.caption()};
    };
    EXPECT_EQ(titles(), (QStringList{"Open", "Save As"}));
    t_qt_translations qt;
    qt.follow_language("German");
    EXPECT_EQ(titles(), (QStringList{"Öffnen", "Speichern unter"}));
    qt.follow_language("English");
    EXPECT_EQ(titles(), (QStringList{"Open", "Save As"}));
}

#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>
#include <iterator>

#include "texts/languages.h"

namespace {

struct t_qt_locale {
    const char* language;  // the English name of the language table
    const char* locale;    // Qt's, as its translation files are named; empty: Qt's texts are English
};

// Every language keeps its locale whether Qt ships a translation for it or not: where none is
// installed (Debian ships none for Afrikaans, Albanian, Estonian, Greek, Indonesian, Lithuanian,
// Malay, Norwegian Bokmål, Romanian, Slovenian, Swedish, Thai and Vietnamese) Qt's texts are
// English, and a translation installed later is found. The program's Portuguese is Brazil's, and
// its Norwegian Bokmål.
constexpr t_qt_locale qt_locales[] = {
    {"Afrikaans", "af"},
    {"Albanian", "sq"},
    {"Arabic", "ar"},
    {"Bulgarian", "bg"},
    {"Chinese (Simplified)", "zh_CN"},
    {"Chinese (Traditional)", "zh_TW"},
    {"Croatian", "hr"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", ""},
    {"Estonian", "et"},
    {"Farsi", "fa"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hungarian", "hu"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Malaysian", "ms"},
    {"Norwegian", "nb"},
    {"Polish", "pl"},
    {"Portuguese", "pt_BR"},
    {"Romana", "ro"},
    {"Russian", "ru"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
};
static_assert(std::size(qt_locales) == language_count, "a language without Qt's locale");

}  // namespace

QString qt_translation_locale(const char* language) {
    const int32_t index = find_language_index(language);
    if (index < 0) return {};
    for (const t_qt_locale& row : qt_locales)
        if (std::strcmp(row.language, language_table[index].english_name) == 0)
            return QString::fromLatin1(row.locale);
    return {};
}

t_qt_translations::t_qt_translations() = default;

t_qt_translations::~t_qt_translations() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

void t_qt_translations::follow_language(const char* language) {
    const QString locale = qt_translation_locale(language);
    auto translator = std::make_unique<QTranslator>();
    // Widgets, printing and the network are all of Qt's base module.
    const bool found =
        !locale.isEmpty() && translator->load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    if (!found) return;
    // Qt's Arabic and Farsi declare right to left, which would mirror every window: the program's
    // windows and drawings are laid out left to right in every language.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
}

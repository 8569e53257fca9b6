#pragma once

#include <QString>

#include <memory>

class QTranslator;

// Qt's own texts (the labels of the file and print dialogs, the standard buttons of message boxes,
// the edit menu of a text field, the names of shortcut keys) in the language chosen in the program,
// whatever the desktop's is: a question in German has German buttons, also on an English desktop.

// The locale of Qt's translation for a language the program knows by the name set_language takes
// (native or English): "de", "zh_CN", "pt_BR". Empty for English and for a name that is no
// language's, which set_language takes for English too.
QString qt_translation_locale(const char* language);

// The translator of Qt's texts installed on the application: none (Qt's English) until a language
// is followed, and none again once this is destroyed.
class t_qt_translations {
public:
    t_qt_translations();
    ~t_qt_translations();
    t_qt_translations(const t_qt_translations&) = delete;
    t_qt_translations& operator=(const t_qt_translations&) = delete;

    // Installs Qt's translation for the language in place of the one before, or none where Qt
    // ships none for it (its texts are English then). Qt sends every widget a LanguageChange
    // event; a dialog made afterwards reads the new texts.
    void follow_language(const char* language);

private:
    std::unique_ptr<QTranslator> translator_;
};

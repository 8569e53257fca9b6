#pragma once

#include <memory>

class QTranslator;

// Qt's own texts (the labels of the file and print dialogs, the standard buttons of message boxes,
// the edit menu of a text field, the names of shortcut keys) in the desktop's language, as every
// Qt program on the desktop shows them. The program's own texts follow the language chosen in it;
// these are not among them.
//
// Installs Qt's translation for the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) on
// the application, for as long as the returned translator lives. Null where Qt has none for them:
// its texts stay English.
std::unique_ptr<QTranslator> install_qt_translations();

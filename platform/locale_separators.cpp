#include "platform/locale_separators.h"

#include <QLocale>

// QLocale() is the user's locale, taken from the environment at start.
QChar decimal_separator() {
    QString s = QLocale().decimalPoint();
    return s.isEmpty() ? QChar(u'.') : s.front();
}

QChar list_separator() {
    return decimal_separator() == QChar(u',') ? QChar(u';') : QChar(u',');
}

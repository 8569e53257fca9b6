#pragma once

// Texts as the program shows them to its user, for tests that run under any locale (scripts/test
// runs the tests of files under a decimal-comma one too).

#include <QString>

#include "platform/locale_separators.h"

// A text written with "." for the decimal point ("12.5", "B3|2.5"), with the user's separator
// in its place ("12,5" in German).
inline QString in_user_format(const char* c_text) {
    QString text = QString::fromUtf8(c_text);
    text.replace(QChar(u'.'), decimal_separator());
    return text;
}

// A line of a CSV file as the program writes it for its user: "|" stands for the list separator
// ("," or, where the decimal separator is ",", ";") and "." for the decimal separator.
inline QString in_user_csv(const char* c_text) {
    QString text = in_user_format(c_text);
    text.replace(QChar(u'|'), list_separator());
    return text;
}

#pragma once

#include <QChar>

// The user's number format, for texts people read and for CSV files they open in a spreadsheet:
// the decimal separator of the current locale, and a list separator that cannot be mistaken for
// it (";" where the decimal separator is ",", else ",").
QChar decimal_separator();
QChar list_separator();

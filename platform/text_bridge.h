#pragma once

#include <QString>

#include <string_view>

class my_utf8_string;
class my_w_string;
struct fractional_double;

// The one place where the model's texts and numbers meet Qt's, so every window reads and writes
// them alike.

// --- texts -------------------------------------------------------------------------------------------
// The model's UTF-16 texts, and the UTF-8 texts of the slots, the settings and the files.
// A null text gives the empty text. A plain "..." literal is ambiguous on purpose: say which it is
// with utf8_to_qstring. A text is taken as it stands: a leading U+FEFF is a character of it (only
// the first bytes of a file are a byte-order mark), and no byte order is guessed.
// What enters the model (to_w_string, to_utf8_string) passes xml_safe_text on the way: the model's
// texts go to its XML files, and every field of every window is read through here, so a control
// character pasted into any of them enters as U+FFFD.
QString to_qstring(const my_w_string& text);
QString to_qstring(const my_utf8_string& text);
QString to_qstring(const char16_t* text);
QString utf8_to_qstring(const char* text);
QString utf8_to_qstring(std::string_view text);
my_w_string to_w_string(const QString& text);
my_utf8_string to_utf8_string(const QString& text);
// The text without the blanks and control characters at both ends, as typed texts are read.
QString trimmed_text(const QString& text);
// A text from outside the program (a workbook, a CSV file, a paste) as the program can keep it:
// its own files are XML, which cannot hold a control character other than tab, line feed and
// carriage return, nor U+FFFE, U+FFFF or half of a surrogate pair. Each of those becomes U+FFFD
// as the text enters.
QString xml_safe_text(QString text);

// --- numbers as the user types and reads them ---------------------------------------------------------
// The user's decimal separator is the only one: in a comma locale "12,5" is 12.5 and a "." ends the
// number. There are no group separators ("1,500" and "1.500" are not numbers), blanks and control
// characters at both ends are ignored, and only finite numbers are read ("inf", "nan", "1e999" are
// not numbers). Digits of the user's own script read as well; written numbers use ASCII digits.

// The shortest form with up to 15 significant digits, as a grid shows a real: 1500, 12.5, 1e+20.
// Zero is "0", never "-0".
QString number_to_text(double value);
// Exactly `decimals` decimals (0..15); a value of 1e15 or more takes the shortest form instead.
QString number_to_text_fixed(double value, int decimals);
// A decimal number ("12,5", "-3", "1e3"), no fraction. value is changed only when the text is one.
bool text_to_number(const QString& text, double& value);

// A length as the grids show it: "12 3/8", "3/8", "1500", "12.5" (user's separator), "0". A whole too
// large for a 64-bit integer is written in the shortest form.
QString fractional_to_text(const fractional_double& value);
// As fractional_to_text, but a whole with decimals is written with exactly `decimals` of them and
// nothing after it.
QString fractional_to_text_fixed(const fractional_double& value, int decimals);
// "12 3/8", "3/8", "-1/2" or a decimal number in the user's form; the fraction kept as written.
// An empty or blank text is false and leaves the value as it is. Any other text is read from zero,
// and one that fails keeps what could be read ("12.5" in a comma locale: false, 12); a number too
// large to hold is false with zero.
bool text_to_fractional(const QString& text, fractional_double& value);

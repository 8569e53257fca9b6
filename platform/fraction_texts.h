#pragma once

#include <QString>

struct fractional_double;
struct fractional_long;

// Lengths as the grids and edits show them and as the user types them: "12 3/8", "3/8", "1500",
// "12.5" in the user's decimal separator (platform/text_bridge.h does the work).

// "12 3/8", "3/8", "1500", "12.5", "0".
QString fraction_to_text(const fractional_double& value);
// A whole with decimals gets exactly `decimals` of them, and no fraction after it.
QString fraction_to_text_fixed(const fractional_double& value, int decimals);

// Blanks and control characters at both ends are ignored; an empty or blank text is false and
// leaves the value as it is. A text that does not read is false and keeps what could be read.
bool text_to_fraction(const QString& text, fractional_double& value);
// The same for a mixed number of whole numbers only (a decimal does not read).
bool text_to_fraction_long(const QString& text, fractional_long& value);
// Zero for an empty or blank text, else what the text reads as (what could be read of a text
// that does not read).
fractional_double fraction_from_text(const QString& text);
// The same; error tells whether a text that is not blank failed to read.
fractional_double fraction_from_text_checked(const QString& text, bool& error);

// The order of two cells of a numeric column: negative, 0 or positive. An empty cell comes before
// every number (two empty ones are equal); numbers within 1e-5 of each other are equal, so "1/2",
// "0.5" and "0.50001" sort together.
int compare_numeric_cells(const QString& a, const QString& b);

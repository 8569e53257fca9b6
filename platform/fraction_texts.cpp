/*
 * Wraps the fractional conversions in QString calls, adding blank handling and a numeric cell
 * comparison. A text is blank when trimmed_text leaves nothing. A blank text is never parsed, so
 * it reads as zero without error.
 */
#include "platform/fraction_texts.h"

#include "foundation/fractional.h"
#include "platform/text_bridge.h"

namespace {

bool is_blank(const QString& text) {
    return trimmed_text(text).isEmpty();
}

}  // namespace

QString fraction_to_text(const fractional_double& value) {
    return fractional_to_text(value);
}

QString fraction_to_text_fixed(const fractional_double& value, int decimals) {
    return fractional_to_text_fixed(value, decimals);
}

bool text_to_fraction(const QString& text, fractional_double& value) {
    return text_to_fractional(text, value);
}

bool text_to_fraction_long(const QString& text, fractional_long& value) {
    // A blank text fails before parsing, and value stays as it was.
    const QString t = trimmed_text(text);
    if (t.isEmpty()) return false;
    // Whole numbers only: the decimal separator plays no part.
    return value.parse_wide_text(reinterpret_cast<const char16_t*>(t.utf16()));
}

fractional_double fraction_from_text_checked(const QString& text, bool& error) {
    fractional_double value;
    // error is set only when a non-blank text fails to read; a blank text gives the default value
    // with no error.
    error = !is_blank(text) && !text_to_fractional(text, value);
    return value;
}

fractional_double fraction_from_text(const QString& text) {
    bool error = false;
    return fraction_from_text_checked(text, error);
}

int compare_numeric_cells(const QString& a, const QString& b) {
    const bool a_empty = is_blank(a);
    const bool b_empty = is_blank(b);
    // An empty cell against a filled one gives -1, so empties come first; two empties give 0.
    if (a_empty || b_empty) return a_empty && b_empty ? 0 : a_empty ? -1 : 1;
    const double d = fraction_from_text(a).to_double() - fraction_from_text(b).to_double();
    // Example: "1/2" against "0.50001" gives d = -0.00001, which is not below -1e-5, so they
    // compare equal.
    return d < -1e-5 ? -1 : d > 1e-5 ? 1 : 0;
}

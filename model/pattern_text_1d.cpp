// The text a pattern shows on one line.

#include <memory>
#include <string>

#include "foundation/numeric.h"
#include "model/solution_fractional_1d.h"

namespace {

// Tolerance in degrees under which an end angle counts as 90, a square cut.
constexpr double angle_eps = 1e-6;

// A number written in "C" notation, its point as the user writes it.
void append_number(std::u16string& text, const char16_t* number, char16_t separator) {
    // The walk stops at the terminating zero, so number must be zero-terminated.
    for (const char16_t* c = number; *c; ++c)
        text += *c == u'.' ? separator : *c;
}

void append_owned(std::u16string& text, char16_t* owned, char16_t separator) {
    // The buffer that to_wide_text returns is taken over here and freed once its characters are
    // appended, also when appending throws.
    std::unique_ptr<char16_t[]> hold(owned);
    append_number(text, hold.get(), separator);
}

void append_angle(std::u16string& text, double angle, char16_t separator) {
    my_w_string s;
    // The angle is written with 2 as the decimals argument, behind a space that parts it from the
    // length.
    s.set_double(angle, 2);
    text += u' ';
    append_number(text, s.c_str(), separator);
}

// One item of the line: a run, or a single piece as a run of one.
void append_item(std::u16string& text, const t_piece_1d_quantity_fractional& item, bool counted,
                 bool brackets, bool angles, bool show_labels, bool show_customers, char16_t separator) {
    // Only a run of more than one gets the count prefix: a run of 3 pieces of 1200 reads 3x1200+,
    // and a single piece reads 1200+.
    if (counted && item.count > 1) {
        text += my_w_string(item.count).c_str();
        text += u'x';
    }
    if (brackets) text += u'(';
    append_owned(text, item.length.to_wide_text(), separator);
    if (angles) {
        append_angle(text, item.a1, separator);
        append_angle(text, item.a2, separator);
    }
    if (show_labels && !item.label.is_empty()) {
        text += u' ';
        text += item.label.c_str();
    }
    if (show_customers && !item.customer.is_empty()) {
        text += u' ';
        text += item.customer.c_str();
    }
    if (brackets) text += u')';
    // Every item ends with '+'; pattern_text drops the last one.
    text += u'+';
}

}  // namespace

// With group, identical pieces are joined into counted runs; otherwise each piece is written on
// its own, uncounted.
my_w_string t_solution_fractional_1d::pattern_text(bool group, bool show_labels, bool show_customers,
                                                   bool show_waste, int32_t waste_decimals,
                                                   char16_t decimal_separator) const {
    // Brackets and angles are decided for the whole pattern, so every item reads alike.
    bool all_square = true;
    bool any_label = false;
    bool any_customer = false;
    for (const t_piece_fractional_1d& p : pieces) {
        // One piece off 90 at either end makes the angles shown for every item of the pattern.
        if (!equal_eps(p.a1, 90.0, angle_eps) || !equal_eps(p.a2, 90.0, angle_eps)) all_square = false;
        if (show_labels && !p.label.is_empty()) any_label = true;
        if (show_customers && !p.customer.is_empty()) any_customer = true;
    }
    // Brackets keep an item's length, angles, label and customer together once any item shows more
    // than its length.
    const bool brackets = !all_square || any_label || any_customer;

    std::u16string text;
    if (group) {
        for (const t_piece_1d_quantity_fractional& run : group_identical_pieces_1d(pieces))
            append_item(text, run, true, brackets, !all_square, show_labels, show_customers, decimal_separator);
    } else {
        // One run object serves every piece; assign_from_piece overwrites it on each turn.
        t_piece_1d_quantity_fractional single;
        for (const t_piece_fractional_1d& p : pieces) {
            single.assign_from_piece(p);
            append_item(text, single, false, brackets, !all_square, show_labels, show_customers,
                        decimal_separator);
        }
    }
    // The guard matters for a pattern without pieces, where text stays empty and pop_back would
    // have nothing to remove.
    if (!text.empty()) text.pop_back();  // the last "+"

    if (show_waste) {
        text += u'<';
        // The waste follows the pieces in angle brackets with waste_decimals decimals, for example
        // 1200+800<150>, its point written as decimal_separator.
        append_owned(text, waste.length.to_wide_text_decimals(waste_decimals), decimal_separator);
        text += u'>';
    }
    return my_w_string(text.c_str());
}

/*
 * Builds the refusal texts for jobs that mix decimals with fractions or use fractions that are too
 * fine. Each offending item's index code is turned into one line by item_line. Negative codes are
 * technical parameters named by caption, and non-negative codes fall into consecutive ranges for
 * the parts, extra, stock and inventory lists. Values are formatted by value_text in "C" form with
 * the user's separator swapped in for the point. joined then puts the title and item lines
 * together, leaving out empty lines.
 */
#include "windows/run_reports.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>

#include "foundation/fractional.h"
#include "foundation/utf_conversion.h"
#include "model/error_with_info.h"
#include "texts/text_slots.h"

namespace {

// How an item's value reaches its line: the real of the mixed report, or a fraction.
struct t_item_value {
    bool is_fraction = false;
    double real = 0.0;
    fractional_double fraction;
};

// A number in "C" notation with the user's separator in place of the point.
std::string with_separator(std::string text, const std::string& separator) {
    // The search resumes after the inserted separator, so a separator that is itself "." is never
    // matched again. For example, "1.5e+06" with "," becomes "1,5e+06".
    for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at + separator.size()))
        text.replace(at, 1, separator);
    return text;
}

// "%lg": the shortest form with up to six significant digits.
std::string real_text(double value, const std::string& separator) {
    // -0.0 compares equal to 0.0, so this assignment turns negative zero into positive zero.
    if (value == 0.0) value = 0.0;  // no "-0"
    char buffer[64];
    // General format with six significant digits matches "%lg", for example 0.1234567 becomes
    // "0.123457" and 1500000 becomes "1.5e+06".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    // If the conversion fails, the text is empty, and joined then drops the line.
    if (error != std::errc()) return std::string();
    return with_separator(std::string(buffer, end), separator);
}

std::string value_text(const t_item_value& v, const std::string& separator) {
    if (!v.is_fraction) return real_text(v.real, separator);
    return with_separator(v.fraction.to_utf8_string().c_str(), separator);
}

// The caption of a technical parameter's code; null for a code that names none.
const char* parameter_caption(int32_t code, bool real_item) {
    switch (code) {
        case index_code_cutter_thickness_2d:
        case index_code_cutter_thickness_1d:
            return txt_cut_thickness;
        case index_code_maximal_cut_length_2d:
            return txt_maximal_cut_length;
        case index_code_minimal_break_width_2d:
            return txt_minimal_break_size;
        case index_code_minimal_useful_size_2d:
        case index_code_minimal_useful_size_1d:
            return txt_minimal_useful_size;
        case index_code_size_tolerance_2d:
            return txt_tolerance_height;
        case index_code_edge_band_tolerance_2d:
            return txt_tolerance_edge_bands;
        case index_code_waste_less_equal_to_1d:
        case index_code_waste_greater_equal_to_1d:
            return txt_waste_range;
        case index_code_extra_value:
            // The extra value's caption tells whether the item held a real or a fraction.
            return real_item ? txt_parameter_is_real : txt_parameter_is_fractional;
        default:
            return nullptr;
    }
}

std::string row_line(const char* list, int64_t row, const std::string& value) {
    return std::string(list) + "; " + txt_row + "=" + std::to_string(row) + "; " + txt_value + "=" + value;
}

// The line that names the item of index code `code`; empty when the code names nothing.
std::string item_line(int32_t code, const t_item_value& v, int32_t parts_count, int32_t stock_count,
                      int32_t extra_count, const std::string& separator) {
    if (code < 0) {
        const char* caption = parameter_caption(code, !v.is_fraction);
        // A parameter code with no caption gives an empty line, which joined leaves out.
        if (!caption) return std::string();
        return std::string(caption) + "=" + value_text(v, separator);
    }
    // 64 bits, so counts near the 32-bit limit cannot wrap the range ends.
    const int64_t c = code;
    const int64_t parts_end = parts_count;
    const int64_t extras_end = parts_end + extra_count;
    // Example with 3 parts, 2 extras and 4 stock rows: codes 0 to 2 are parts rows 1 to 3, codes 3
    // and 4 are extra quantities, codes 5 to 8 are stock rows 1 to 4, and code 9 is inventory
    // extra row 1.
    const int64_t stock_end = extras_end + stock_count;
    if (c < parts_end) return row_line(txt_pieces_caps, c + 1, value_text(v, separator));
    if (c < extras_end) {
        // A quantity of the extra components: always a plain number.
        const double real = v.is_fraction ? v.fraction.to_double() : v.real;
        return std::string(txt_extra_components_of_parts) + " [" + txt_quantity + "]=" + real_text(real, separator);
    }
    if (c < stock_end) return row_line(txt_stock_caps, c - extras_end + 1, value_text(v, separator));
    return row_line(txt_extra_components, c - stock_end + 1, value_text(v, separator));
}

my_utf8_string joined(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        // Empty lines are skipped, and a break is added only before a later line, so no break
        // follows the last line.
        if (line.empty()) continue;
        if (!text.empty()) text += '\n';
        text += line;
    }
    return my_utf8_string(text.c_str());
}

std::string separator_utf8(char16_t separator) {
    // A zero separator falls back to the point, and the array is zero-terminated for the
    // conversion.
    const char16_t text[2] = {separator ? separator : u'.', 0};
    return wide_to_utf8_string(text);
}

}  // namespace

my_utf8_string format_mixed_numbers_report(int32_t real_index, double real_value, int32_t fractional_index,
                                           const fractional_double& fractional_value, int32_t parts_count,
                                           int32_t stock_count, int32_t extra_count, char16_t decimal_separator) {
    const std::string separator = separator_utf8(decimal_separator);
    t_item_value real;
    real.real = real_value;
    t_item_value fraction;
    fraction.is_fraction = true;
    fraction.fraction = fractional_value;
    return joined({txt_cannot_mix_fractions,
                   item_line(real_index, real, parts_count, stock_count, extra_count, separator),
                   item_line(fractional_index, fraction, parts_count, stock_count, extra_count, separator)});
}

my_utf8_string format_rounding_report(int32_t index, const fractional_double& value, int32_t parts_count,
                                      int32_t stock_count, int32_t extra_count, int32_t power,
                                      char16_t decimal_separator) {
    const std::string separator = separator_utf8(decimal_separator);
    // Clamping keeps the shift defined: power 3 gives "1/8", -2 gives "1/1", and 70 gives 2^63.
    const uint64_t denominator = uint64_t(1) << std::clamp(power, 0, 63);
    t_item_value fraction;
    fraction.is_fraction = true;
    fraction.fraction = value;
    return joined({std::string(txt_fractions_must_be_rounded) + ": 1/" + std::to_string(denominator),
                   item_line(index, fraction, parts_count, stock_count, extra_count, separator)});
}

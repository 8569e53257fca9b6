#include "results/pattern_file_texts_1d.h"

#include <algorithm>
#include <memory>

#include "foundation/fractional.h"
#include "foundation/my_utf8_string.h"
#include "foundation/my_w_string.h"
#include "settings/column_sets.h"
#include "settings/piece_column_text_1d.h"

namespace {

using t_pieces = t_columns_pieces_1d;

// The columns that carry a piece's own value; the others (row number, height, grinding, colour,
// rotations, price) never go into the files.
constexpr struct {
    t_column_info t_pieces::*member;
    bool number;
} file_columns[] = {
    {&t_pieces::length, true},     {&t_pieces::start_bottom, true}, {&t_pieces::start_top, true},
    {&t_pieces::end_bottom, true}, {&t_pieces::end_top, true},      {&t_pieces::angle1, true},
    {&t_pieces::angle2, true},     {&t_pieces::customer, false},    {&t_pieces::label, false},
    {&t_pieces::mass, true},       {&t_pieces::area, true},
};

}  // namespace

char separator_byte(char16_t separator, char fallback) {
    return separator > 0 && separator < 0x80 ? static_cast<char>(separator) : fallback;
}

std::vector<t_pattern_file_column> pattern_file_columns(const t_columns_pieces_1d& columns) {
    std::vector<t_pattern_file_column> kept;
    for (const auto& c : file_columns) {
        const t_column_info& info = columns.*c.member;
        // As the piece table shows it: the width only sizes the table's column, and a layout that
        // has not been given widths yet (a first start) still shows its columns there.
        if (info.visible && info.index != -1) kept.push_back({c.member, info.index, c.number});
    }
    std::stable_sort(
        kept.begin(), kept.end(),
        [](const t_pattern_file_column& a, const t_pattern_file_column& b) { return a.index < b.index; });
    return kept;
}

std::string with_decimal_separator(const char* number, char decimal_separator) {
    std::string text(number ? number : "");
    if (decimal_separator != '.') std::replace(text.begin(), text.end(), '.', decimal_separator);
    return text;
}

std::string length_text(const fractional_double& value, char decimal_separator) {
    std::unique_ptr<char[]> text(value.to_text());
    return with_decimal_separator(text.get(), decimal_separator);
}

std::string utf8_text(const my_w_string& text) {
    std::unique_ptr<char[]> utf8(text.to_utf8());
    return utf8 ? std::string(utf8.get()) : std::string();
}

std::string piece_column_text(const t_piece_fractional_1d& piece, const t_columns_pieces_1d& columns,
                              const t_pattern_file_column& column, char decimal_separator) {
    const my_utf8_string text = piece_1d_column_text(piece, columns, column.index);
    return column.number ? with_decimal_separator(text.c_str(), decimal_separator)
                         : std::string(text.c_str());
}

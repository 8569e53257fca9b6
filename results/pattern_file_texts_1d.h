#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/column_info.h"

class my_utf8_string;
class my_w_string;
struct fractional_double;
struct t_columns_pieces_1d;
struct t_piece_fractional_1d;

// What the CSV and XLSX writers of the cutting patterns share: the piece columns they carry and
// the texts of numbers in the user's decimal separator.

// The byte a separator is written as: itself when it is one ASCII character, else the fallback.
char separator_byte(char16_t separator, char fallback);

// A piece column of the files: where the table shows it, and whether its value is a number.
struct t_pattern_file_column {
    t_column_info t_columns_pieces_1d::*member;
    int32_t index;
    bool number;
};

// The columns of the files, in the table's order; empty when the table shows none of them.
std::vector<t_pattern_file_column> pattern_file_columns(const t_columns_pieces_1d& columns);

// A number text ("C" notation) with decimal_separator in place of its point.
std::string with_decimal_separator(const char* number, char decimal_separator);
std::string length_text(const fractional_double& value, char decimal_separator);

std::string utf8_text(const my_w_string& text);

// A piece's value in that column, as the files write it.
std::string piece_column_text(const t_piece_fractional_1d& piece, const t_columns_pieces_1d& columns,
                              const t_pattern_file_column& column, char decimal_separator);

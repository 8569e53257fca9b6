// The cutting patterns as a CSV file.

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/atomic_file.h"
#include "foundation/csv.h"
#include "model/solution_fractional_1d.h"
#include "results/pattern_file_texts_1d.h"
#include "results/patterns_files_1d.h"
#include "settings/column_sets.h"
#include "texts/text_slots.h"

namespace {

// Every line ends with CR LF, the last one of the file included.
constexpr const char* line_end = "\r\n";

// Text is copied as it is unless csv_needs_quotes asks for quotes; then each inner quote is
// doubled, so a"b becomes "a""b".
void append_quoted_if_needed(std::string& out, const std::string& text, char separator) {
    if (!csv_needs_quotes(text.c_str(), separator)) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// A values line: every field followed by the separator.
void append_field(std::string& out, const std::string& text, char separator) {
    append_quoted_if_needed(out, text, separator);
    out += separator;
}

// The heading line is joined by a literal ';' whatever separator is, while the captions and values
// below use separator. For example, number 3 and quantity 5 give the bar caption, ";3;", the
// quantity caption and ";5".
void write_csv_bar_block(const t_solution_fractional_1d& p, int32_t number, std::string& out, char separator,
                         char decimal) {
    out += txt_bar;
    out += ';';
    out += std::to_string(number);
    out += ';';
    out += txt_quantity;
    out += ';';
    out += std::to_string(p.quantity);
    out += line_end;

    // The captions are written bare and without a trailing separator, and they stand in the same
    // order as the values line below.
    const char* captions[] = {txt_length,   txt_width, txt_material, txt_label,
                              txt_priority, txt_mass,  txt_area};
    for (size_t i = 0; i < std::size(captions); ++i) {
        if (i > 0) out += separator;
        out += captions[i];
    }
    out += line_end;

    // Numbers go through the quoting too: a decimal separator equal to the list separator must
    // not split a value in two.
    append_field(out, length_text(p.length, decimal), separator);
    append_field(out, length_text(p.width, decimal), separator);
    append_field(out, utf8_text(p.material), separator);
    append_field(out, utf8_text(p.label), separator);
    // The priority is an integer, so no decimal separator applies to it.
    append_field(out, std::to_string(p.priority), separator);
    append_field(out, length_text(p.mass, decimal), separator);
    append_field(out, length_text(p.area, decimal), separator);
    out += line_end;
}

// Returns false and appends nothing when the table shows none of the columns. write_csv ignores
// that result, so the block then goes straight from the bar to the leftover.
bool write_csv_pieces(const t_solution_fractional_1d& p, std::string& out, char separator, char decimal,
                      bool pieces_heading, const t_columns_pieces_1d& columns) {
    const std::vector<t_pattern_file_column> shown = pattern_file_columns(columns);
    if (shown.empty()) return false;
    if (pieces_heading) {
        out += txt_pieces;
        out += line_end;
        for (size_t i = 0; i < shown.size(); ++i) {
            if (i > 0) out += separator;
            out += columns.header_text_utf8(shown[i].index).c_str();
        }
        out += line_end;
    }
    // One line per piece, with its values in the order of the shown columns.
    for (const t_piece_fractional_1d& piece : p.pieces) {
        for (const t_pattern_file_column& column : shown)
            append_field(out, piece_column_text(piece, columns, column, decimal), separator);
        out += line_end;
    }
    return true;
}

// The leftover section is three lines without separators and carries only its length.
void write_csv_waste(const t_solution_fractional_1d& p, std::string& out, char decimal) {
    out += txt_waste_2;
    out += line_end;
    out += txt_length;
    out += line_end;
    out += length_text(p.waste.length, decimal);
    out += line_end;
}

}  // namespace

// The block is appended to out and out is never cleared, so several calls build one file pattern
// after pattern.
void write_csv(const t_solution_fractional_1d& pattern, int32_t number, std::string& out, char separator,
               char decimal_separator, bool pieces_heading, const t_columns_pieces_1d& columns) {
    write_csv_bar_block(pattern, number, out, separator, decimal_separator);
    write_csv_pieces(pattern, out, separator, decimal_separator, pieces_heading, columns);
    write_csv_waste(pattern, out, decimal_separator);
}

bool export_csv(const t_list_of_bars& patterns, const std::string& path, char16_t list_separator,
                char16_t decimal_separator, const t_columns_pieces_1d& columns, int32_t bar_index) {
    const char separator = separator_byte(list_separator, ';');
    const char decimal = separator_byte(decimal_separator, '.');
    // An index below 0 or at or past the count makes one false, so every pattern is written.
    const bool one = bar_index >= 0 && bar_index < patterns.count;

    // The whole file is built first and then replaces the old one, so a full disk half way
    // leaves the old file and reports the failure.
    std::string out("\xEF\xBB\xBF");
    // number counts list nodes from 0 and the block is numbered number + 1; bar_index 2 writes the
    // third node as pattern 3.
    int32_t number = 0;
    for (const t_node_single_link* node = patterns.head; node; node = node->next, ++number) {
        if (one && number != bar_index) continue;
        write_csv(*t_list_of_bars::bar_of(node), number + 1, out, separator, decimal, true, columns);
        // Once the chosen pattern is written, the rest of the list is not walked.
        if (one) break;
    }
    return write_file_atomically(path, out).ok;
}

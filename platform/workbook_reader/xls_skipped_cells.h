#pragma once

// The cell records of an XLS workbook that libfreexl passes over or misreads, taken in the
// structure check's walk of the records (platform/workbook_reader/xls_record_rules.h), which
// checks them as it checks those libfreexl reads.
//
// - A formula's cell (FORMULA) holds the result of its last calculation: a number, or a flag for
//   a text (in the STRING record that follows it, after the record of a shared or array formula
//   when one begins there), a boolean, an error or an empty text. Every cell of a shared or array
//   formula holds its own. libfreexl reads none of them, nor those a copying program writes under
//   the codes of older versions' formulas.
// - An error cell (BOOLERR with its error flag) libfreexl reads as the number 1 (0 for #NULL!).
// - A text with formatting runs (RSTRING) libfreexl passes over.
//
// A formula's number and a text with runs are laid out as the number record and the text record
// libfreexl reads, as far as it reads those: libfreexl is given them as such
// (platform/workbook_reader/libfreexl_view.h), so that they read as its numbers, dates and texts
// do. The texts, booleans, errors and empty texts of formulas, and the error cells, are read here;
// a long text of wide characters Gnumeric splits inside a character across full records, without
// the flags the format puts at the head of a CONTINUE record, as Gnumeric wrote it.
// A record shorter than what is read of it, a text that does not fill its records, a STRING without
// its formula or a formula's text without its STRING is damage.

#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A cell of the first sheet read here, in place of what libfreexl gives for it.
struct t_xls_cell {
    enum class t_kind { no_value, whole, text };
    int32_t row = 0;
    int32_t column = 0;
    t_kind kind = t_kind::no_value;
    int64_t whole = 0;
    std::string text;  // UTF-8
};

// A record libfreexl is to read as a record of another type: where it begins in the workbook
// stream, and the type.
struct t_xls_retyped {
    uint64_t at = 0;
    uint16_t type = 0;
};

class t_xls_skipped_cells {
public:
    enum class t_verdict { fine, damaged, unreadable };

    t_xls_skipped_cells() = default;
    ~t_xls_skipped_cells();
    t_xls_skipped_cells(const t_xls_skipped_cells&) = delete;
    t_xls_skipped_cells& operator=(const t_xls_skipped_cells&) = delete;

    // Every record inside a part of the workbook but its BOF, in order: `at` where it begins in
    // the stream, `first_sheet` whether it is in the sheet libfreexl reads first. Past the first
    // verdict other than fine, why() says what is wrong: damage, or more values than a sheet may
    // bring (platform/workbook_limits.h), which the reading would refuse too.
    t_verdict take(uint16_t type, uint16_t version, const unsigned char* data, size_t size, uint64_t at,
                   bool first_sheet);
    const std::string& why() const { return why_; }

    // Of the first sheet, by row and column: the cells read here (taken once the last record is),
    // and the records libfreexl is to read as others, in the stream's order.
    std::vector<t_xls_cell> take_cells();
    const std::vector<t_xls_retyped>& retyped() const { return retyped_; }

private:
    enum class t_expecting { nothing, string, string_after_formula, string_continued };

    t_verdict fail(std::string why);
    t_verdict take_formula(const unsigned char* data, uint64_t at);
    t_verdict take_string_part(const unsigned char* data, size_t size, bool wide, size_t characters_at);
    t_verdict take_string_bytes(const unsigned char* bytes, size_t size, size_t record_size);
    t_verdict go_on_with_string();
    t_verdict end_string();
    t_verdict take_error_cell(const unsigned char* data);
    t_verdict put(t_xls_cell cell);
    t_verdict retype(uint64_t at, uint16_t type, const unsigned char* data);
    bool one_too_many();
    void overwritten(uint32_t row, uint32_t first_column, uint32_t last_column);
    bool utf8(const std::string& bytes, bool code_page, std::string& text);

    bool first_ = false;
    uint16_t code_page_ = 1252;  // as Excel 5 takes a workbook that names none
    bool sized_ = false;         // the first sheet's DIMENSIONS came
    uint32_t rows_ = 0;          // the sheet's size, as libfreexl bounds its cells by it
    uint32_t columns_ = 0;
    // A formula's text being read.
    t_expecting expecting_ = t_expecting::nothing;
    t_xls_cell pending_;
    uint32_t characters_left_ = 0;
    bool split_inside_ = false;  // the text's first record ends inside a character
    uint32_t bytes_left_ = 0;    // of such a text, which goes on byte by byte
    bool wide_ = false;          // the characters are UTF-16 (of an Excel 97 text)
    std::string characters_;
    std::map<uint32_t, t_xls_cell> cells_;  // by row and column
    std::vector<t_xls_retyped> retyped_;
    int64_t text_bytes_ = 0;  // of the texts in cells_, which the limits bound as the reading does
    iconv_t wide_converter_ = reinterpret_cast<iconv_t>(-1);
    iconv_t page_converter_ = reinterpret_cast<iconv_t>(-1);
    std::string why_;
};

// How many bytes of such a record are read, so many the record must hold (more than it has where
// its parts disagree on its size), as the structure check asks it of every cell record; 0 for a
// record of another type. `data` may be null when `size` is 0.
size_t skipped_cell_bytes_read(uint16_t type, uint16_t version, const unsigned char* data, size_t size);

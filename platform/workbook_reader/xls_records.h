#pragma once

// The records of an XLS workbook stream as the reader's checks meet them: each a frame of its
// type and size, two bytes each, then its data. Every number in them is little-endian, read
// byte by byte wherever it stands.

#include <cstddef>
#include <cstdint>

inline uint16_t u16_at(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

inline uint32_t u32_at(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The versions of the format a BOF names: Excel 5 (and 95), and Excel 97 to 2003.
constexpr uint16_t biff5 = 0x0500;
constexpr uint16_t biff8 = 0x0600;

constexpr size_t longest_record = 8224;  // libfreexl's record buffer; any longer it takes for the end

// The types of record: a part's beginning and end, and the workbook's globals.
constexpr uint16_t bof_record = 0x0809;
constexpr uint16_t eof_record = 0x000A;
constexpr uint16_t continue_record = 0x003C;
constexpr uint16_t password_record = 0x002F;
constexpr uint16_t sheet_record = 0x0085;
constexpr uint16_t shared_texts_record = 0x00FC;
constexpr uint16_t code_page_record = 0x0042;
constexpr uint16_t date_mode_record = 0x0022;
constexpr uint16_t format_record = 0x041E;
constexpr uint16_t cell_format_record = 0x00E0;
// A sheet's, before its cells.
constexpr uint16_t dimensions_record = 0x0200;
constexpr uint16_t row_record = 0x0208;
constexpr uint16_t column_info_record = 0x007D;
constexpr uint16_t index_record = 0x020B;
constexpr uint16_t header_record = 0x0014;
constexpr uint16_t footer_record = 0x0015;
// The cells libfreexl reads.
constexpr uint16_t number_record = 0x0203;
constexpr uint16_t label_record = 0x0204;
constexpr uint16_t boolean_record = 0x0205;  // a boolean, or an error with its flag
constexpr uint16_t rk_record = 0x027E;
constexpr uint16_t mulrk_record = 0x00BD;
constexpr uint16_t shared_label_record = 0x00FD;
// The cells without a value, which libfreexl passes over.
constexpr uint16_t blank_record = 0x0201;
constexpr uint16_t mulblank_record = 0x00BE;
// The cells it passes over, and the records of formulas that come with them.
constexpr uint16_t formula_record = 0x0006;
// A formula's cell under the codes of older versions' formulas, laid out as under 0x0006 where a
// copying program writes one into an Excel 97 workbook.
constexpr uint16_t older_formula_record = 0x0406;
constexpr uint16_t oldest_formula_record = 0x0206;
constexpr uint16_t string_record = 0x0207;
constexpr uint16_t rich_text_record = 0x00D6;
constexpr uint16_t shared_formula_record = 0x04BC;
constexpr uint16_t array_record = 0x0221;
constexpr uint16_t table_record = 0x0236;

// A record's kind: a formula's cell under the codes of the formulas of older versions, 0x0206 and
// 0x0406, is laid out as under 0x0006, as JExcelApi writes the formulas of a workbook it copies,
// and a reader of the format takes it as one.
inline uint16_t record_kind(uint16_t type) {
    return type == oldest_formula_record || type == older_formula_record ? formula_record : type;
}

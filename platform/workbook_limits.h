#pragma once

#include <cstdint>

// What a workbook may make us read and keep. The reader child counts against these as it reads,
// and the program counts again what the child hands back, so neither trusts the other's bounds.

// Cells holding a value. A used range of more cells is refused too: one stray cell far out would
// otherwise size millions.
inline constexpr int64_t sheet_max_cells = 2'000'000;
// A part of an XLSX as it inflates, whatever its ZIP entry claims.
inline constexpr uint64_t workbook_max_part_bytes = uint64_t{256} << 20;

inline constexpr int32_t sheet_max_rows = 1'048'576;
inline constexpr int32_t sheet_max_columns = 16'384;

// Every count, for the reader and the check of its answer. The program always reads with these
// values; tests make them small to meet them with small files.
struct t_workbook_limits {
    int64_t cells = sheet_max_cells;
    // Cell elements of any kind, values or not: formatted but empty cells cost reading time too.
    int64_t cell_elements = 2 * sheet_max_cells;
    // The shared strings of the whole workbook, of which the first sheet may use any.
    int64_t shared_strings = 2 * sheet_max_cells;
    // The bytes of every text handed back: shared strings and the texts of cells.
    int64_t text_bytes = int64_t{128} << 20;
    uint64_t part_bytes = workbook_max_part_bytes;
    // The elements of one part: a full sheet has a few per cell.
    int64_t part_elements = 8 * sheet_max_cells;
    // Bytes of one token of a part's XML, in UTF-8: a tag with its attribute values, a comment, a
    // processing instruction, a CDATA section, the text between two tags. The reader holds a token
    // whole until it ends, and hands it to the XML parser then; no text of a workbook's cell comes
    // near this (a cell holds at most 32,767 characters).
    int64_t token_bytes = int64_t{1} << 20;
    // The rows of a sheet and the shared strings are parsed in pieces of about this many bytes of
    // XML, cut between two rows or strings; a row four times as long is cut between its cells.
    int64_t piece_bytes = int64_t{32} << 10;
    // A piece that cannot be cut within this many bytes is refused: no cell of a workbook comes
    // near it.
    int64_t piece_cap_bytes = int64_t{16} << 20;
    // Bytes of XML, in UTF-8, that expat parses in all the parts of a workbook together, outside
    // the element that holds the many (a sheet's rows, the shared strings): all of a part without
    // one, such as the relationships. The sheet is parsed up to the end of its sheetData and the
    // workbook's part up to the end of its list of sheets, so what some workbooks hold by the
    // hundred thousand after them (merged ranges, formats by condition, defined names) is not
    // counted; before them a workbook keeps little. Expat parses it several times as slowly as
    // pugixml the pieces: 32 MiB of tags of thousands of attributes take it a second.
    int64_t outside_bytes = int64_t{32} << 20;
    // Different names of elements and attributes there, in each part. Expat keeps every name it
    // meets in tables of its own, and a name new to tables of millions costs it microseconds; a
    // workbook's vocabulary is a few hundred names.
    int64_t outside_names = 4096;
};

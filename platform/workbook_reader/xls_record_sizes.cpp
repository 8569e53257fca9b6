#include "platform/workbook_reader/xls_record_sizes.h"

#include "platform/workbook_reader/xls_formula_size.h"
#include "platform/workbook_reader/xls_records.h"
#include "platform/workbook_reader/xls_skipped_cells.h"

size_t cell_bytes_read(uint16_t type, uint16_t version, const unsigned char* data, size_t size) {
    switch (type) {
        case number_record:
            return 14;
        case rk_record:
        case shared_label_record:
            return 10;
        case boolean_record:
            return 8;  // its value and whether that is an error
        case mulrk_record: {
            // Its row and first column, a format and value for each column, and its last column.
            // libfreexl takes values as far as the record goes, so a record cut short would lose
            // some without a word: the last column must say as many as the record holds.
            if (size < 12) return 12;
            const size_t values = (size - 6) / 6;
            const bool whole =
                (size - 6) % 6 == 0 && u16_at(data + size - 2) == u16_at(data + 2) + values - 1;
            return whole ? size : size + 1;
        }
        case label_record: {
            if (size < 8) return 8;
            const size_t characters = u16_at(data + 6);
            if (version == biff5) return 8 + characters;
            if (size < 9) return 9;
            const unsigned char flags = data[8];
            return 9 + ((flags & 0x08) ? 2 : 0) + ((flags & 0x04) ? 4 : 0) +
                   characters * ((flags & 0x01) ? 2 : 1);
        }
        default:
            // The cells read beside libfreexl.
            return skipped_cell_bytes_read(type, version, data, size);
    }
}

bool read_as_cell(uint16_t type, uint16_t version) {
    return cell_bytes_read(type, version, nullptr, 0) > 0;
}

namespace {

// The settings of the workbook and its sheets that hold a number or a few, whose size is the same
// in Excel 5 and 97. A record cut short by a byte leaves its last to begin a frame with the head
// of the next, which may swallow cells and fall back into step past them.
std::optional<size_t> fixed_size(uint16_t type) {
    switch (type) {
        case 0x000C:  // how often and how a sheet calculates, and to what precision
        case 0x000D:
        case 0x000E:
        case 0x000F:
        case 0x0011:
        case 0x005F:
        case 0x0012:  // what is protected
        case 0x0013:
        case 0x0019:
        case 0x01AF:
        case 0x01BC:
        case 0x002A:  // what a page prints, and where
        case 0x002B:
        case 0x0082:
        case 0x0083:
        case 0x0084:
        case 0x0040:  // how the workbook is kept and shown
        case 0x008D:
        case 0x009C:
        case 0x00DA:
        case 0x0160:
        case 0x0161:
        case 0x01B7:
        case 0x0055:  // a sheet's columns and outline
        case 0x0081:
            return 2;
        case 0x008C:  // the country, a row's height
        case 0x0225:
            return 4;
        case 0x0010:  // a step of calculation, a page's margins, the outline's room
        case 0x0026:
        case 0x0027:
        case 0x0028:
        case 0x0029:
        case 0x0080:
            return 8;
        case 0x003D:  // the workbook's window
            return 18;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<size_t> size_of_kind(uint16_t type, uint16_t version, const unsigned char* data, size_t size) {
    const bool biff8_sizes = version == biff8;
    switch (type) {
        case bof_record:
            // Of Excel 97 its version, kind, build, year, and the versions it was saved by; some
            // writers keep to Excel 5's, which ends after the year. libfreexl reads the version and
            // kind.
            return size == 8 ? 8 : biff8_sizes ? 16 : 8;
        case eof_record:
            return 0;
        case code_page_record:
        case date_mode_record:
            return 2;
        case dimensions_record:
            return biff8_sizes ? 14 : 10;
        case cell_format_record:
            return biff8_sizes ? 20 : 16;
        case row_record:
            return 16;
        case column_info_record:
            // Its columns, width, format and flags, then two bytes that nothing reads, which some
            // writers keep to one or leave out.
            return size >= 10 && size <= 12 ? size : 12;
        case header_record:
        case footer_record:
            // A text of a page's head or foot: none, or its length (and in Excel 97 a flag of its
            // characters' width) and its characters.
            if (size == 0) return 0;
            if (!biff8_sizes) return size_t{1} + data[0];
            if (size < 3) return 3;
            return 3 + size_t{u16_at(data)} * ((data[2] & 0x01) ? 2 : 1);
        case format_record:
            // A number format: its number, then its characters' count (one byte of them in Excel
            // 5), in Excel 97 a flag of their width, and the characters.
            if (!biff8_sizes) return size < 3 ? 3 : size_t{3} + data[2];
            if (size < 5) return 5;
            if ((data[4] & ~0x01) != 0) return std::nullopt;  // runs of formatting, as no writer has them
            return 5 + size_t{u16_at(data + 2)} * ((data[4] & 0x01) ? 2 : 1);
        case boolean_record:
            // OpenOffice.org 2.0 wrote a boolean's value in two bytes, so that a ninth byte, 0,
            // follows its flag of 0; libfreexl reads the first of them.
            return size == 9 && data[6] <= 1 && data[7] == 0 && data[8] == 0 ? 9 : 8;
        case number_record:
        case rk_record:
        case shared_label_record:
        case mulrk_record:
        case label_record:
            return cell_bytes_read(type, version, data, size);
        case formula_record:
        case older_formula_record:
        case oldest_formula_record:
        case shared_formula_record:
        case array_record:
            return formula_record_size(type, version, data, size);
        case blank_record:
            return 6;
        case mulblank_record: {
            // Its row and first column, a format for each column, and its last column, which must
            // say as many as the record holds.
            if (size < 8) return 8;
            const bool whole =
                size % 2 == 0 && u16_at(data + size - 2) == u16_at(data + 2) + (size - 6) / 2 - 1;
            return whole ? size : size + 1;
        }
        case index_record: {
            // Where the rows begin, then where each block of them does.
            const size_t head = biff8_sizes ? 16 : 12;
            return size < head ? head : size + (size - head) % 4;
        }
        default:
            return fixed_size(type);
    }
}

std::optional<std::string> wrong_size(uint16_t type, uint16_t version, const unsigned char* data,
                                      size_t size) {
    const std::optional<size_t> sized = size_of_kind(type, version, data, size);
    if (!sized || *sized == size) return std::nullopt;
    return *sized > size ? short_record : long_record;
}

bool frame_of_a_cell(uint16_t type, uint16_t version, const unsigned char* data, size_t size,
                     size_t present) {
    if (!read_as_cell(type, version) || size > longest_record) return false;
    if (present == size)
        return cell_bytes_read(type, version, data, size) <= size && !wrong_size(type, version, data, size);
    if (type == mulrk_record) return size >= 12 && (size - 6) % 6 == 0;  // its last column is cut off
    if (type == boolean_record && size == 9) return true;                // its last bytes are cut off
    const std::optional<size_t> sized = size_of_kind(type, version, data, present);
    // A formula's size what its tokens carry says, which may lie past the bytes present.
    const bool formula = record_kind(type) == formula_record;
    if (sized && (*sized <= present || !formula)) return *sized == size;
    return cell_bytes_read(type, version, data, present) <= size;
}

bool begins_with_a_cell_cut_off(const unsigned char* data, size_t size, uint16_t version) {
    if (size < 4) return false;
    const uint16_t type = u16_at(data);
    const size_t length = u16_at(data + 2);
    const bool fixed =
        type == number_record || type == rk_record || type == shared_label_record || type == boolean_record;
    return fixed && length > size - 4 && frame_of_a_cell(type, version, data + 4, length, size - 4);
}

t_kept frame_of_a_kept_global(uint16_t type, uint16_t version, const unsigned char* data, size_t size) {
    switch (type) {
        case code_page_record:
        case date_mode_record:
            return size == 2 ? t_kept::few_bytes : t_kept::no;
        case cell_format_record:
        case format_record:
            return size_of_kind(type, version, data, size) == size ? t_kept::yes : t_kept::no;
        case sheet_record: {
            // Where it begins, its state and kind, then its name: its length, in Excel 97 a flag of
            // its characters' width, and the characters.
            if (size < 8 || data[6] == 0) return t_kept::no;
            const bool whole = version != biff8
                                   ? size == 7u + data[6]
                                   : data[7] <= 1 && size == 8u + data[6] * (data[7] != 0 ? 2u : 1u);
            return whole ? t_kept::yes : t_kept::no;
        }
        default:
            return t_kept::no;
    }
}

bool ends_in_records_with(const unsigned char* data, size_t size, uint16_t version, bool globals,
                          bool from_any, std::vector<unsigned char>& walk) {
    // From the end back, of the frames from each byte: whether they run in step to the end, and
    // whether with a cell.
    constexpr unsigned char in_step = 1;
    constexpr unsigned char with_cell = 2;
    walk.assign(size + 1, 0);
    walk[size] = in_step;
    for (size_t from = size; from-- > 0;) {
        if (from + 4 > size) continue;
        const size_t length = u16_at(data + from + 2);
        if (from + 4 + length > size) continue;
        const unsigned char after = walk[from + 4 + length];
        if ((after & in_step) == 0) continue;
        const uint16_t type = u16_at(data + from);
        // A record of the globals of a few bytes, which other bytes may well read as, counts only
        // where the frames run in step from the first byte on.
        const t_kept kept = globals ? frame_of_a_kept_global(type, version, data + from + 4, length)
                            : frame_of_a_cell(type, version, data + from + 4, length, length) ? t_kept::yes
                                                                                              : t_kept::no;
        const bool cell = kept != t_kept::no;
        if (kept == t_kept::yes && from_any) return true;
        walk[from] = in_step | (cell ? with_cell : (after & with_cell));
    }
    return walk[0] == (in_step | with_cell);
}

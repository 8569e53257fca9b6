#include "platform/workbook_reader/xls_skipped_cells.h"

#include "platform/workbook_limits.h"
#include "platform/workbook_reader/xls_code_pages.h"
#include "platform/workbook_reader/xls_records.h"
#include "platform/workbook_wire.h"

#include <cerrno>

namespace {

constexpr size_t formula_head = 22;  // row, column, format, result, flags, a cache, the formula's size

// The text a spreadsheet shows for an error value; null for a value no workbook holds.
const char* error_text(unsigned char code) {
    switch (code) {
        case 0x00:
            return "#NULL!";
        case 0x07:
            return "#DIV/0!";
        case 0x0F:
            return "#VALUE!";
        case 0x17:
            return "#REF!";
        case 0x1D:
            return "#NAME?";
        case 0x24:
            return "#NUM!";
        case 0x2A:
            return "#N/A";
        case 0x2B:
            return "#GETTING_DATA";
        default:
            return nullptr;
    }
}

// How long a text with formatting runs is: its head, characters and runs, and of an Excel 97 one
// the runs and phonetic data its flags may bring, as a reader of the format skips them. 0 when
// the record ends before it says how long.
size_t rich_text_size(uint16_t version, const unsigned char* data, size_t size) {
    if (size < 8) return 0;
    const size_t characters = u16_at(data + 6);
    if (version != biff8) {
        if (size < 9 + characters) return 0;
        return 9 + characters + 2 * size_t{data[8 + characters]};
    }
    if (size < 9) return 0;
    const unsigned char flags = data[8];
    const size_t runs_at = (flags & 0x08) ? 9 : 0;
    const size_t phonetic_at = (flags & 0x04) ? 9 + (runs_at ? 2 : 0) : 0;
    size_t at = 9 + (runs_at ? 2 : 0) + (phonetic_at ? 4 : 0);
    if (size < at) return 0;
    at += characters * ((flags & 0x01) ? 2 : 1);
    if (runs_at) at += 4 * size_t{u16_at(data + runs_at)};
    if (phonetic_at) at += u32_at(data + phonetic_at);
    if (size < at + 2) return 0;
    return at + 2 + 4 * size_t{u16_at(data + at)};
}

bool defines_formula(uint16_t type) {
    return type == shared_formula_record || type == array_record || type == table_record;
}

uint32_t cell_key(uint32_t row, uint32_t column) {
    return row << 16 | column;
}

// Gnumeric splits a long text of wide characters in two ways, both cutting its bytes wherever a
// record is full. One writes the bytes alone. The other puts a flags byte of wide characters
// after every 8,223 bytes of the text's record counted from its head, where it takes a record
// to begin, and leaves out as many of the text's last bytes: those flags are taken out of
// `bytes` where every such place holds one, and a character left without its second byte is
// dropped. A place holding another byte shows the bytes alone.
void without_gnumeric_flags(std::string& bytes) {
    constexpr size_t stride = 8223;
    constexpr size_t first = stride - 3;  // after the head: the count of characters, their flags
    if (bytes.size() <= first) return;
    for (size_t at = first; at < bytes.size(); at += stride)
        if (bytes[at] != 0x01) return;
    std::string kept;
    kept.reserve(bytes.size());
    size_t from = 0;
    for (size_t at = first; at < bytes.size(); at += stride) {
        kept.append(bytes, from, at - from);
        from = at + 1;
    }
    kept.append(bytes, from);
    kept.resize(kept.size() & ~size_t{1});
    bytes = std::move(kept);
}

void close_converter(iconv_t converter) {
    if (converter != reinterpret_cast<iconv_t>(-1)) iconv_close(converter);
}

}  // namespace

size_t skipped_cell_bytes_read(uint16_t type, uint16_t version, const unsigned char* data, size_t size) {
    switch (record_kind(type)) {
        case formula_record:
            // Its head and its formula, which a reader of the format steps over.
            return size < formula_head ? formula_head : formula_head + u16_at(data + 20);
        case string_record: {
            // The count of characters, the flags of an Excel 97 text, then the characters; those
            // the record cannot hold go on in CONTINUE records.
            const size_t head = version == biff8 ? 3 : 2;
            if (size < head) return head;
            // A text longer than the record goes on after it, split between two characters as
            // the format has it, or inside one in a full record, as Gnumeric splits one.
            const size_t width = version == biff8 && (data[2] & 0x01) ? 2 : 1;
            const size_t whole = head + size_t{u16_at(data)} * width;
            const bool split_right = whole > size && ((size - head) % width == 0 || size == longest_record);
            return whole == size || split_right ? size : size + 1;
        }
        case rich_text_record: {
            const size_t whole = rich_text_size(version, data, size);
            if (whole == 0) return size + 1;
            return whole == size ? size : size + 1;
        }
        default:
            return 0;
    }
}

t_xls_skipped_cells::~t_xls_skipped_cells() {
    close_converter(wide_converter_);
    close_converter(page_converter_);
}

using t_verdict = t_xls_skipped_cells::t_verdict;

t_verdict t_xls_skipped_cells::fail(std::string why) {
    why_ = std::move(why);
    return t_verdict::damaged;
}

t_verdict t_xls_skipped_cells::take(uint16_t type, uint16_t version, const unsigned char* data, size_t size,
                                    uint64_t at, bool first_sheet) {
    first_ = first_sheet;
    if (expecting_ == t_expecting::string_continued) {
        if (type != continue_record) return fail("a formula's text cut short");
        if (bytes_left_ > 0) return take_string_bytes(data, size, size);
        if (version != biff8) return take_string_part(data, size, false, 0);
        if (size == 0) return fail("a formula's text cut short");
        return take_string_part(data, size, (data[0] & 0x01) != 0, 1);
    }
    if (expecting_ != t_expecting::nothing && type != string_record) {
        // The record of a shared or array formula comes between the formula that begins it and
        // the formula's text.
        if (expecting_ == t_expecting::string_after_formula && defines_formula(type)) {
            expecting_ = t_expecting::string;
            return t_verdict::fine;
        }
        return fail("a formula's text without its STRING record");
    }
    switch (record_kind(type)) {
        case code_page_record:
            if (size >= 2) code_page_ = u16_at(data);
            return t_verdict::fine;
        case dimensions_record:
            if (first_ && size >= (version == biff8 ? 12u : 8u)) {
                sized_ = true;
                rows_ = version == biff8 ? u32_at(data + 4) : u16_at(data + 2);
                columns_ = u16_at(data + (version == biff8 ? 10 : 6));
            }
            return t_verdict::fine;
        case formula_record:
            // Its size the structure check holds to what is read of it.
            return size < formula_head ? t_verdict::fine : take_formula(data, at);
        case string_record: {
            if (expecting_ == t_expecting::nothing) return fail("a STRING record without its formula");
            // Its size the structure check holds to its characters.
            const size_t head = version == biff8 ? 3 : 2;
            if (size < head) return t_verdict::fine;
            wide_ = version == biff8;
            characters_.clear();
            characters_left_ = u16_at(data);
            const bool wide = version == biff8 && (data[2] & 0x01);
            // Gnumeric fills each record to its last byte with the bytes of a long text of wide
            // characters, the last one cut in two, and goes on in CONTINUE records without the
            // flags the format puts at the head of each. The format never splits a character,
            // so a full record of an odd count of them is Gnumeric's; one cut short or grown by
            // a byte is not, and it reads as the format's, where it is damage.
            split_inside_ = wide && size == longest_record && (size - head) % 2 != 0;
            if (split_inside_) {
                bytes_left_ = 2 * characters_left_;
                characters_left_ = 0;
                return take_string_bytes(data + head, size - head, size);
            }
            return take_string_part(data, size, wide, head);
        }
        case boolean_record:
            if (size < 8) return t_verdict::fine;
            if (data[7] > 1) return fail("a cell neither a boolean nor an error");
            if (data[7] == 1) return take_error_cell(data);
            overwritten(u16_at(data), u16_at(data + 2), u16_at(data + 2));
            return t_verdict::fine;
        case rich_text_record:
            // As a text record, which it is up to its runs.
            return rich_text_size(version, data, size) == size ? retype(at, label_record, data)
                                                               : t_verdict::fine;
        case number_record:
        case rk_record:
        case label_record:
        case shared_label_record:
            if (size >= 4) overwritten(u16_at(data), u16_at(data + 2), u16_at(data + 2));
            return t_verdict::fine;
        case mulrk_record:
            if (size >= 6) overwritten(u16_at(data), u16_at(data + 2), u16_at(data + size - 2));
            return t_verdict::fine;
        case eof_record:
        default:
            return t_verdict::fine;
    }
}

// Whether one more cell of a value passes what the reading takes, which it would refuse: said so.
bool t_xls_skipped_cells::one_too_many() {
    const int64_t most = t_workbook_limits{}.cells;
    if (static_cast<int64_t>(retyped_.size() + cells_.size()) < most) return false;
    why_ = "more than " + std::to_string(most) + " cells hold a value";
    return true;
}

// A record of the first sheet that libfreexl is to read as one of `type`.
t_verdict t_xls_skipped_cells::retype(uint64_t at, uint16_t type, const unsigned char* data) {
    if (!first_) return t_verdict::fine;
    if (one_too_many()) return t_verdict::unreadable;
    retyped_.push_back({at, type});
    overwritten(u16_at(data), u16_at(data + 2), u16_at(data + 2));
    return t_verdict::fine;
}

t_verdict t_xls_skipped_cells::take_formula(const unsigned char* data, uint64_t at) {
    t_xls_cell cell;
    cell.row = u16_at(data);
    cell.column = u16_at(data + 2);
    // A number, or where its last two bytes are all ones, a flag for another kind of result.
    if (data[12] != 0xFF || data[13] != 0xFF) return retype(at, number_record, data);
    switch (data[6]) {
        case 0:
            pending_ = cell;
            pending_.kind = t_xls_cell::t_kind::text;
            expecting_ = t_expecting::string_after_formula;
            return t_verdict::fine;
        case 1:
            // As libfreexl reads a boolean cell.
            cell.kind = t_xls_cell::t_kind::whole;
            cell.whole = data[8] != 0 ? 1 : 0;
            return put(std::move(cell));
        case 2: {
            const char* text = error_text(data[8]);
            if (text == nullptr) return fail("an error value no workbook holds");
            cell.kind = t_xls_cell::t_kind::text;
            cell.text = text;
            return put(std::move(cell));
        }
        case 3:
            return put(std::move(cell));  // an empty text, which is no value
        default:
            return fail("a formula's result of no known kind");
    }
}

t_verdict t_xls_skipped_cells::take_error_cell(const unsigned char* data) {
    const char* text = error_text(data[6]);
    if (text == nullptr) return fail("an error value no workbook holds");
    t_xls_cell cell;
    cell.row = u16_at(data);
    cell.column = u16_at(data + 2);
    cell.kind = t_xls_cell::t_kind::text;
    cell.text = text;
    return put(std::move(cell));
}

// Characters of a formula's text, in its STRING record or a CONTINUE record after it, from
// `characters_at`; an Excel 97 text's are kept as UTF-16, however each record stores them.
t_verdict t_xls_skipped_cells::take_string_part(const unsigned char* data, size_t size, bool wide,
                                                size_t characters_at) {
    const size_t width = wide ? 2 : 1;
    const size_t bytes = size - characters_at;
    if (bytes % width != 0 || bytes / width > characters_left_)
        return fail("a formula's text longer than its record says");
    const unsigned char* characters = data + characters_at;
    if (first_) {
        for (size_t i = 0; i < bytes; i += width) {
            characters_ += static_cast<char>(characters[i]);
            if (wide_) characters_ += static_cast<char>(wide ? characters[i + 1] : 0);
        }
    }
    characters_left_ -= static_cast<uint32_t>(bytes / width);
    return characters_left_ > 0 ? go_on_with_string() : end_string();
}

// The bytes of a wide text, from a record that splits it wherever, in the order of the text; a
// record it goes on after is full.
t_verdict t_xls_skipped_cells::take_string_bytes(const unsigned char* bytes, size_t size,
                                                 size_t record_size) {
    if (size > bytes_left_) return fail("a formula's text longer than its record says");
    if (size < bytes_left_ && record_size != longest_record) return fail("a formula's text cut short");
    if (first_) characters_.append(reinterpret_cast<const char*>(bytes), size);
    bytes_left_ -= static_cast<uint32_t>(size);
    return bytes_left_ > 0 ? go_on_with_string() : end_string();
}

t_verdict t_xls_skipped_cells::go_on_with_string() {
    expecting_ = t_expecting::string_continued;
    return t_verdict::fine;
}

// The formula's text, whole.
t_verdict t_xls_skipped_cells::end_string() {
    expecting_ = t_expecting::nothing;
    if (!first_) return t_verdict::fine;
    if (split_inside_) without_gnumeric_flags(characters_);
    if (!utf8(characters_, !wide_, pending_.text)) {
        why_ = "its texts' character set cannot be read";
        return t_verdict::unreadable;
    }
    if (pending_.text.empty()) pending_.kind = t_xls_cell::t_kind::no_value;
    return put(std::move(pending_));
}

t_verdict t_xls_skipped_cells::put(t_xls_cell cell) {
    if (!first_) return t_verdict::fine;
    const auto row = static_cast<uint32_t>(cell.row);
    const auto column = static_cast<uint32_t>(cell.column);
    // libfreexl refuses a cell it reads outside the sheet's size; one read here is no different.
    if (sized_ && (row >= rows_ || column >= columns_)) return fail("a cell outside its sheet's size");
    // What the reading would refuse, refused before it is kept. A sheet's records come row by row,
    // so that a cell mostly goes after the last.
    const auto key = cell_key(row, column);
    const auto kept =
        !cells_.empty() && key > cells_.rbegin()->first ? cells_.end() : cells_.lower_bound(key);
    const bool again = kept != cells_.end() && kept->first == key;
    if (!again && one_too_many()) return t_verdict::unreadable;
    text_bytes_ += static_cast<int64_t>(cell.text.size());
    if (again) text_bytes_ -= static_cast<int64_t>(kept->second.text.size());
    if (text_bytes_ > t_workbook_limits{}.text_bytes) {
        why_ = workbook_too_much_text(t_workbook_limits{});
        return t_verdict::unreadable;
    }
    if (again) {
        kept->second = std::move(cell);
    } else {
        cells_.emplace_hint(kept, key, std::move(cell));
    }
    return t_verdict::fine;
}

// A record libfreexl reads stands for the cells from `first_column` to `last_column` of the row:
// a cell read here before it is no more.
void t_xls_skipped_cells::overwritten(uint32_t row, uint32_t first_column, uint32_t last_column) {
    if (!first_ || cells_.empty() || last_column < first_column) return;
    if (cell_key(row, first_column) > cells_.rbegin()->first) return;  // after every one, as mostly
    cells_.erase(cells_.lower_bound(cell_key(row, first_column)),
                 cells_.upper_bound(cell_key(row, last_column)));
}

std::vector<t_xls_cell> t_xls_skipped_cells::take_cells() {
    std::vector<t_xls_cell> in_order;
    in_order.reserve(cells_.size());
    for (auto& [key, cell] : cells_)
        in_order.push_back(std::move(cell));
    cells_.clear();
    return in_order;
}

// The text in UTF-8, from UTF-16 or the workbook's code page, with the converters libfreexl uses;
// what they cannot convert becomes U+FFFD. False when there is no such converter.
bool t_xls_skipped_cells::utf8(const std::string& bytes, bool code_page, std::string& text) {
    iconv_t& converter = code_page ? page_converter_ : wide_converter_;
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        // A page libfreexl does not know the structure check has refused already.
        const char* set = code_page ? libfreexl_character_set(code_page_) : "UTF-16LE";
        converter = iconv_open("UTF-8", set != nullptr ? set : "CP1252");
    }
    text.clear();
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    size_t in_left = bytes.size();
    std::string out(bytes.size() * 2 + 16, '\0');
    while (in_left > 0) {
        char* put_at = out.data();
        size_t out_left = out.size();
        const size_t done = iconv(converter, &in, &in_left, &put_at, &out_left);
        text.append(out.data(), out.size() - out_left);
        if (done != static_cast<size_t>(-1) || errno == E2BIG) continue;
        // A character the set does not hold, or one cut off at the end.
        text += "\xEF\xBF\xBD";
        const size_t skip = std::min<size_t>(in_left, code_page ? 1 : 2);
        in += skip;
        in_left -= skip;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    return true;
}

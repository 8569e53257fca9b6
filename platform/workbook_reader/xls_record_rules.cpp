#include "platform/workbook_reader/xls_record_rules.h"

#include "platform/workbook_reader/xls_code_pages.h"
#include "platform/workbook_reader/xls_record_sizes.h"
#include "platform/workbook_reader/xls_records.h"

#include <iconv.h>

#include <optional>
#include <string>
#include <utility>

namespace {

constexpr uint16_t globals_part = 0x0005;  // the kinds of part a BOF begins
constexpr uint16_t worksheet_part = 0x0010;
constexpr uint32_t most_cell_formats = 8192;  // libfreexl's table of them; a file never holds more

constexpr const char* unsized_sheet = "libfreexl does not read the cells of this sheet without its size";

using t_kind = t_xls_structure::t_kind;

// The bytes in UTF-8 from the code page, as libfreexl converts a text of it; empty when they
// cannot be.
std::string utf8_of(uint16_t page, const unsigned char* bytes, size_t size) {
    const char* set = libfreexl_character_set(page);
    if (set == nullptr) return {};
    const iconv_t converter = iconv_open("UTF-8", set);
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};
    std::string text(4 * size + 4, '\0');
    char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes));
    size_t in_left = size;
    char* out = text.data();
    size_t out_left = text.size();
    const bool converted = iconv(converter, &in, &in_left, &out, &out_left) != static_cast<size_t>(-1);
    iconv_close(converter);
    if (!converted) return {};
    text.resize(text.size() - out_left);
    return text;
}

// Why libfreexl cannot read text in the code page, or empty when it can: it opens a converter for
// every CODEPAGE record, and gives up on the workbook when it cannot.
std::string unreadable_code_page(uint16_t page) {
    const char* set = libfreexl_character_set(page);
    const std::string name = page == 10000 || page == 0x8000 ? "Mac Roman" : std::to_string(page);
    if (set == nullptr) return "libfreexl does not read its code page, " + name;
    const iconv_t converter = iconv_open("UTF-8", set);
    if (converter == reinterpret_cast<iconv_t>(-1)) return "libfreexl does not read its code page, " + name;
    iconv_close(converter);
    return {};
}

// Whether a record is one of a sheet's alone: its size, a row, a cell of any kind.
bool of_a_sheet(uint16_t type, uint16_t version) {
    return type == dimensions_record || type == row_record || type == blank_record ||
           type == mulblank_record || read_as_cell(type, version);
}

}  // namespace

t_xls_structure t_record_rules::read_texts(t_xls_shared_texts::t_verdict verdict) const {
    switch (verdict) {
        case t_xls_shared_texts::t_verdict::fine:
            break;
        case t_xls_shared_texts::t_verdict::damaged:
            return xls_damaged(texts_.why());
        case t_xls_shared_texts::t_verdict::unreadable:
            return xls_unreadable(texts_.why());
    }
    return {};
}

t_xls_structure t_record_rules::take(uint16_t type, const unsigned char* data, size_t size, uint64_t at) {
    // A text cell whose characters go on in CONTINUE records, as Gnumeric writes a long one into
    // an Excel 95 sheet, is sound, but libfreexl reads them all from its one record.
    if (const uint32_t characters = std::exchange(text_going_on_, 0); characters > 0) {
        if (type != continue_record) return xls_damaged(short_record);
        return xls_unreadable("libfreexl does not read a text of " + std::to_string(characters) +
                              " characters");
    }
    const bool globals = parts_ == 1 && depth_ == 1;
    if (type != continue_record) in_texts_ = false;
    if (type == bof_record) {
        if (size < 4) return xls_damaged(short_record);
        if (depth_ > 0) {
            // A chart or other part drawn on a sheet may begin there, but not a sheet or the
            // globals: the sheet's EOF before it is lost.
            const uint16_t kind = u16_at(data + 2);
            if (kind == worksheet_part || kind == globals_part)
                return xls_damaged("its records end inside a part of the workbook");
            return xls_unreadable("libfreexl does not read a chart or other part inside a sheet");
        }
        if (++parts_ == 1) {
            version_ = u16_at(data);
            if (version_ != biff5 && version_ != biff8)
                return xls_unreadable("libfreexl reads only the workbooks of Excel 5 to 2003");
        } else {
            begun_.push_back(static_cast<uint32_t>(at));
        }
        depth_ = 1;
        sized_ = false;
        celled_ = false;
        columns_begun_ = 0;
        columns_filled_ = 0;
    } else if (depth_ == 0) {
        return xls_damaged("a record outside the workbook's parts");
    } else if (type == password_record) {
        return {t_kind::encrypted, {}};  // what follows but the frames is noise
    } else if (globals && of_a_sheet(type, version_)) {
        // No writer puts a sheet's size, rows or cells among the globals: they are bytes of other
        // records read out of step, or a part's BOF lost.
        return xls_damaged("a record of a sheet inside the workbook's globals");
    }
    if (type == dimensions_record && !globals) {
        // libfreexl sizes the sheet's cells anew at each one, dropping those read before.
        if (sized_) return xls_damaged("a sheet's size given twice");
        if (celled_) return xls_damaged("a sheet's size given after its cells");
        sized_ = true;
    }
    // A text cell shorter than its characters is met with the cells, below.
    if (std::optional<std::string> why = wrong_size(type, version_, data, size);
        why && !(type == label_record && *why == short_record))
        return xls_damaged(*why);
    if (type == bof_record) return {};
    const bool first_sheet = parts_ > 1 && !listed_.empty() && begun_.back() == listed_.front();
    switch (skipped_.take(type, version_, data, size, at, first_sheet)) {
        case t_xls_skipped_cells::t_verdict::fine:
            break;
        case t_xls_skipped_cells::t_verdict::damaged:
            return xls_damaged(skipped_.why());
        case t_xls_skipped_cells::t_verdict::unreadable:
            return xls_unreadable(skipped_.why());
    }
    dates_.take(type, version_, data, size, globals, first_sheet);
    if (type == dimensions_record) return {};
    // A record libfreexl passes over, whose size nothing but its frame says, but for the table of
    // texts and the CONTINUE records of a text or drawing, whose bytes are any: in a sheet it may
    // have taken cells, in the globals the formats that the cells' values are read by.
    if (type != continue_record && type != shared_texts_record && !size_of_kind(type, version_, data, size) &&
        !read_as_cell(type, version_) && ends_in_records_with(data, size, version_, globals, true, walk_))
        return xls_damaged(long_record);
    if (type == eof_record) {
        depth_ = 0;
        // A sheet that holds cells without its size libfreexl sizes by where its cell records
        // begin, not by the values after a record's first, and it makes room for the cells of one
        // such sheet, the part that came last: it gives up on the workbook where a record runs on
        // past the others, or where such a sheet is not the last part.
        if (!globals && celled_ && !sized_) {
            if (columns_filled_ > columns_begun_ || unsized_ > 0) return xls_unreadable(unsized_sheet);
            unsized_ = begun_.back();
        }
        return {};
    }
    if (type == continue_record) return in_texts_ ? read_texts(texts_.next(data, size)) : t_xls_structure{};
    if (type == sheet_record || type == shared_texts_record || type == code_page_record ||
        type == date_mode_record || type == cell_format_record || type == format_record) {
        return globals ? take_of_globals(type, data, size, at)
                       : xls_damaged("a record of the workbook's globals inside a sheet");
    }
    if (const size_t needed = cell_bytes_read(type, version_, data, size); needed > 0) {
        if (needed > size && type == label_record && size >= 8) {
            text_going_on_ = u16_at(data + 6);
            return {};
        }
        if (needed > size) return xls_damaged(short_record);
        // What a cell holds after what is read of it (formatting runs, a formula's data) a size
        // grown over the records after it makes of those records, or of the head of one.
        if (ends_in_records_with(data + needed, size - needed, version_, false, false, walk_) ||
            begins_with_a_cell_cut_off(data + needed, size - needed, version_))
            return xls_damaged(long_record);
        celled_ = true;
        const uint32_t column = u16_at(data + 2);
        columns_begun_ = std::max(columns_begun_, column + 1);
        columns_filled_ = std::max<uint32_t>(columns_filled_,
                                             type == mulrk_record ? u16_at(data + size - 2) + 1 : column + 1);
    }
    return {};
}

t_xls_structure t_record_rules::take_of_globals(uint16_t type, const unsigned char* data, size_t size,
                                                uint64_t at) {
    switch (type) {
        case sheet_record: {
            // Where the sheet begins, its state, kind and name, which libfreexl reads as long as
            // the name's length says.
            if (size < 8 || data[6] == 0) return xls_damaged("the list of its sheets");
            const size_t name = version_ == biff5 ? 7u + data[6] : 8u + data[6] * (data[7] != 0 ? 2u : 1u);
            if (name > size) return xls_damaged("the list of its sheets");
            listed_.push_back(u32_at(data));
            return {};
        }
        case shared_texts_record:
            if (texts_read_) return xls_damaged("its table of texts given twice");
            texts_read_ = true;
            in_texts_ = true;
            return read_texts(texts_.first(data, size));
        case code_page_record:
        case date_mode_record: {
            bool& read = type == code_page_record ? code_page_read_ : date_mode_read_;
            if (read) return xls_damaged("a record of the workbook's globals given twice");
            read = true;
            if (type == date_mode_record) return {};
            code_page_ = u16_at(data);
            std::string why = unreadable_code_page(code_page_);
            return why.empty() ? t_xls_structure{} : xls_unreadable(std::move(why));
        }
        case cell_format_record:
            return ++cell_formats_ > most_cell_formats
                       ? xls_damaged("more cell formats than a workbook holds")
                       : t_xls_structure{};
        default: {
            // A number format: its number, length and flags, then the characters.
            if (version_ != biff8) return take_excel5_format(data, size, at);
            if (size < 5) return xls_damaged(short_record);
            const unsigned char flags = data[4];
            const size_t end = 5 + ((flags & 0x08) ? 2 : 0) + ((flags & 0x04) ? 4 : 0) +
                               size_t{u16_at(data + 2)} * ((flags & 0x01) ? 2 : 1);
            return end > size ? xls_damaged(short_record) : t_xls_structure{};
        }
    }
}

// A number format of Excel 5: its number, the count of its characters in a byte, then the
// characters. libfreexl takes the first character for the count, and reads as many bytes from it,
// past the record into what its buffer held of records before; by the letters y, m, d, h and s
// among them it tells a format of dates, times or both from a number's, so that lengths in a
// format of decimals could come in as dates. It is given the count where it looks for it, and
// after it one of each of those letters the characters hold, as far as the record has room: it
// tells the format as it would from its characters.
t_xls_structure t_record_rules::take_excel5_format(const unsigned char* data, size_t size, uint64_t at) {
    if (size < 3 || size_t{3} + data[2] > size) return xls_damaged(short_record);
    if (size < 4) return {};
    const std::string characters = utf8_of(code_page_, data + 3, data[2]);
    if (characters.empty() && data[2] > 0) return {};  // libfreexl cannot convert them either
    std::string letters;
    for (const char letter : {'y', 'm', 'd', 'h', 's'})
        if (std::any_of(characters.begin(), characters.end(),
                        [letter](char c) { return c == letter || c == letter - 'a' + 'A'; }))
            letters += letter;
    letters.resize(std::min(letters.size(), size - 4));
    const uint64_t count_at = at + 4 + 3;
    changed_.push_back({count_at, static_cast<unsigned char>(1 + letters.size())});
    for (size_t i = 0; i < letters.size(); ++i)
        changed_.push_back({count_at + 1 + i, static_cast<unsigned char>(letters[i])});
    return {};
}

t_xls_structure t_record_rules::end() const {
    if (text_going_on_ > 0) return xls_damaged(short_record);
    if (depth_ != 0) return xls_damaged("its records end inside a part of the workbook");
    if (listed_.empty()) return xls_damaged("it lists no sheet");
    // A sheet holding cells without its size, that is not the last part.
    if (unsized_ > 0 && unsized_ != begun_.back()) return xls_unreadable(unsized_sheet);
    std::vector<uint32_t> listed = listed_;
    std::sort(listed.begin(), listed.end());
    if (std::adjacent_find(listed.begin(), listed.end()) != listed.end())
        return xls_damaged("the list of its sheets");
    // The stream's offsets only grow, so `begun_` is in order.
    for (const uint32_t offset : listed)
        if (!std::binary_search(begun_.begin(), begun_.end(), offset))
            return xls_damaged("a sheet it lists is missing");
    return {};
}

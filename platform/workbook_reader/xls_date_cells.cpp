#include "platform/workbook_reader/xls_date_cells.h"

#include "platform/workbook_reader/xls_records.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

double double_at(const unsigned char* p) {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | p[i];
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A number of a cell of several numbers: a whole number or the first 30 bits of a double, either
// perhaps in hundredths.
double rk_value(uint32_t rk) {
    double value = 0;
    if (rk & 0x02) {
        value = static_cast<double>(static_cast<int32_t>(rk & 0xFFFFFFFC) / 4);
    } else {
        const uint64_t bits = uint64_t{rk & 0xFFFFFFFC} << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) ? value / 100 : value;
}

// The number formats a workbook need not write out: those of dates and times, among which
// "[h]:mm:ss" counts its hours past a day.
bool built_in_dated(uint16_t format) {
    return (format >= 14 && format <= 22) || (format >= 27 && format <= 36) ||
           (format >= 45 && format <= 47) || (format >= 50 && format <= 58);
}
constexpr uint16_t built_in_elapsed = 46;

}  // namespace

const t_xls_serial* t_xls_serials::find(uint32_t row, uint32_t column) const {
    const uint32_t key = row << 16 | column;
    const auto at = std::lower_bound(cells.begin(), cells.end(), key,
                                     [](const t_xls_serial& cell, uint32_t k) { return cell.key < k; });
    return at != cells.end() && at->key == key ? &*at : nullptr;
}

void t_xls_date_cells::take(uint16_t type, uint16_t version, const unsigned char* data, size_t size,
                            bool globals, bool first_sheet) {
    if (globals) {
        if (type == date_mode_record && size >= 2) serials_.from_1904 = u16_at(data) == 1;
        if (type == cell_format_record && size >= 4) cell_formats_.push_back(u16_at(data + 2));
        if (type == format_record) take_format(version, data, size);
        return;
    }
    if (!first_sheet) return;
    switch (record_kind(type)) {
        case number_record:
            if (size >= 14) keep(u16_at(data), u16_at(data + 2), u16_at(data + 4), double_at(data + 6));
            return;
        case rk_record:
            if (size >= 10)
                keep(u16_at(data), u16_at(data + 2), u16_at(data + 4), rk_value(u32_at(data + 6)));
            return;
        case mulrk_record:
            for (size_t at = 4, column = u16_at(data + 2); size >= 6 && at + 6 <= size - 2; at += 6, ++column)
                keep(u16_at(data), static_cast<uint32_t>(column), u16_at(data + at),
                     rk_value(u32_at(data + at + 2)));
            return;
        case formula_record:
            // A number, where the last two bytes of its result are not all ones.
            if (size >= 14 && (data[12] != 0xFF || data[13] != 0xFF))
                keep(u16_at(data), u16_at(data + 2), u16_at(data + 4), double_at(data + 6));
            return;
        default:
            return;
    }
}

// A number format: its number, then its characters, of which only those that tell a date's or
// a time's format matter, all of them ASCII (a wide character of another alphabet is none).
void t_xls_date_cells::take_format(uint16_t version, const unsigned char* data, size_t size) {
    std::string characters;
    if (version == biff8) {
        // Its count, flags, and the counts of formatting runs and phonetic data the flags name.
        const size_t head =
            5 + ((size >= 5 && (data[4] & 0x08)) ? 2 : 0) + ((size >= 5 && (data[4] & 0x04)) ? 4 : 0);
        if (size < head) return;
        const size_t width = (data[4] & 0x01) ? 2 : 1;
        const size_t count = std::min<size_t>(u16_at(data + 2), (size - head) / width);
        for (size_t i = 0; i < count; ++i) {
            const unsigned char* c = data + head + i * width;
            characters += width == 2 && c[1] != 0 ? '\x80' : static_cast<char>(c[0]);
        }
    } else {
        if (size < 3) return;
        characters.assign(reinterpret_cast<const char*>(data + 3), std::min<size_t>(data[2], size - 3));
    }
    // Quoted texts and escaped characters are shown as they are; a bracket holds a colour, a
    // condition, a locale, or the hours, minutes or seconds of an elapsed time.
    t_format format;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(characters[i])));
        if (c == '"') {
            i = std::min(characters.find('"', i + 1), characters.size());
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;
        } else if (c == '[') {
            const size_t end = std::min(characters.find(']', i + 1), characters.size());
            const std::string inside = characters.substr(i + 1, end - i - 1);
            if (!inside.empty() && std::all_of(inside.begin(), inside.end(), [&](char x) {
                    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(inside[0]);
                })) {
                const char unit = static_cast<char>(std::tolower(static_cast<unsigned char>(inside[0])));
                format.elapsed = format.elapsed || unit == 'h' || unit == 'm' || unit == 's';
                format.dated = format.dated || format.elapsed;
            }
            i = end;
        } else if (c == 'y' || c == 'm' || c == 'd' || c == 'h' || c == 's') {
            format.dated = true;
        }
    }
    formats_[u16_at(data)] = format;
}

t_xls_date_cells::t_format t_xls_date_cells::format_of_cell(uint16_t cell_format) const {
    if (cell_format >= cell_formats_.size()) return {};
    const uint16_t number_format = cell_formats_[cell_format];
    if (const auto written = formats_.find(number_format); written != formats_.end()) return written->second;
    return {built_in_dated(number_format), number_format == built_in_elapsed};
}

void t_xls_date_cells::keep(uint32_t row, uint32_t column, uint16_t cell_format, double value) {
    const t_format format = format_of_cell(cell_format);
    if (!format.dated) return;
    const uint32_t key = row << 16 | column;
    // A later record of the same cell takes its place, as in libfreexl.
    if (!serials_.cells.empty() && serials_.cells.back().key == key) serials_.cells.pop_back();
    serials_.cells.push_back({key, format.elapsed, value});
}

t_xls_serials t_xls_date_cells::take_serials() {
    std::vector<t_xls_serial>& cells = serials_.cells;
    const auto by_key = [](const t_xls_serial& a, const t_xls_serial& b) { return a.key < b.key; };
    if (!std::is_sorted(cells.begin(), cells.end(), by_key)) {
        std::stable_sort(cells.begin(), cells.end(), by_key);
        // The last of each cell's records, which the stable sort keeps last among them.
        std::vector<t_xls_serial> last;
        for (size_t i = 0; i < cells.size(); ++i)
            if (i + 1 == cells.size() || cells[i + 1].key != cells[i].key) last.push_back(cells[i]);
        cells = std::move(last);
    }
    return std::move(serials_);
}

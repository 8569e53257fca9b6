#include "platform/workbook_reader/xls_formula_size.h"

#include "platform/workbook_reader/xls_records.h"

namespace {

// What a token of an expression carries after it.
enum class t_carried { nothing, array, ranges };

struct t_token {
    size_t length = 0;  // with its own byte; 0 for a token of a kind not known here
    t_carried carried = t_carried::nothing;
};

// The token at `at` of the expression `tokens` of `size` bytes, of an Excel 97 workbook or, where
// `wide` is false, an Excel 5 one, whose references, names and texts are written otherwise.
t_token token_at(const unsigned char* tokens, size_t at, size_t size, bool wide) {
    const unsigned char code = tokens[at];
    if (code >= 0x03 && code <= 0x16) return {1};  // the operators, a bracket, a missing argument
    switch (code) {
        case 0x01:  // a shared or array formula's cell, and a table's
        case 0x02:
            return {5};
        case 0x17: {
            // A text: its count of characters, whether they are wide, the characters.
            if (!wide) return {at + 2 > size ? 0 : 2 + size_t{tokens[at + 1]}};
            if (at + 3 > size || (tokens[at + 2] & ~0x01) != 0) return {};
            return {3 + size_t{tokens[at + 1]} * ((tokens[at + 2] & 0x01) ? 2 : 1)};
        }
        case 0x19: {
            // A note to the calculation; a choice among its arguments holds where each begins.
            if (at + 4 > size) return {};
            return {(tokens[at + 1] & 0x04) ? 4 + 2 * (size_t{u16_at(tokens + at + 2)} + 1) : 4};
        }
        case 0x1C:  // an error, a boolean
        case 0x1D:
            return {2};
        case 0x1E:  // a whole number
            return {3};
        case 0x1F:  // a number
            return {9};
        default:
            break;
    }
    if (code < 0x20 || code > 0x7F) return {};
    // The tokens of a value, reference or array, of the same lengths in each of their classes.
    const unsigned char kind = (code & 0x1F) | 0x20;
    if (!wide) {
        switch (kind) {
            case 0x20:
            case 0x26:
                return {};  // what an Excel 5 array or reference in memory carries is not checked
            case 0x23:      // a name
                return {15};
            case 0x24:  // a cell, in itself and relative, and one deleted
            case 0x2A:
            case 0x2C:
                return {4};
            case 0x25:  // a range, in itself and relative, and one deleted
            case 0x2B:
            case 0x2D:
                return {7};
            case 0x39:  // a name of another workbook
                return {25};
            case 0x3A:  // a cell on other sheets, and one deleted
            case 0x3C:
                return {18};
            case 0x3B:  // a range on other sheets, and one deleted
            case 0x3D:
                return {21};
            default:
                break;  // as in Excel 97
        }
    }
    switch (kind) {
        case 0x20:
            return {8, t_carried::array};
        case 0x21:  // a function
        case 0x29:  // a reference's length in memory
        case 0x2E:
        case 0x2F:
            return {3};
        case 0x22:  // a function of a varying count of arguments
            return {4};
        case 0x23:  // a name
        case 0x24:  // a cell, in itself and relative, and one deleted
        case 0x2A:
        case 0x2C:
            return {5};
        case 0x26:
            return {7, t_carried::ranges};
        case 0x27:  // a reference in memory that failed
        case 0x28:
        case 0x39:  // a name of another workbook, a cell on other sheets and one deleted
        case 0x3A:
        case 0x3C:
            return {7};
        case 0x25:  // a range, in itself and relative, and one deleted
        case 0x2B:
        case 0x2D:
            return {9};
        case 0x3B:  // a range on other sheets, and one deleted
        case 0x3D:
            return {11};
        default:
            return {};
    }
}

// Where the constants of an array that begin at `at` end: its columns and rows less one, then each
// value's kind and value. Past `size` where the record ends before them; 0 for a kind of value not
// known here.
size_t array_end(const unsigned char* data, size_t at, size_t size) {
    if (at + 3 > size) return size + 1;
    const size_t values = (size_t{data[at]} + 1) * (size_t{u16_at(data + at + 1)} + 1);
    at += 3;
    for (size_t i = 0; i < values; ++i) {
        if (at >= size) return size + 1;
        switch (data[at]) {
            case 0x00:  // empty, a number, a boolean, an error: eight bytes
            case 0x01:
            case 0x04:
            case 0x10:
                at += 9;
                break;
            case 0x02: {
                // A text: its count of characters, whether they are wide, the characters.
                if (at + 4 > size) return size + 1;
                if ((data[at + 3] & ~0x01) != 0) return 0;
                at += 4 + size_t{u16_at(data + at + 1)} * ((data[at + 3] & 0x01) ? 2 : 1);
                break;
            }
            default:
                return 0;
        }
    }
    return at;
}

}  // namespace

std::optional<size_t> formula_record_size(uint16_t type, uint16_t version, const unsigned char* data,
                                          size_t size) {
    // What comes before the expression, whose size ends it.
    size_t head = 0;
    switch (type) {
        case formula_record:
        case older_formula_record:
        case oldest_formula_record:
            head = 22;  // row, column, format, result, flags, a cache
            break;
        case shared_formula_record:
            head = 10;  // the range, a byte unused, the count of its cells
            break;
        case array_record:
            head = 14;  // the range, flags, a cache
            break;
        default:
            return std::nullopt;
    }
    if (size < head) return head;
    const size_t expression = u16_at(data + head - 2);
    const unsigned char* tokens = data + head;
    size_t end = head + expression;
    if (end > size) return end;
    for (size_t at = 0; at < expression;) {
        const t_token token = token_at(tokens, at, expression, version == biff8);
        if (token.length == 0 || at + token.length > expression) return std::nullopt;
        at += token.length;
        if (token.carried == t_carried::array) {
            end = array_end(data, end, size);
            if (end == 0) return std::nullopt;
        } else if (token.carried == t_carried::ranges) {
            // Their count, then each range's first and last row and column.
            end = end + 2 > size ? size + 1 : end + 2 + 8 * size_t{u16_at(data + end)};
        }
        if (end > size) return end;
    }
    return end;
}

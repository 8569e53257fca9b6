#include "foundation/csv.h"

char* csv_quote_text(const char* text) {
    return csv_quoted_copy(text);
}

bool csv_quote_text_if_needed(char** text, char separator) {
    if (!text || !csv_needs_quotes(*text, separator)) return false;
    char* quoted = csv_quoted_copy(*text);
    delete[] * text;
    *text = quoted;
    return true;
}

namespace {

// Collects a field into the caller's buffer, cutting it at the buffer's size.
struct t_field_writer {
    char* out;
    std::size_t room;  // characters that still fit before the terminator
    std::size_t n = 0;

    void put(char c) {
        if (n < room) out[n++] = c;
    }
    void finish() {
        if (out) out[n] = '\0';
    }
};

}  // namespace

bool csv_next_field(const char* line, char separator, char* field, std::size_t field_size, int32_t& count) {
    count = 0;
    if (!line || *line == '\0') return false;
    t_field_writer writer{field, field_size > 0 ? field_size - 1 : 0};
    if (field_size == 0) writer.out = nullptr;

    const char* p = line;
    if (*p == '"') {
        ++p;
        while (*p != '\0') {
            if (*p == '"') {
                if (p[1] != '"') {
                    ++p;  // the closing quote
                    break;
                }
                ++p;  // a doubled quote stands for one
            }
            writer.put(*p++);
        }
    }
    while (*p != '\0' && *p != separator && *p != '\n')
        writer.put(*p++);
    writer.finish();
    if (*p != '\0') ++p;  // the separator or the line feed belongs to this field
    count = static_cast<int32_t>(p - line);
    return true;
}

#pragma once

#include <cstddef>
#include <cstdint>

// CSV fields: quoting for the exports and the field reader of the CSV import.

// A new array (free it with delete[]): the text between double quotes, every double quote inside
// doubled. Nothing else changes: separators, CR and LF stay as they are, inside the quotes.
// Null gives null; the empty text gives a new empty text, without quotes.
char* csv_quote_text(const char* text);

// When the heap text *text (made with new[]) is not empty and holds the separator, a double quote,
// CR or LF: replaces it by csv_quote_text of it, frees the old array and returns true. Otherwise
// changes nothing and returns false.
bool csv_quote_text_if_needed(char** text, char separator);

// Reads the next field of one line of CSV text into field (at most field_size - 1 characters and
// a terminator; a longer field is cut, but read to its end).
// A field ends at the separator, at a line feed or at the end of the text. A field that starts
// with a double quote is read up to its closing quote, with doubled quotes read as one and
// separators inside taken as text; characters between the closing quote and the end of the field
// are kept. Other fields are taken as they stand (a CR before the line feed stays in them).
// count receives the characters consumed: the field and the separator or line feed after it;
// never the terminator. Step to the next field by adding count to line.
// Returns false, copying nothing and with count 0, when line stands at the end of the text:
// that is the end of the line. So "a;b" and "a;b\n" give a, b; "a;\n" gives a and an empty
// field, but "a;" only a; a line that is only "\n" gives one empty field.
bool csv_next_field(const char* line, char separator, char* field, std::size_t field_size, int32_t& count);

// What the quoting of both string kinds shares, for 8-bit and 16-bit code units.
template <class C>
bool csv_needs_quotes(const C* text, C separator) {
    if (!text || text[0] == 0) return false;
    for (const C* p = text; *p != 0; ++p)
        if (*p == separator || *p == C('"') || *p == C('\r') || *p == C('\n')) return true;
    return false;
}

template <class C>
C* csv_quoted_copy(const C* text) {
    if (!text) return nullptr;
    std::size_t n = 0;
    while (text[n] != 0)
        ++n;
    if (n == 0) return new C[1]{0};
    C* out = new C[2 * n + 3];
    C* q = out;
    *q++ = C('"');
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] == C('"')) *q++ = C('"');
        *q++ = text[i];
    }
    *q++ = C('"');
    *q = 0;
    return out;
}

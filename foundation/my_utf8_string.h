#pragma once

#include <cstdint>

// An owned UTF-8 text for the model, the settings and their files. It always holds a buffer made
// with new[]: the empty text is a lone terminator. Copies are deep.
class my_utf8_string {
public:
    my_utf8_string();
    explicit my_utf8_string(int32_t value);  // "%d"
    explicit my_utf8_string(double value);   // "%lg", "C" notation
    my_utf8_string(const char* text);        // null gives the empty text
    // The texts joined in order; a null part counts as empty.
    my_utf8_string(const char* a, const char* b);
    my_utf8_string(const char* a, const char* b, const char* c, const char* d);
    my_utf8_string(const my_utf8_string& other);
    my_utf8_string& operator=(const my_utf8_string& other) { return assign(other); }
    ~my_utf8_string();

    const char* c_str() const { return text_ ? text_ : ""; }

    my_utf8_string& assign(const my_utf8_string& other);
    my_utf8_string& assign_chars(const char* text);  // null gives the empty text

    // New strings: this text followed by the other (a null text counts as empty).
    my_utf8_string concat_chars(const char* text) const;
    my_utf8_string concat(const my_utf8_string& other) const;
    // Appends in place.
    my_utf8_string& append(const my_utf8_string& other);

    // Replaces the text by its CSV-quoted form (see csv_quote_text).
    void csv_quote();
    // Quotes in place when the text holds the separator, a double quote, CR or LF.
    void csv_quote_if_needed(char separator);

    // Frees the current buffer and takes ownership of a buffer made with new[]; null gives the
    // empty text.
    void attach(char* buffer);

private:
    void init_empty();
    void take(char* buffer);  // frees the current buffer, keeps the given one

    char* text_ = nullptr;
};

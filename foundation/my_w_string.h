#pragma once

#include <cstdint>
#include <utility>

// An owned UTF-16 text for the window layer. It holds a buffer made with new[], or none for the
// empty text, so that the many empty texts of the job's records cost no allocation. Copies are
// deep; a move hands the buffer over and leaves the text moved from empty.
class my_w_string {
public:
    my_w_string();
    my_w_string(const char16_t* text);    // null gives the empty text
    explicit my_w_string(char16_t unit);  // a text of that one code unit
    my_w_string(const char* utf8);        // converted from UTF-8; null gives the empty text
    explicit my_w_string(int32_t value);  // "%d"
    my_w_string(const my_w_string& other);
    my_w_string& operator=(const my_w_string& other) { return assign(other); }
    // Records full of texts move through vectors and sorts without copying every text.
    my_w_string(my_w_string&& other) noexcept : text_(other.text_) { other.text_ = nullptr; }
    my_w_string& operator=(my_w_string&& other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }
    ~my_w_string();

    const char16_t* c_str() const { return text_ ? text_ : u""; }

    // Exact, case-sensitive comparison of the code units. A null text counts as empty.
    bool equals(const my_w_string& other) const;
    bool not_equals(const my_w_string& other) const { return !equals(other); }
    bool equals_wchars(const char16_t* text) const;
    bool equals_utf8(const char* text) const;
    bool not_equals_utf8(const char* text) const { return !equals_utf8(text); }

    my_w_string& assign(const my_w_string& other);
    my_w_string& assign_wchars(const char16_t* text);  // null gives the empty text
    my_w_string& assign_utf8(const char* text);        // null gives the empty text

    // Code units before the terminator.
    int32_t length() const;
    bool is_empty() const { return !text_ || text_[0] == 0; }
    // Index of the first occurrence of the code unit, -1 when absent.
    int32_t find_char(char16_t unit) const;

    my_w_string concat(const my_w_string& other) const;
    my_w_string& append(const my_w_string& other);

    // A new UTF-8 copy (free it with delete[]).
    char* to_utf8() const;

    // Replaces the text by the value with as many decimals as the first significant digit of its
    // fractional part needs, capped by the mode: at most 1, 2 or 3 decimals for modes 1, 2 and 3
    // ("%.0lf" when the fraction is smaller), "%lg" for any other mode. "C" notation.
    void set_double(double value, int32_t mode);

    // Replaces the text by its CSV-quoted form: in double quotes, inner double quotes doubled; the
    // empty text becomes "".
    void csv_quote();
    // Quotes in place when the text holds LF, CR, the separator or a double quote.
    void csv_quote_if_needed(char16_t separator);

    // Frees the current buffer and takes ownership of a buffer made with new[]; null gives the
    // empty text.
    void attach(char16_t* buffer);

private:
    void init_empty();
    void take(char16_t* buffer);

    char16_t* text_ = nullptr;
};

/*
 * Builds and edits owned UTF-8 texts. Each constructor and edit first makes a fresh new[] buffer
 * through joined, which concatenates up to four parts and skips null ones. take then swaps that
 * buffer in and frees the old one. Numbers are formatted with the C-locale printf into a stack
 * buffer before being copied.
 */
#include "foundation/my_utf8_string.h"

#include <cstring>

#include "foundation/c_locale.h"
#include "foundation/csv.h"

namespace {

// Two passes: the first sums the lengths to size the buffer exactly, and the second copies. No
// parts, or only null parts, give a lone terminator.
char* joined(const char* const* parts, int n) {
    std::size_t length = 0;
    for (int i = 0; i < n; ++i)
        if (parts[i]) length += std::strlen(parts[i]);
    char* out = new char[length + 1];
    char* q = out;
    for (int i = 0; i < n; ++i) {
        if (!parts[i]) continue;
        std::size_t k = std::strlen(parts[i]);
        std::memcpy(q, parts[i], k);
        q += k;
    }
    *q = '\0';
    return out;
}

char* copy_of(const char* text) {
    const char* parts[] = {text};
    return joined(parts, 1);
}

}  // namespace

my_utf8_string::my_utf8_string() {
    init_empty();
}

my_utf8_string::my_utf8_string(int32_t value) {
    char buffer[20];
    snprintf_c(buffer, sizeof buffer, "%d", value);
    text_ = copy_of(buffer);
}

my_utf8_string::my_utf8_string(double value) {
    char buffer[319];
    snprintf_c(buffer, sizeof buffer, "%lg", value);
    text_ = copy_of(buffer);
}

my_utf8_string::my_utf8_string(const char* text) : text_(copy_of(text)) {}

my_utf8_string::my_utf8_string(const char* a, const char* b) {
    const char* parts[] = {a, b};
    text_ = joined(parts, 2);
}

my_utf8_string::my_utf8_string(const char* a, const char* b, const char* c, const char* d) {
    const char* parts[] = {a, b, c, d};
    text_ = joined(parts, 4);
}

my_utf8_string::my_utf8_string(const my_utf8_string& other) : text_(copy_of(other.text_)) {}

my_utf8_string::~my_utf8_string() {
    delete[] text_;
    text_ = nullptr;
}

void my_utf8_string::init_empty() {
    text_ = new char[1]{'\0'};
}

// Callers build the new buffer before calling, so the text being replaced can still be read while
// its successor is made.
void my_utf8_string::take(char* buffer) {
    delete[] text_;
    text_ = buffer;
}

my_utf8_string& my_utf8_string::assign(const my_utf8_string& other) {
    if (&other != this) take(copy_of(other.text_));
    return *this;
}

my_utf8_string& my_utf8_string::assign_chars(const char* text) {
    take(copy_of(text));  // copied before the old buffer goes, so a text from this string is safe
    return *this;
}

my_utf8_string my_utf8_string::concat_chars(const char* text) const {
    return my_utf8_string(text_, text);
}

my_utf8_string my_utf8_string::concat(const my_utf8_string& other) const {
    return my_utf8_string(text_, other.text_);
}

my_utf8_string& my_utf8_string::append(const my_utf8_string& other) {
    // A string without a buffer appends nothing.
    if (!other.text_) return *this;
    const char* parts[] = {text_, other.text_};
    take(joined(parts, 2));
    return *this;
}

void my_utf8_string::csv_quote() {
    take(csv_quoted_copy(c_str()));
}

void my_utf8_string::csv_quote_if_needed(char separator) {
    if (csv_needs_quotes(text_, separator)) csv_quote();
}

void my_utf8_string::attach(char* buffer) {
    // Attaching the buffer already held returns at once, since take would otherwise free the very
    // buffer it keeps.
    if (buffer == text_) return;
    take(buffer);
    if (!text_) init_empty();
}

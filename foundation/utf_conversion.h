#pragma once

#include <cstddef>
#include <string>

// Conversion between the UTF-8 text of the model and its files and the UTF-16 text of the window
// layer. Both return a new array (free it with delete[]); null gives null, the empty text a new
// empty text. Neither fails: a byte sequence that is not UTF-8, and a surrogate without its
// partner, each become U+FFFD, and the rest of the text is kept.

char* wide_to_utf8(const char16_t* text);
char16_t* utf8_to_wide(const char* text);

// The same as a std::string; null gives the empty text.
std::string wide_to_utf8_string(const char16_t* text);

// Number of code units before the terminator; 0 for null.
std::size_t wide_length(const char16_t* text);

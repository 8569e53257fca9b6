#pragma once

#include <cstddef>
#include <cstdint>

namespace pugi {
class xml_node;
}
class my_w_string;

// Element forms shared by the settings records: every value is the text of its own child element.
// Numbers go through foundation/xml_numbers.h and foundation/xml_values.h, texts through
// foundation/xml_file.h; these add flags and fixed texts.

// Appends a child `name` holding "1" or "0".
void xml_append_flag(pugi::xml_node parent, const char* name, bool v);

// A flag: true when the element's integer is greater than 0; `absent` when there is no element.
bool xml_bool_or(pugi::xml_node element, bool absent);

// A line thickness within 1 to `most`; anything else, a negative value included, is 1.
int32_t line_thickness_or_1(int32_t v, uint32_t most);

// Copies a UTF-8 text into a fixed buffer of `size` bytes, terminator included. A text that does
// not fit is cut before the character that would overflow, so the buffer stays valid UTF-8.
void copy_fixed_text(char* buffer, std::size_t size, const char* text);

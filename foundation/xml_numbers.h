#pragma once

#include <cstddef>
#include <cstdint>

namespace pugi {
class xml_node;
}

// Numbers as the text of their own XML element, in "C" notation whatever the user's locale.

// v as the shortest "C" text that reads back to the same double ("2.5", "1e-05", "0.1"); size >= 32.
const char* shortest_double_text(double v, char* buffer, std::size_t size);

// Appends a child element `name` to node holding v as its shortest exact text.
void xml_append_double(pugi::xml_node node, const char* name, double v);
// Appends a child element `name` to node holding v as "%d".
void xml_append_int(pugi::xml_node node, const char* name, int32_t v);

// The value of an element's text. Blanks around the number are allowed and an empty text is 0;
// anything else that is not wholly one finite number (or, for the integer, one whole number that
// fits 32 bits) is refused with false and out untouched.
bool parse_xml_double(const char* text, double& out);
bool parse_xml_int32(const char* text, int32_t& out);

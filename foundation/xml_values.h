#pragma once

#include <cstdint>

namespace pugi {
class xml_node;
}
struct fractional_double;

// Values of the job and settings files, each the text of its own element. These readers take a
// text the way the C library's conversions do (leading blanks, then as much of a number as there
// is; 0 when there is none), so a hand-edited or older file is never refused for one value.
// An empty node (the element is absent) gives the value the caller states for that case.

// The child `name`; when there is none, the child `older_name` (files of earlier versions).
pugi::xml_node xml_child_or_older(pugi::xml_node parent, const char* name, const char* older_name);

// A text as atoi reads it; a number beyond 32 bits gives the nearest 32-bit value.
int32_t int_from_c_text(const char* text);
// A text as atof reads it, in "C" notation; but a number beyond the doubles ("1e999") and "inf"
// or "nan" read as 0, as no number does, so that what is read can be written and read back.
double double_from_c_text(const char* text);

int32_t xml_int_or(pugi::xml_node element, int32_t absent);
double xml_double_or(pugi::xml_node element, double absent);
// 1 when the integer is greater than 0, else 0.
uint8_t xml_flag_or(pugi::xml_node element, uint8_t absent);
// A fraction text ("12 3/8", "3/8", "12.375"); a text that does not parse keeps what could be
// read, an empty text gives 0.
fractional_double xml_fraction_or(pugi::xml_node element, const fractional_double& absent);
// A one-digit code stored as its first character ("12" gives 1); a first character that is no
// digit ("a", "-1") gives 0, so the code stays one digit when it is saved. False, and value
// untouched, when the element is absent or its text is empty.
bool xml_read_first_digit(pugi::xml_node element, int32_t& value);

// Appends a child `name` holding the fraction text of v ("12 3/8", "12.375").
void xml_append_fraction(pugi::xml_node parent, const char* name, const fractional_double& v);

#pragma once

#include <cstdint>

// Version numbers of four parts, a.b.c.d, as the maker's site publishes the newest one.

// Reads the first four dot-separated numbers of a C text (it ends at its first NUL). Each number
// may have white space and a sign before it and ends at the first character that is not a digit,
// so "11.14.5.0\r\n" reads; an empty piece between two dots is passed over. False, with the
// numbers unspecified, when a piece holds no number, fewer than four come, or a number does not
// fit 32 bits (the text comes from the network).
bool parse_version_text(const char* text, int32_t& a, int32_t& b, int32_t& c, int32_t& d);

// Whether a.b.c.d comes after e.f.g.h, comparing from the left.
bool is_newer_version(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t g, int32_t h);

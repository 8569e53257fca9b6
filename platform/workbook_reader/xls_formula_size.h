#pragma once

// How long a formula's records are, a formula's cell and the records of a shared or array
// formula: their fixed part, the expression, whose length the record gives, and after it what
// some of its tokens carry (the constants of an array, the ranges of a reference kept in memory),
// nothing more. A record that holds more has taken the records after it, as a size grown over
// them does; the walk of the records would fall back into step through frames made of their
// bytes, and the cells among them be lost.

#include <cstddef>
#include <cstdint>
#include <optional>

// The size the record's expression gives it, more than `size` where it holds less than its tokens
// carry; none for a record of another type, or where a token is of a kind whose length, or what
// it carries, the check does not know (an array or reference in memory of an Excel 5 workbook):
// such a record is taken as long as it is.
std::optional<size_t> formula_record_size(uint16_t type, uint16_t version, const unsigned char* data,
                                          size_t size);

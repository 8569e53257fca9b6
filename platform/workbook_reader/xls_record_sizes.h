#pragma once

// What a record of each kind holds, as the structure check holds every record of an XLS
// workbook stream to it (platform/workbook_reader/xls_structure.cpp): how much libfreexl reads of
// a cell, the size a kind gives a record, and whether bytes read as the frames of records with a
// cell among them, as they do where a record's size grew over the records after it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Why a record's size is not the one its kind gives it.
constexpr const char* short_record = "a record shorter than what it holds";
constexpr const char* long_record = "a record longer than what it holds";

// How many bytes of a cell record libfreexl reads, so many the record must hold (more than it has
// where its parts disagree on its size); 0 for a record it does not read.
size_t cell_bytes_read(uint16_t type, uint16_t version, const unsigned char* data, size_t size);

// Whether libfreexl reads a record of the type as a cell: what it reads of one is known before
// the record's data is.
bool read_as_cell(uint16_t type, uint16_t version);

// The size its kind gives a record, for the records libfreexl reads or trusts, for the cells and
// formulas it passes over, for a sheet's rows, index and columns' settings, for the texts of its
// pages' head and foot, and for the settings of a number or a few of the workbook and its sheets;
// none where nothing but the record's frame says it. A record of another size has lost bytes or taken others:
// a size grown swallows the records after it, which libfreexl then never reads, and a size cut short leaves
// the record's tail to be read as a frame, which may fall back into step past the cells it took. A cell's
// size is what libfreexl reads of it, for a record of several numbers or a text as much as it holds.
std::optional<size_t> size_of_kind(uint16_t type, uint16_t version, const unsigned char* data, size_t size);

// Whether a record's size is the one its kind gives it, or else why not.
std::optional<std::string> wrong_size(uint16_t type, uint16_t version, const unsigned char* data,
                                      size_t size);

// Whether a frame reads as a cell libfreexl reads, of the size its kind gives it: whole, or cut
// off where the stream ends after `present` of its bytes, as far as they say its size. Bytes that
// are no records but a writer's leftovers hardly ever read so.
bool frame_of_a_cell(uint16_t type, uint16_t version, const unsigned char* data, size_t size, size_t present);

// Whether the bytes after what is read of a cell begin with the head of a cell whose kind fixes its
// size, cut off by the record's end: the record's size grew over the head of the cell after it.
// What a sound cell holds there (the constants of a formula's array, its ranges) cannot begin so:
// such a head would say an array of thousands of rows, or ranges that the frame would not reach
// past.
bool begins_with_a_cell_cut_off(const unsigned char* data, size_t size, uint16_t version);

// Whether a frame, whole, reads as a record of the globals that libfreexl keeps, of the size its
// kind gives it: a number format, a cell format, a sheet's place and name, which a writer's other
// bytes hardly ever read as; or the code page or the date mode, records of a few bytes, which the
// end of a defined name's range may read as.
enum class t_kept { no, few_bytes, yes };
t_kept frame_of_a_kept_global(uint16_t type, uint16_t version, const unsigned char* data, size_t size);

// Whether the bytes of a record end in records: whole frames in step up to its last byte, one
// among them a cell libfreexl reads of its kind's size (or, with `globals`, a record of the
// globals it keeps), from its first byte on or from any (but for a record of a few bytes). A record whose
// size grew over the records after it ends so; libfreexl passes over the records inside. `walk` is room for
// the walk, kept from one record to the next.
bool ends_in_records_with(const unsigned char* data, size_t size, uint16_t version, bool globals,
                          bool from_any, std::vector<unsigned char>& walk);

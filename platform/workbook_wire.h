#pragma once

// The answer of the workbook reader child on its standard output, and the program's check of it.
// Workbooks are read in a process of their own (platform/workbook_reader/), since the XLS library
// is not safe on damaged files; the program trusts nothing of the answer but what this checks.
//
// The answer: the 8 bytes "SN1DWB1\n", then records, each a tag byte and its fields in the
// machine's own byte order (both ends are the same program's build on the same machine):
//   'S' u32 length, bytes                 a shared string, numbered from 0 in order
//   'D' i32 first row, first column, last row, last column   the range the sheet says it uses
//   'T' u32 row, u32 column, u32 length, bytes   a text as the XML holds it (with _xHHHH_ escapes)
//   'P' u32 row, u32 column, u32 length, bytes   a text to show as it is
//   'R' u32 row, u32 column, u32 index    a shared string
//   'N' u32 row, u32 column, f64          a real, finite
//   'I' u32 row, u32 column, i64          a whole number
//   'E' u64 records before it             the end of a sheet read whole
//   'F' u32 length, bytes                 the file cannot be read, and why (short English)
// Rows and columns count from 0. Nothing may follow 'E' or 'F'.

#include "platform/workbook_limits.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

inline constexpr std::string_view workbook_wire_magic{"SN1DWB1\n", 8};
inline constexpr uint32_t workbook_wire_max_reason = 1024;

// "256 MiB", or "4000 bytes" for a size that is no whole number of MiB.
std::string workbook_size_text(int64_t bytes);
// Why an answer is refused for its texts.
std::string workbook_too_much_text(const t_workbook_limits& limits);

// What an answer brought so far, against the limits: both ends count it the same way. Each take
// is false, with the reason in why(), when the record would pass a limit.
class t_wire_counts {
public:
    explicit t_wire_counts(const t_workbook_limits& limits) : limits_(limits) {}

    bool take_string(uint64_t length);
    bool take_dimension(int32_t first_row, int32_t first_column, int32_t last_row, int32_t last_column);
    bool take_cell(int64_t row, int64_t column);
    bool take_text(uint64_t length);
    bool fits_text(uint64_t length) const { return length <= static_cast<uint64_t>(text_bytes_left()); }

    uint64_t records() const { return records_; }
    uint32_t strings() const { return strings_; }
    int64_t text_bytes_left() const { return limits_.text_bytes - text_bytes_; }
    const t_workbook_limits& limits() const { return limits_; }
    const std::string& why() const { return why_; }

private:
    bool refuse(std::string why);

    t_workbook_limits limits_;
    uint64_t records_ = 0;
    uint32_t strings_ = 0;
    int64_t cells_ = 0;
    int64_t text_bytes_ = 0;
    bool dimension_given_ = false;
    std::string why_;
};

// The child's end: records gathered and handed to `flush` in blocks. Every call counts against
// the limits; false once one is passed (or flush failed), with the reason in refusal(); nothing
// more is written then.
class t_wire_writer {
public:
    using t_flush = std::function<bool(const char* data, size_t size)>;
    explicit t_wire_writer(t_flush flush, const t_workbook_limits& limits = {});

    bool shared_string(std::string_view xml_text);
    bool dimension(int32_t first_row, int32_t first_column, int32_t last_row, int32_t last_column);
    bool text(int32_t row, int32_t column, std::string_view xml_text);
    bool plain(int32_t row, int32_t column, std::string_view text);
    bool shared(int32_t row, int32_t column, uint32_t index);
    // A value that is not finite (inf, nan) is no number of a workbook: the cell is given no value.
    bool real(int32_t row, int32_t column, double value);
    bool whole(int32_t row, int32_t column, int64_t value);
    // The closing record, and everything handed to flush.
    bool end();
    bool fail(std::string_view reason);

    uint32_t shared_strings() const { return counts_.strings(); }
    // What texts may still take, in bytes.
    int64_t text_bytes_left() const { return counts_.text_bytes_left(); }
    const t_workbook_limits& limits() const { return counts_.limits(); }
    const std::string& refusal() const { return refusal_; }

private:
    bool cell(char tag, int32_t row, int32_t column);
    bool text_cell(char tag, int32_t row, int32_t column, std::string_view text);
    bool refuse(const std::string& reason);
    void put_u32(uint32_t value);
    void put_bytes(const void* data, size_t size);
    bool flush_if_full();
    bool flush_all();

    t_flush flush_;
    t_wire_counts counts_;
    std::string buffer_;
    std::string refusal_;
};

// What the program does with the records of an answer that passed the check.
class t_wire_handler {
public:
    virtual ~t_wire_handler() = default;
    virtual void shared_string(std::string_view xml_text) = 0;
    virtual void dimension(int32_t first_row, int32_t first_column, int32_t last_row,
                           int32_t last_column) = 0;
    // escaped: the text holds the XML's _xHHHH_ escapes.
    virtual void text(int32_t row, int32_t column, std::string_view text, bool escaped) = 0;
    virtual void shared(int32_t row, int32_t column, uint32_t index) = 0;
    virtual void real(int32_t row, int32_t column, double value) = 0;
    virtual void whole(int32_t row, int32_t column, int64_t value) = 0;
};

// The program's end: the answer in pieces as they come. A record reaches the handler only once it
// is whole and within the limits.
class t_wire_reader {
public:
    explicit t_wire_reader(t_wire_handler& handler, const t_workbook_limits& limits = {})
        : handler_(handler), counts_(limits) {}

    // False once the answer breaks the format or a limit; malformed() says why.
    bool feed(const char* data, size_t size);

    bool ended() const { return state_ == t_state::ended; }
    bool failed() const { return state_ == t_state::failed; }
    // The child's own reason, after 'F'.
    const std::string& reason() const { return reason_; }
    const std::string& malformed() const { return malformed_; }

private:
    enum class t_state { magic, records, ended, failed, broken };

    // One record from the front of pending_, when it is whole: 1 taken, 0 wait for more, -1 broken.
    int take_record();
    bool cell_place(size_t at, int32_t& row, int32_t& column);
    int broken(std::string why);

    t_wire_handler& handler_;
    t_wire_counts counts_;
    t_state state_ = t_state::magic;
    std::string pending_;
    size_t start_ = 0;  // of the unread bytes in pending_
    std::string reason_;
    std::string malformed_;
};

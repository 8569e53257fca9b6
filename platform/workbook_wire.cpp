/*
 * Carries a workbook's cells and shared strings as a stream of tagged binary records.
 * t_wire_writer packs them into a buffer that goes to its flush callback in blocks, and
 * t_wire_reader takes the stream back in pieces of any size, calling its handler for each whole
 * record. The stream opens with workbook_wire_magic and closes with an 'E' record that counts the
 * records before it, or with an 'F' record that carries a reason. Both sides hold a t_wire_counts,
 * so each limit and each rule of place the writer keeps is checked again by the reader, which
 * refuses a stream the writer would not have sent. Numbers are copied in the host's byte order, so
 * both ends must share it.
 */
#include "platform/workbook_wire.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// The buffer goes to the flush callback once it holds at least this many bytes, so a block may run
// past it by up to one record.
constexpr size_t flush_block = 64 * 1024;
// Every cell record begins with these nine bytes: a 'T' or 'P' record is then 9 + 4 length bytes +
// the text, an 'R' record is 13 bytes, and an 'N' or 'I' record is 17.
constexpr size_t cell_head = 1 + 4 + 4;  // tag, row, column

// Rows and columns count from zero; anything from the sheet's maxima on lies outside.
bool cell_in_sheet(int64_t row, int64_t column) {
    return row >= 0 && row < sheet_max_rows && column >= 0 && column < sheet_max_columns;
}

// Copies the bytes rather than casting the pointer, since a record's fields need not be aligned;
// the caller must first make sure that sizeof(T) bytes from `at` have come.
template <class T>
T read_at(const std::string& bytes, size_t at) {
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

}  // namespace

// Whole mebibytes read as such: 16777216 gives "16 MiB", 1000 gives "1000 bytes", and zero gives
// "0 MiB".
std::string workbook_size_text(int64_t bytes) {
    if (bytes % (int64_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

std::string workbook_too_much_text(const t_workbook_limits& limits) {
    return "the texts take more than " + workbook_size_text(limits.text_bytes);
}

// Keeps the reason for why() and returns false, so a check can end with return refuse(...).
bool t_wire_counts::refuse(std::string why) {
    why_ = std::move(why);
    return false;
}

// The count is checked before the text, so the first limit passed is the one named; records_ grows
// only once both checks hold.
bool t_wire_counts::take_string(uint64_t length) {
    if (strings_ >= limits_.shared_strings)
        return refuse("more than " + std::to_string(limits_.shared_strings) + " shared strings");
    if (!take_text(length)) return false;
    ++strings_;
    ++records_;
    return true;
}

// Only one used range is taken per stream. Both corners must lie in the sheet, with the first no
// later than the last in row and in column: (0,0)-(9,3) passes, (5,0)-(2,0) does not.
bool t_wire_counts::take_dimension(int32_t first_row, int32_t first_column, int32_t last_row,
                                   int32_t last_column) {
    if (dimension_given_ || !cell_in_sheet(first_row, first_column) ||
        !cell_in_sheet(last_row, last_column) || first_row > last_row || first_column > last_column)
        return refuse("a second or impossible used range");
    dimension_given_ = true;
    ++records_;
    return true;
}

// A cell counts as one record whatever it carries; take_text counts text bytes but no record.
bool t_wire_counts::take_cell(int64_t row, int64_t column) {
    if (!cell_in_sheet(row, column)) return refuse("a cell outside the sheet");
    if (cells_ >= limits_.cells)
        return refuse("more than " + std::to_string(limits_.cells) + " cells hold a value");
    ++cells_;
    ++records_;
    return true;
}

bool t_wire_counts::take_text(uint64_t length) {
    if (!fits_text(length)) return refuse(workbook_too_much_text(limits_));
    text_bytes_ += static_cast<int64_t>(length);
    return true;
}

// ---------------------------------------------------------------------------------------------

t_wire_writer::t_wire_writer(t_flush flush, const t_workbook_limits& limits)
    : flush_(std::move(flush)), counts_(limits) {
    // Leaves room for a block and a record past it; the magic goes first, before any record.
    buffer_.reserve(flush_block + 4096);
    buffer_.append(workbook_wire_magic);
}

// Only the first refusal is kept, and the methods that add cells, strings, the range or the end
// check it first and return false, so a later failure can't replace the reason the stream stopped.
bool t_wire_writer::refuse(const std::string& reason) {
    if (refusal_.empty()) refusal_ = reason;
    return false;
}

void t_wire_writer::put_u32(uint32_t value) {
    put_bytes(&value, sizeof value);
}

void t_wire_writer::put_bytes(const void* data, size_t size) {
    buffer_.append(static_cast<const char*>(data), size);
}

// The buffer is emptied whether or not the callback succeeds; a failed write becomes the refusal.
bool t_wire_writer::flush_all() {
    if (buffer_.empty()) return true;
    const bool written = flush_(buffer_.data(), buffer_.size());
    buffer_.clear();
    return written || refuse("the answer cannot be written");
}

bool t_wire_writer::flush_if_full() {
    return buffer_.size() < flush_block || flush_all();
}

// Writes only a cell's head and does not flush: each caller appends the value and then flushes, so
// a flushed block never ends inside a record.
bool t_wire_writer::cell(char tag, int32_t row, int32_t column) {
    if (!refusal_.empty()) return false;
    if (!counts_.take_cell(row, column)) return refuse(counts_.why());
    buffer_.push_back(tag);
    put_u32(static_cast<uint32_t>(row));
    put_u32(static_cast<uint32_t>(column));
    return true;
}

bool t_wire_writer::shared_string(std::string_view xml_text) {
    if (!refusal_.empty()) return false;
    // An 'R' record may name only an index below the number of strings taken so far, in the order
    // they were sent.
    if (!counts_.take_string(xml_text.size())) return refuse(counts_.why());
    buffer_.push_back('S');
    put_u32(static_cast<uint32_t>(xml_text.size()));
    put_bytes(xml_text.data(), xml_text.size());
    return flush_if_full();
}

bool t_wire_writer::dimension(int32_t first_row, int32_t first_column, int32_t last_row,
                              int32_t last_column) {
    if (!refusal_.empty()) return false;
    if (!counts_.take_dimension(first_row, first_column, last_row, last_column)) return refuse(counts_.why());
    buffer_.push_back('D');
    for (const int32_t v : {first_row, first_column, last_row, last_column})
        put_bytes(&v, sizeof v);
    return flush_if_full();
}

bool t_wire_writer::text(int32_t row, int32_t column, std::string_view xml_text) {
    return text_cell('T', row, column, xml_text);
}

bool t_wire_writer::plain(int32_t row, int32_t column, std::string_view text) {
    return text_cell('P', row, column, text);
}

// Text is checked before the cell, so a cell over the text limit is refused for its text even when
// its place would also fail.
bool t_wire_writer::text_cell(char tag, int32_t row, int32_t column, std::string_view text) {
    if (!refusal_.empty()) return false;
    if (!counts_.take_text(text.size())) return refuse(counts_.why());
    if (!cell(tag, row, column)) return false;
    put_u32(static_cast<uint32_t>(text.size()));
    put_bytes(text.data(), text.size());
    return flush_if_full();
}

bool t_wire_writer::shared(int32_t row, int32_t column, uint32_t index) {
    // An index not yet sent is refused before the cell is counted.
    if (index >= counts_.strings()) return refuse("a shared string that was not sent");
    if (!cell('R', row, column)) return false;
    put_u32(index);
    return flush_if_full();
}

bool t_wire_writer::real(int32_t row, int32_t column, double value) {
    // A NaN or an infinity is left out: nothing is written, and the call succeeds unless the
    // writer has already refused. The reader breaks on such a real.
    if (!std::isfinite(value)) return refusal_.empty();  // no value
    if (!cell('N', row, column)) return false;
    put_bytes(&value, sizeof value);
    return flush_if_full();
}

bool t_wire_writer::whole(int32_t row, int32_t column, int64_t value) {
    if (!cell('I', row, column)) return false;
    put_bytes(&value, sizeof value);
    return flush_if_full();
}

// The count lets the reader check that no record was lost: after two strings and three cells it
// carries 5. A writer that has refused sends no end.
bool t_wire_writer::end() {
    if (!refusal_.empty()) return false;
    buffer_.push_back('E');
    const uint64_t records = counts_.records();
    put_bytes(&records, sizeof records);
    return flush_all();
}

// Sent even after a refusal, with the reason cut to workbook_wire_max_reason bytes, the most the
// reader accepts.
bool t_wire_writer::fail(std::string_view reason) {
    const std::string_view said = reason.substr(0, workbook_wire_max_reason);
    buffer_.push_back('F');
    put_u32(static_cast<uint32_t>(said.size()));
    put_bytes(said.data(), said.size());
    return flush_all();
}

// ---------------------------------------------------------------------------------------------

int t_wire_reader::broken(std::string why) {
    // Once the state is broken, feed takes nothing more; returning -1 lets take_record end with
    // return broken(...).
    malformed_ = std::move(why);
    state_ = t_state::broken;
    return -1;
}

// The unsigned place is widened to int64 for take_cell, so 0xFFFFFFFF becomes 4294967295 and falls
// outside the sheet instead of turning negative; only a place that passes is narrowed to int32.
bool t_wire_reader::cell_place(size_t at, int32_t& row, int32_t& column) {
    const uint32_t r = read_at<uint32_t>(pending_, at);
    const uint32_t c = read_at<uint32_t>(pending_, at + 4);
    if (!counts_.take_cell(r, c)) return false;
    row = static_cast<int32_t>(r);
    column = static_cast<int32_t>(c);
    return true;
}

// Returns 1 when a record was taken, 0 when its bytes have not all come, and -1 when the stream is
// broken. On 0, start_ stays put, and the next feed parses the record again from its tag.
int t_wire_reader::take_record() {
    const size_t have = pending_.size() - start_;
    if (have == 0) return 0;
    const size_t at = start_;
    const char tag = pending_[at];
    // Whole when `size` bytes from the tag on have come.
    auto whole = [&](size_t size) { return have >= size; };
    int32_t row = 0;
    int32_t column = 0;
    switch (tag) {
        case 'S': {
            if (!whole(5)) return 0;
            const uint32_t length = read_at<uint32_t>(pending_, at + 1);
            // Refused as soon as its length says so, not after all of it came.
            if (!counts_.fits_text(length)) return broken(workbook_too_much_text(counts_.limits()));
            if (!whole(5 + size_t{length})) return 0;
            // The string is counted only once all of it is here, so a feed that ends inside it
            // counts nothing.
            if (!counts_.take_string(length)) return broken(counts_.why());
            handler_.shared_string(std::string_view(pending_).substr(at + 5, length));
            start_ += 5 + size_t{length};
            break;
        }
        case 'D': {
            if (!whole(17)) return 0;
            int32_t v[4];
            std::memcpy(v, pending_.data() + at + 1, sizeof v);
            if (!counts_.take_dimension(v[0], v[1], v[2], v[3])) return broken(counts_.why());
            handler_.dimension(v[0], v[1], v[2], v[3]);
            start_ += 17;
            break;
        }
        case 'T':
        case 'P': {
            if (!whole(cell_head + 4)) return 0;
            const uint32_t length = read_at<uint32_t>(pending_, at + cell_head);
            if (!counts_.fits_text(length)) return broken(workbook_too_much_text(counts_.limits()));
            if (!whole(cell_head + 4 + size_t{length})) return 0;
            // The place is checked before the text is counted, so a cell outside the sheet is
            // refused under that reason.
            if (!cell_place(at + 1, row, column) || !counts_.take_text(length)) return broken(counts_.why());
            handler_.text(row, column, std::string_view(pending_).substr(at + cell_head + 4, length),
                          tag == 'T');
            start_ += cell_head + 4 + size_t{length};
            break;
        }
        case 'R': {
            if (!whole(cell_head + 4)) return 0;
            const uint32_t index = read_at<uint32_t>(pending_, at + cell_head);
            if (index >= counts_.strings()) return broken("a shared string that was not sent");
            if (!cell_place(at + 1, row, column)) return broken(counts_.why());
            handler_.shared(row, column, index);
            start_ += cell_head + 4;
            break;
        }
        case 'N':
        case 'I': {
            if (!whole(cell_head + 8)) return 0;
            if (!cell_place(at + 1, row, column)) return broken(counts_.why());
            if (tag == 'N') {
                const double value = read_at<double>(pending_, at + cell_head);
                // The writer never sends a real that is not finite, so one here breaks the stream.
                if (!std::isfinite(value)) return broken("a real that is no number");
                handler_.real(row, column, value);
            } else {
                handler_.whole(row, column, read_at<int64_t>(pending_, at + cell_head));
            }
            start_ += cell_head + 8;
            break;
        }
        case 'E': {
            if (!whole(9)) return 0;
            // The count must equal the S, D and cell records taken before it.
            if (read_at<uint64_t>(pending_, at + 1) != counts_.records()) return broken("records were lost");
            start_ += 9;
            state_ = t_state::ended;
            return 1;
        }
        case 'F': {
            if (!whole(5)) return 0;
            const uint32_t length = read_at<uint32_t>(pending_, at + 1);
            // The length is held to the bound before the reader waits for the reason's bytes.
            if (length > workbook_wire_max_reason) return broken("a reason too long");
            if (!whole(5 + size_t{length})) return 0;
            reason_.assign(pending_, at + 5, length);
            start_ += 5 + size_t{length};
            state_ = t_state::failed;
            return 1;
        }
        default:
            return broken("an unknown record");
    }
    return 1;
}

bool t_wire_reader::feed(const char* data, size_t size) {
    if (state_ == t_state::broken) return false;
    // An empty feed is no error, even after the end.
    if (size == 0) return true;
    if (state_ == t_state::ended || state_ == t_state::failed) {
        broken("bytes after the end");
        return false;
    }
    // What was taken goes, so pending_ holds at most one record and a block.
    if (start_ > 0 && start_ >= pending_.size() / 2) {
        pending_.erase(0, start_);
        start_ = 0;
    }
    pending_.append(data, size);
    // The magic may arrive across several feeds. Each feed compares the bytes that have come so
    // far, so a wrong byte breaks the stream at once, and a right but short prefix waits for more.
    if (state_ == t_state::magic) {
        const size_t n = std::min(pending_.size(), workbook_wire_magic.size());
        if (std::string_view(pending_).substr(0, n) != workbook_wire_magic.substr(0, n)) {
            broken("not the reader's answer");
            return false;
        }
        if (n < workbook_wire_magic.size()) return true;
        start_ = workbook_wire_magic.size();
        state_ = t_state::records;
    }
    while (state_ == t_state::records) {
        const int taken = take_record();
        if (taken < 0) return false;
        if (taken == 0) break;
    }
    // Bytes after an 'E' or 'F' record in the same feed break the stream, as any later feed does
    // at its top.
    if ((state_ == t_state::ended || state_ == t_state::failed) && start_ != pending_.size()) {
        broken("bytes after the end");
        return false;
    }
    return true;
}

#include "platform/workbook_reader/xls_shared_texts.h"

#include "platform/workbook_reader/xls_records.h"

namespace {

constexpr uint32_t most_texts = 1024 * 1024;  // libfreexl gives up on a table of more
constexpr const char* split_otherwise =
    "libfreexl does not read the way its shared texts are split into records";

}  // namespace

t_xls_shared_texts::t_verdict t_xls_shared_texts::fail(t_verdict verdict, std::string why) {
    why_ = std::move(why);
    return verdict;
}

t_xls_shared_texts::t_verdict t_xls_shared_texts::first(const unsigned char* data, size_t size) {
    if (size < 8) return fail(t_verdict::damaged, "its table of texts");
    count_ = u32_at(data + 4);
    if (count_ > most_texts)
        return fail(t_verdict::unreadable, "libfreexl does not read more than 1048576 different texts");
    return read(data, size, 8);
}

t_xls_shared_texts::t_verdict t_xls_shared_texts::next(const unsigned char* data, size_t size) {
    if (done_ == count_) return t_verdict::fine;
    switch (part_) {
        case t_part::head:
            return read(data, size, 0);
        case t_part::after_characters:
            // libfreexl skips what is left before it reads the next text's head.
            if (after_left_ >= size) return fail(t_verdict::unreadable, split_otherwise);
            part_ = t_part::head;
            return read(data, size, static_cast<size_t>(after_left_));
        case t_part::characters:
            break;
    }
    // The rest of a text split at the end of the record before, which libfreexl takes from this
    // record whole, after the byte that says how wide its characters are.
    if (size == 0) return fail(t_verdict::damaged, "its table of texts");
    const uint64_t width = (data[0] & 0x01) ? 2 : 1;
    const uint64_t end = 1 + characters_left_ * width;
    if (end > size)
        return fail(t_verdict::unreadable,
                    "libfreexl does not read a text of " + std::to_string(characters_) + " characters");
    ++done_;
    part_ = t_part::head;
    // What follows a joined text libfreexl skips in this record only.
    if (end + after_left_ > size)
        return done_ == count_ ? t_verdict::fine : fail(t_verdict::unreadable, split_otherwise);
    return read(data, size, static_cast<size_t>(end + after_left_));
}

t_xls_shared_texts::t_verdict t_xls_shared_texts::read(const unsigned char* data, size_t size, size_t at) {
    while (done_ < count_ && at < size) {
        // The head: length, flags, then the count of formatting runs and the size of the phonetic
        // data when the flags say they are there.
        if (at + 3 > size) return fail(t_verdict::unreadable, split_otherwise);
        const uint32_t characters = u16_at(data + at);
        // libfreexl takes a text of no characters for a crafted file.
        if (characters == 0)
            return fail(t_verdict::unreadable, "libfreexl does not read an empty shared text");
        const unsigned char flags = data[at + 2];
        const bool runs = (flags & 0x08) != 0;
        const bool phonetic = (flags & 0x04) != 0;
        const size_t head = 3 + (runs ? 2 : 0) + (phonetic ? 4 : 0);
        if (at + head > size) return fail(t_verdict::unreadable, split_otherwise);
        const uint64_t after = uint64_t{runs ? u16_at(data + at + 3) : 0u} * 4 +
                               (phonetic ? u32_at(data + at + 3 + (runs ? 2 : 0)) : 0u);
        at += head;
        const uint64_t width = (flags & 0x01) ? 2 : 1;
        const uint64_t available = size - at;
        if (characters * width > available) {
            // Split characters go on in the next record; wide ones are never split in half.
            if (width == 2 && available % 2 != 0) return fail(t_verdict::damaged, "its table of texts");
            characters_ = characters;
            characters_left_ = static_cast<uint32_t>(characters - available / width);
            after_left_ = after;
            part_ = t_part::characters;
            return t_verdict::fine;
        }
        const uint64_t end = at + characters * width + after;
        ++done_;
        if (end > size) {
            if (done_ < count_) {
                after_left_ = end - size;
                part_ = t_part::after_characters;
            }
            return t_verdict::fine;
        }
        at = static_cast<size_t>(end);
    }
    return t_verdict::fine;
}

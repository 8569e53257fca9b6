#pragma once

// The character set of a part, and the part turned into UTF-8 as it comes: the scan of the markup
// and pugixml take UTF-8 only.

#include <iconv.h>

#include <cstddef>
#include <string>
#include <string_view>

// The character set of a part from its first bytes: a byte order mark, UTF-16's "<", or the
// declaration's encoding. "UTF-8" for anything ASCII reads the same in.
std::string encoding_of(std::string_view head);

class t_to_utf8 {
public:
    explicit t_to_utf8(const std::string& from);
    ~t_to_utf8();
    t_to_utf8(const t_to_utf8&) = delete;
    t_to_utf8& operator=(const t_to_utf8&) = delete;
    // False where the character set is unknown.
    bool ok() const { return convert_ != reinterpret_cast<iconv_t>(-1); }

    // The bytes in UTF-8 appended to `out`; a character cut at the block's end waits for the
    // next. False on a byte sequence of no character, or one left incomplete at the end.
    bool add(const char* data, size_t size, bool last, std::string& out);

private:
    iconv_t convert_;
    std::string held_;
};

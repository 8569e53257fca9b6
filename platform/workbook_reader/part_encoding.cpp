/*
 * Finds a part's character set from its first bytes and turns the part into UTF-8 block by block
 * through iconv. encoding_of checks, in turn, a byte order mark, a UTF-16 "<", and the encoding
 * named in the XML declaration. Anything it cannot read falls back to "UTF-8". t_to_utf8::add
 * keeps in held_ the bytes of a character cut at a block's end, so the next call goes on from
 * them.
 */
#include "platform/workbook_reader/part_encoding.h"

#include <algorithm>
#include <cerrno>

namespace {

// Equal length, and equal once ASCII lowercase letters are raised to uppercase; every other byte
// must match exactly.
bool same_letters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 'a' + 'A' : x) ==
                      (y >= 'a' && y <= 'z' ? y - 'a' + 'A' : y);
           });
}

}  // namespace

std::string encoding_of(std::string_view head) {
    if (head.substr(0, 3) == "\xEF\xBB\xBF") return "UTF-8";
    if (head.substr(0, 2) == "\xFE\xFF" || head.substr(0, 2) == "\xFF\xFE") return "UTF-16";
    if (head.substr(0, 2) == std::string_view("\0<", 2)) return "UTF-16BE";
    if (head.substr(0, 2) == std::string_view("<\0", 2)) return "UTF-16LE";
    if (head.substr(0, 5) != "<?xml") return "UTF-8";
    // Only the declaration is searched: up to the first "?>", or the whole head where there is
    // none.
    const std::string_view declaration = head.substr(0, head.find("?>"));
    size_t at = declaration.find("encoding");
    if (at == std::string_view::npos) return "UTF-8";
    // The 8 skips the letters of "encoding"; spaces may stand around '='. Example: encoding =
    // 'utf8' gives the name utf8, which is then taken as "UTF-8".
    at = declaration.find_first_not_of(" \t\r\n", at + 8);
    if (at == std::string_view::npos || declaration[at] != '=') return "UTF-8";
    at = declaration.find_first_not_of(" \t\r\n", at + 1);
    if (at == std::string_view::npos || (declaration[at] != '"' && declaration[at] != '\'')) return "UTF-8";
    // The closing quote must be the same kind as the opening one.
    const size_t close = declaration.find(declaration[at], at + 1);
    if (close == std::string_view::npos) return "UTF-8";
    const std::string_view name = declaration.substr(at + 1, close - at - 1);
    // Any letter case of these names gives "UTF-8"; any other name, such as windows-1252, is
    // returned as written.
    for (const std::string_view same : {"UTF-8", "UTF8", "US-ASCII", "ASCII"})
        if (same_letters(name, same)) return "UTF-8";
    return std::string(name);
}

t_to_utf8::t_to_utf8(const std::string& from) : convert_(iconv_open("UTF-8", from.c_str())) {}

t_to_utf8::~t_to_utf8() {
    if (ok()) iconv_close(convert_);
}

bool t_to_utf8::add(const char* data, size_t size, bool last, std::string& out) {
    held_.append(data, size);
    char* in = held_.data();
    size_t in_left = held_.size();
    while (in_left > 0) {
        char block[16384];
        char* to = block;
        size_t room = sizeof block;
        const size_t done = iconv(convert_, &in, &in_left, &to, &room);
        out.append(block, static_cast<size_t>(to - block));
        if (done != static_cast<size_t>(-1)) continue;
        // The block is full: it has been appended already, so the loop empties it and goes on.
        if (errno == E2BIG) continue;
        if (errno == EINVAL && !last) break;  // a character goes on in the next block
        return false;
    }
    // Drops the bytes converted; only an incomplete character at the end stays for the next call.
    held_.erase(0, held_.size() - in_left);
    return true;
}

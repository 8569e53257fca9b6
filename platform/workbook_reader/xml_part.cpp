#include "platform/workbook_reader/xml_part.h"

#include "platform/workbook_limits.h"
#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_wire.h"

#include <expat.h>
#include <iconv.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

t_zip::t_zip(const std::string& path) : file_(unzOpen64(path.c_str())) {}

t_zip::~t_zip() {
    if (file_) unzClose(file_);
}

bool t_zip::has(const std::string& name) {
    return unzLocateFile(file_, name.c_str(), 2) == UNZ_OK;
}

std::string_view local_name(const char* name) {
    const char* local = name;
    const char* end = name;
    for (; *end != 0; ++end)
        if (*end == ':') local = end + 1;
    return {local, static_cast<size_t>(end - local)};
}

const char* attribute(const char** attributes, std::string_view name) {
    for (const char** a = attributes; a[0] != nullptr; a += 2)
        if (local_name(a[0]) == name) return a[1];
    return nullptr;
}

const char* attribute(const pugi::xml_node& element, std::string_view name) {
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        if (local_name(a.name()) == name) return a.value();
    return nullptr;
}

void append_text(const pugi::xml_node& element, std::string& text) {
    pugi::xml_node n = element.first_child();
    while (n) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) text += n.value();
        if (pugi::xml_node child = n.first_child()) {
            n = child;
            continue;
        }
        while (!n.next_sibling()) {
            n = n.parent();
            if (n == element) return;
        }
        n = n.next_sibling();
    }
}

// No part of a workbook nests half as deep; expat would keep every open element.
constexpr int max_depth = 100;

t_xml_part::t_xml_part(const t_workbook_limits& limits) : limits_(limits) {}

t_xml_part::~t_xml_part() = default;

void t_xml_part::read_content_of(std::string name, int depth, bool cut_in_children) {
    content_name_ = std::move(name);
    content_depth_ = depth;
    cut_in_children_ = cut_in_children;
}

void t_xml_part::start(std::string_view, const char**) {}

void t_xml_part::end(std::string_view) {}

void t_xml_part::pieces(const pugi::xml_node&, bool) {}

void t_xml_part::stop(std::string reason) {
    if (stopped()) return;
    reason_ = std::move(reason);
    if (parser_ != nullptr) XML_StopParser(static_cast<XML_Parser>(parser_), XML_FALSE);
}

bool t_xml_part::count_element() {
    if (++elements_ <= limits_.part_elements) return true;
    stop("more than " + std::to_string(limits_.part_elements) + " elements");
    return false;
}

namespace {

std::string deeper_than_allowed() {
    return "elements nested deeper than " + std::to_string(max_depth);
}

}  // namespace

void t_xml_part::on_start(void* self, const char* name, const char** attributes) {
    auto* part = static_cast<t_xml_part*>(self);
    if (part->stopped()) return;
    if (++part->depth_ > max_depth) return part->stop(deeper_than_allowed());
    if (!part->count_element()) return;
    part->start(local_name(name), attributes);
}

void t_xml_part::on_end(void* self, const char* name) {
    auto* part = static_cast<t_xml_part*>(self);
    if (part->stopped()) return;
    part->end(local_name(name));
    --part->depth_;
}

// A workbook has no use for a document type, and its entities are how a small part becomes a
// large text.
void t_xml_part::on_doctype(void* self, const char*, const char*, const char*, int) {
    static_cast<t_xml_part*>(self)->stop("a document type declaration");
}

namespace {

// Bytes without a '>', counted on over the blocks.
bool within_stretch(const char* block, size_t size, int64_t& stretch, int64_t limit) {
    const char* end = block + size;
    const char* at = block;
    if (limit >= static_cast<int64_t>(size)) {
        // No stretch inside the block can pass the limit: only the ones running over its ends.
        const void* first = std::memchr(block, '>', size);
        if (first == nullptr) return (stretch += static_cast<int64_t>(size)) <= limit;
        if (stretch + (static_cast<const char*>(first) - block) > limit) return false;
        stretch = end - (static_cast<const char*>(memrchr(block, '>', size)) + 1);
        return true;
    }
    while (const void* found = std::memchr(at, '>', static_cast<size_t>(end - at))) {
        const char* tag_end = static_cast<const char*>(found);
        if (stretch + (tag_end - at) > limit) return false;
        stretch = 0;
        at = tag_end + 1;
    }
    stretch += end - at;
    return stretch <= limit;
}

// What expat found wrong, and where; `lines_before`: lines of the part that expat was not given.
std::string expat_error(XML_Parser parser, size_t lines_before) {
    return std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
           std::to_string(XML_GetCurrentLineNumber(parser) + lines_before);
}

size_t lines_in(const char* text, size_t size) {
    size_t lines = 0;
    const char* end = text + size;
    while (const void* found = std::memchr(text, '\n', static_cast<size_t>(end - text))) {
        ++lines;
        text = static_cast<const char*>(found) + 1;
    }
    return lines;
}

bool same_letters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 'a' + 'A' : x) ==
                      (y >= 'a' && y <= 'z' ? y - 'a' + 'A' : y);
           });
}

// The character set of a part from its first bytes: a byte order mark, UTF-16's "<?", or the
// declaration's encoding. "UTF-8" for anything ASCII reads the same in.
std::string encoding_of(std::string_view head) {
    if (head.substr(0, 3) == "\xEF\xBB\xBF") return "UTF-8";
    if (head.substr(0, 2) == "\xFE\xFF" || head.substr(0, 2) == "\xFF\xFE") return "UTF-16";
    if (head.substr(0, 4) == std::string_view("\0<\0?", 4)) return "UTF-16BE";
    if (head.substr(0, 4) == std::string_view("<\0?\0", 4)) return "UTF-16LE";
    if (head.substr(0, 5) != "<?xml") return "UTF-8";
    const std::string_view declaration = head.substr(0, head.find("?>"));
    size_t at = declaration.find("encoding");
    if (at == std::string_view::npos) return "UTF-8";
    at = declaration.find_first_not_of(" \t\r\n", at + 8);
    if (at == std::string_view::npos || declaration[at] != '=') return "UTF-8";
    at = declaration.find_first_not_of(" \t\r\n", at + 1);
    if (at == std::string_view::npos || (declaration[at] != '"' && declaration[at] != '\'')) return "UTF-8";
    const size_t close = declaration.find(declaration[at], at + 1);
    if (close == std::string_view::npos) return "UTF-8";
    const std::string_view name = declaration.substr(at + 1, close - at - 1);
    for (const std::string_view same : {"UTF-8", "UTF8", "US-ASCII", "ASCII"})
        if (same_letters(name, same)) return "UTF-8";
    return std::string(name);
}

// A part in another character set, into UTF-8 as it comes.
class t_to_utf8 {
public:
    explicit t_to_utf8(const std::string& from) : convert_(iconv_open("UTF-8", from.c_str())) {}
    ~t_to_utf8() {
        if (ok()) iconv_close(convert_);
    }
    t_to_utf8(const t_to_utf8&) = delete;
    t_to_utf8& operator=(const t_to_utf8&) = delete;
    bool ok() const { return convert_ != reinterpret_cast<iconv_t>(-1); }

    // False on a byte sequence of no character, or one left incomplete at the end.
    bool add(const char* data, size_t size, bool last, std::string& out) {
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
            if (errno == E2BIG) continue;
            if (errno == EINVAL && !last) break;  // a character goes on in the next block
            return false;
        }
        held_.erase(0, held_.size() - in_left);
        return true;
    }

private:
    iconv_t convert_;
    std::string held_;
};

// The entry open in the ZIP, inflated on a thread of its own a few blocks ahead of the parsing:
// inflating is a fifth of the work on a sheet.
class t_inflation {
public:
    explicit t_inflation(unzFile file) : file_(file), thread_([this] { run(); }) {}
    ~t_inflation() {
        {
            const std::lock_guard lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    t_inflation(const t_inflation&) = delete;
    t_inflation& operator=(const t_inflation&) = delete;

    // The next block, which stays as it is until this is called again: its size, 0 at the end of
    // the entry, below 0 where the entry is damaged.
    int next(const char*& data) {
        std::unique_lock lock(mutex_);
        released_ = handed_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return filled_ > handed_; });
        const t_block& block = blocks_[handed_++ % slots];
        data = block.bytes;
        return block.size;
    }

private:
    static constexpr uint64_t slots = 4;
    struct t_block {
        char bytes[65536];
        int size = 0;
    };

    void run() {
        for (uint64_t i = 0;; ++i) {
            {
                std::unique_lock lock(mutex_);
                // The block in the parsing's hands keeps its slot.
                changed_.wait(lock, [&] { return quit_ || i < released_ + slots; });
                if (quit_) return;
            }
            t_block& block = blocks_[i % slots];
            block.size = unzReadCurrentFile(file_, block.bytes, sizeof block.bytes);
            {
                const std::lock_guard lock(mutex_);
                filled_ = i + 1;
            }
            changed_.notify_all();
            if (block.size <= 0) return;
        }
    }

    unzFile file_;
    std::array<t_block, slots> blocks_;
    std::mutex mutex_;
    std::condition_variable changed_;
    uint64_t filled_ = 0;    // blocks inflated
    uint64_t handed_ = 0;    // blocks handed to the parsing
    uint64_t released_ = 0;  // blocks the parsing is done with
    bool quit_ = false;
    std::thread thread_;  // last: it starts once the rest is made
};

std::string piece_error(const pugi::xml_parse_result& result) {
    switch (result.status) {
        case pugi::status_end_element_mismatch:
            return "mismatched tag";
        case pugi::status_out_of_memory:
            return workbook_out_of_memory;
        default:
            return "not well-formed";
    }
}

}  // namespace

// The bytes of a part on their way: outside the content, to expat; inside it, gathered into pieces
// of whole elements for pugixml. A scan of the markup, resumed at every block, tells where the
// content starts and ends and where a piece may be cut; it need not tell more, since expat and
// pugixml check everything they are given.
class t_xml_part::t_stream {
public:
    t_stream(t_xml_part& part, XML_Parser parser, std::string name)
        : part_(part), parser_(parser), name_(std::move(name)) {}

    // False once the part is refused, with the reason in failure().
    bool add(const char* data, size_t size, bool last);
    const std::string& failure() const { return failure_; }

private:
    enum class t_markup { none, start_tag, end_tag, comment, cdata, instruction, declaration };
    enum class t_scan { more, content_opens, content_closes, cut, cut_in_child, broken };

    t_scan scan(bool last);
    t_scan scan_start_tag();
    bool find_end(std::string_view end);
    bool to_expat(size_t size, bool last);
    bool piece(size_t size, bool cut_in_child);
    bool fail(const std::string& reason);
    bool part_failed();
    std::string at_line(size_t lines) const { return " at line " + std::to_string(lines + 1); }
    std::string uncut() const {
        return "more than " + workbook_size_text(part_.limits_.piece_cap_bytes) + " of " +
               part_.content_name_ + " without a place to cut it";
    }

    t_xml_part& part_;
    XML_Parser parser_;
    std::string name_;
    std::unique_ptr<t_to_utf8> to_utf8_;
    bool started_ = false;
    std::string failure_;

    std::string pending_;  // scanned or not, not yet handed on
    size_t at_ = 0;        // the first byte of pending_ not scanned
    size_t fed_ = 0;       // outside the content: bytes of pending_ expat has
    bool inside_ = false;
    int depth_ = 0;  // outside: elements open; inside: elements open in the content
    t_markup in_ = t_markup::none;
    char quote_ = 0;
    size_t markup_ = 0;         // where the start tag being scanned begins
    std::string child_tag_;     // inside: the start tag of the content's child that is open
    size_t child_content_ = 0;  // where that child's content begins
    bool resumed_ = false;      // the next piece begins with child_tag_ again
    std::string piece_;
    pugi::xml_document tree_;
    size_t lines_ = 0;      // in what went into pieces, which expat does not count
    size_t fed_lines_ = 0;  // in what went to expat
};

bool t_xml_part::t_stream::fail(const std::string& reason) {
    if (failure_.empty()) failure_ = name_ + ": " + reason;
    return false;
}

bool t_xml_part::t_stream::part_failed() {
    return part_.stopped() && fail(part_.reason_);
}

bool t_xml_part::t_stream::to_expat(size_t size, bool last) {
    if (XML_Parse(parser_, pending_.data() + fed_, static_cast<int>(size - fed_), last) != XML_STATUS_OK) {
        if (part_failed()) return false;
        return fail(expat_error(parser_, lines_));
    }
    fed_lines_ += lines_in(pending_.data() + fed_, size - fed_);
    fed_ = size;
    return !part_failed();
}

bool t_xml_part::t_stream::piece(size_t size, bool cut_in_child) {
    piece_.swap(pending_);
    pending_.assign(piece_, size);
    piece_.resize(size);
    const bool resumed = resumed_;
    if (cut_in_child) {
        // The child goes on in the next piece: closed here, begun again there.
        const size_t name_end = child_tag_.find_first_of(" \t\r\n/>");
        piece_ += "</" + child_tag_.substr(1, name_end - 1) + ">";
        pending_.insert(0, child_tag_);
        at_ = at_ - size + child_tag_.size();
        child_content_ = child_tag_.size();
    } else {
        at_ -= size;
    }
    resumed_ = cut_in_child;
    if (static_cast<int64_t>(size) > part_.limits_.piece_cap_bytes) return fail(uncut());
    const size_t lines_before = fed_lines_ + lines_;
    lines_ += lines_in(piece_.data(), size);
    auto line_at = [&](size_t offset) { return at_line(lines_before + lines_in(piece_.data(), offset)); };
    // pugixml would take a NUL for the end of the text.
    if (const void* nul = std::memchr(piece_.data(), 0, piece_.size()))
        return fail("not well-formed (invalid token)" +
                    line_at(static_cast<size_t>(static_cast<const char*>(nul) - piece_.data())));
    const unsigned options = pugi::parse_default | pugi::parse_fragment | pugi::parse_ws_pcdata;
    const pugi::xml_parse_result parsed =
        tree_.load_buffer_inplace(piece_.data(), piece_.size(), options, pugi::encoding_utf8);
    if (!parsed) {
        const size_t offset = std::min(static_cast<size_t>(std::max<ptrdiff_t>(parsed.offset, 0)), size);
        return fail(piece_error(parsed) + line_at(offset));
    }
    part_.pieces(tree_.first_child(), resumed);
    tree_.reset();
    return !part_failed();
}

bool t_xml_part::t_stream::find_end(std::string_view end) {
    const char* from = pending_.data() + at_;
    const size_t left = pending_.size() - at_;
    const void* found = memmem(from, left, end.data(), end.size());
    if (found == nullptr) {
        // The end may begin in the last bytes scanned.
        at_ = pending_.size() - std::min(left, end.size() - 1);
        return false;
    }
    at_ = static_cast<size_t>(static_cast<const char*>(found) - pending_.data()) + end.size();
    in_ = t_markup::none;
    return true;
}

t_xml_part::t_stream::t_scan t_xml_part::t_stream::scan_start_tag() {
    const char* text = pending_.data();
    const size_t size = pending_.size();
    for (;;) {
        if (quote_ != 0) {
            const void* close = std::memchr(text + at_, quote_, size - at_);
            if (close == nullptr) {
                at_ = size;
                return t_scan::more;
            }
            quote_ = 0;
            at_ = static_cast<size_t>(static_cast<const char*>(close) - text) + 1;
        }
        size_t i = at_;
        while (i < size && text[i] != '>' && text[i] != '"' && text[i] != '\'')
            ++i;
        if (i == size) {
            at_ = size;
            return t_scan::more;
        }
        at_ = i + 1;
        if (text[i] != '>') {
            quote_ = text[i];
            continue;
        }
        in_ = t_markup::none;
        const bool empty = i > markup_ + 1 && text[i - 1] == '/';
        if (inside_ && !part_.count_element()) return t_scan::broken;
        if (empty) return t_scan::more;
        if (!inside_) {
            const size_t name_end = std::min(pending_.find_first_of(" \t\r\n/>", markup_ + 1), i);
            const std::string name = pending_.substr(markup_ + 1, name_end - markup_ - 1);
            if (++depth_ == part_.content_depth_ && local_name(name.c_str()) == part_.content_name_)
                return t_scan::content_opens;
            return t_scan::more;
        }
        if (part_.content_depth_ + ++depth_ > max_depth) {
            fail(deeper_than_allowed());
            return t_scan::broken;
        }
        if (depth_ == 1) {
            child_tag_.assign(pending_, markup_, at_ - markup_);
            child_content_ = at_;
        }
        return t_scan::more;
    }
}

// Scans on from at_ to where the content opens or closes, or to the end of what came.
t_xml_part::t_stream::t_scan t_xml_part::t_stream::scan(bool last) {
    const char* text = pending_.data();
    const size_t size = pending_.size();
    while (at_ < size) {
        switch (in_) {
            case t_markup::none: {
                const void* found = std::memchr(text + at_, '<', size - at_);
                if (found == nullptr) {
                    at_ = size;
                    return t_scan::more;
                }
                const size_t i = static_cast<size_t>(static_cast<const char*>(found) - text);
                at_ = i;
                // A piece long enough ends before the markup, between two of the content's
                // children or, in a child four times as long, between two of the child's.
                if (inside_) {
                    const auto bytes = static_cast<size_t>(part_.limits_.piece_bytes);
                    if (depth_ == 0 && i >= bytes && i > 0) return t_scan::cut;
                    if (depth_ == 1 && part_.cut_in_children_ && i >= 4 * bytes && i > child_content_)
                        return t_scan::cut_in_child;
                }
                const std::string_view rest(text + i, size - i);
                // What the markup is, its first bytes tell, once they have come.
                if (rest.size() < 9 && !last && rest.substr(0, 2) == "<!") return t_scan::more;
                if (rest.size() < 2) return last ? t_scan::broken : t_scan::more;
                if (rest[1] == '/') {
                    if (inside_ && depth_ == 0) return t_scan::content_closes;
                    in_ = t_markup::end_tag;
                    at_ = i + 2;
                } else if (rest[1] == '?') {
                    in_ = t_markup::instruction;
                    at_ = i + 2;
                } else if (rest.substr(0, 4) == "<!--") {
                    in_ = t_markup::comment;
                    at_ = i + 4;
                } else if (rest.substr(0, 9) == "<![CDATA[") {
                    in_ = t_markup::cdata;
                    at_ = i + 9;
                } else if (rest[1] == '!') {
                    // Outside, a document type, which expat refuses; inside, no XML at all.
                    if (inside_) {
                        fail("not well-formed (invalid token)");
                        return t_scan::broken;
                    }
                    in_ = t_markup::declaration;
                    at_ = i + 2;
                } else {
                    in_ = t_markup::start_tag;
                    quote_ = 0;
                    markup_ = i;
                    at_ = i + 1;
                }
                break;
            }
            case t_markup::start_tag: {
                const t_scan scanned = scan_start_tag();
                if (scanned != t_scan::more) return scanned;
                break;
            }
            case t_markup::end_tag:
            case t_markup::declaration: {
                const void* close = std::memchr(text + at_, '>', size - at_);
                if (close == nullptr) {
                    at_ = size;
                    return t_scan::more;
                }
                at_ = static_cast<size_t>(static_cast<const char*>(close) - text) + 1;
                if (in_ == t_markup::end_tag && depth_ > 0) --depth_;
                in_ = t_markup::none;
                break;
            }
            case t_markup::comment:
                if (!find_end("-->")) return t_scan::more;
                break;
            case t_markup::cdata:
                if (!find_end("]]>")) return t_scan::more;
                break;
            case t_markup::instruction:
                if (!find_end("?>")) return t_scan::more;
                break;
        }
    }
    return t_scan::more;
}

bool t_xml_part::t_stream::add(const char* data, size_t size, bool last) {
    if (!started_) {
        started_ = true;
        const std::string encoding = encoding_of(std::string_view(data, size));
        if (encoding != "UTF-8") {
            to_utf8_ = std::make_unique<t_to_utf8>(encoding);
            if (!to_utf8_->ok()) return fail("unknown encoding " + encoding.substr(0, 40));
        }
    }
    if (to_utf8_) {
        if (!to_utf8_->add(data, size, last, pending_)) return fail("not well-formed (invalid token)");
    } else {
        pending_.append(data, size);
    }
    for (;;) {
        const t_scan scanned = scan(last);
        if (scanned == t_scan::broken) {
            if (!failure_.empty() || part_failed()) return false;
            return fail(inside_ ? "not well-formed (invalid token)" : "unclosed token");
        }
        if (scanned == t_scan::content_opens) {
            if (!to_expat(at_, false)) return false;
            pending_.erase(0, at_);
            at_ = 0;
            fed_ = 0;
            inside_ = true;
            depth_ = 0;
            resumed_ = false;
            continue;
        }
        if (scanned == t_scan::cut || scanned == t_scan::cut_in_child) {
            if (!piece(at_, scanned == t_scan::cut_in_child)) return false;
            continue;
        }
        if (scanned == t_scan::content_closes) {
            if (at_ > 0 && !piece(at_, false)) return false;
            inside_ = false;
            depth_ = part_.content_depth_;
            fed_ = 0;
            // The end tag is scanned again, outside, and goes to expat.
            in_ = t_markup::end_tag;
            at_ = 2;
            continue;
        }
        break;
    }
    if (inside_) {
        if (last) return fail("the part ends inside " + part_.content_name_);
        if (static_cast<int64_t>(pending_.size()) > part_.limits_.piece_cap_bytes) return fail(uncut());
        return true;
    }
    // Outside, expat has all that was scanned; a start tag being scanned stays whole here, since
    // its name may open the content.
    if (!to_expat(last ? pending_.size() : at_, last)) return false;
    const size_t keep_from = in_ == t_markup::start_tag ? markup_ : at_;
    pending_.erase(0, keep_from);
    at_ -= keep_from;
    fed_ -= keep_from;
    if (in_ == t_markup::start_tag) markup_ = 0;
    return true;
}

t_file_result t_xml_part::read(t_zip& zip, const std::string& name) {
    unzFile file = zip.handle();
    if (unzLocateFile(file, name.c_str(), 2) != UNZ_OK)
        return t_file_result::failure("the workbook has no " + name);
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return t_file_result::failure("cannot read the entry " + name);
    const std::string too_large = "the entry " + name + " inflates past " +
                                  workbook_size_text(static_cast<int64_t>(limits_.part_bytes));
    if (info.uncompressed_size > limits_.part_bytes) return t_file_result::failure(too_large);
    if (unzOpenCurrentFile(file) != UNZ_OK) return t_file_result::failure("cannot open the entry " + name);

    // A part read in pieces reaches expat in UTF-8, whatever it was written in.
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
        XML_ParserCreate(content_name_.empty() ? nullptr : "UTF-8"), &XML_ParserFree);
    if (!parser) {
        unzCloseCurrentFile(file);
        return t_file_result::failure("out of memory");
    }
    parser_ = parser.get();
    depth_ = 0;
    elements_ = 0;
    reason_.clear();
    XML_SetUserData(parser.get(), this);
    XML_SetElementHandler(parser.get(), &on_start, &on_end);
    XML_SetStartDoctypeDeclHandler(parser.get(), &on_doctype);
    t_stream stream(*this, parser.get(), name);

    // Whatever goes wrong, the entry is closed before the reason is given.
    std::string failure;
    std::unique_ptr<t_inflation> inflation;
    try {
        inflation = std::make_unique<t_inflation>(file);
    } catch (const std::system_error&) {
        failure = workbook_out_of_memory;
    }
    uint64_t inflated = 0;
    int64_t stretch = 0;  // bytes since the last end of a tag
    while (inflation) {
        const char* block = nullptr;
        const int n = inflation->next(block);
        if (n < 0) {
            failure = "the entry " + name + " is damaged";
            break;
        }
        // The size in the directory may lie; what comes out is what counts.
        inflated += static_cast<uint64_t>(n);
        if (inflated > limits_.part_bytes) {
            failure = too_large;
            break;
        }
        if (!within_stretch(block, static_cast<size_t>(n), stretch, limits_.tag_stretch)) {
            failure =
                name + ": more than " + workbook_size_text(limits_.tag_stretch) + " without the end of a tag";
            break;
        }
        if (content_name_.empty()) {
            if (XML_Parse(parser.get(), block, n, n == 0) != XML_STATUS_OK) {
                failure = name + ": " + (stopped() ? reason_ : expat_error(parser.get(), 0));
                break;
            }
        } else if (!stream.add(block, static_cast<size_t>(n), n == 0)) {
            failure = stream.failure();
            break;
        }
        if (n == 0) break;
    }
    inflation.reset();
    if (unzCloseCurrentFile(file) != UNZ_OK && failure.empty()) failure = "the entry " + name + " is damaged";
    parser_ = nullptr;
    if (!failure.empty()) return t_file_result::failure(failure);
    return t_file_result::success();
}

#include "platform/workbook_reader/xml_part.h"

#include "platform/workbook_limits.h"
#include "platform/workbook_reader/markup_scanner.h"
#include "platform/workbook_reader/part_encoding.h"
#include "platform/workbook_reader/part_inflation.h"
#include "platform/workbook_reader/workbook_parsing.h"
#include "platform/workbook_wire.h"

#include <expat.h>
#include <sys/random.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <system_error>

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

namespace {

// A key of the process's own for the table's hash, so that no workbook can be made of names that
// all fall on one slot: 4,096 such names, looked up for each of millions of tags, had kept the
// reader ten seconds. The confined reader may ask the kernel for random bytes; should it not
// answer, the addresses the loader chose stand in.
uint64_t name_hash_key() {
    static const uint64_t key = [] {
        uint64_t bytes = 0;
        if (getrandom(&bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes))
            bytes = reinterpret_cast<uintptr_t>(&bytes) ^ reinterpret_cast<uintptr_t>(&name_hash_key) << 17;
        return bytes;
    }();
    return key;
}

}  // namespace

bool t_name_table::add(const char* name, int64_t limit) {
    // FNV-1a from the key, which finds the name's end on its way (names are short, and all of
    // them together no longer than the XML outside the cells, which has its budget), and a
    // finish that spreads every bit of the state over the slot's.
    uint64_t hash = name_hash_key();
    size_t size = 0;
    for (; name[size] != 0; ++size)
        hash = (hash ^ static_cast<unsigned char>(name[size])) * 1099511628211u;
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdu;
    hash ^= hash >> 33;
    hash *= 0xc4ceb9fe1a85ec53u;
    hash ^= hash >> 33;
    auto same = [&](const std::string& known) {
        if (known.size() != size) return false;
        for (size_t i = 0; i < size; ++i)
            if (known[i] != name[i]) return false;
        return true;
    };
    if (slots_.empty()) grow();
    for (size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
        const t_slot& slot = slots_[i];
        if (slot.name.empty()) break;
        if (slot.hash == hash && same(slot.name)) return true;
    }
    if (count_ >= limit) return false;
    if (2 * (count_ + 1) > static_cast<int64_t>(slots_.size())) grow();
    for (size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1))
        if (slots_[i].name.empty()) {
            slots_[i] = {hash, std::string(name, size)};
            break;
        }
    ++count_;
    return true;
}

void t_name_table::grow() {
    std::vector<t_slot> old(std::max<size_t>(64, 2 * slots_.size()));
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (t_slot& slot : old) {
        if (slot.name.empty()) continue;
        size_t i = slot.hash & mask;
        while (!slots_[i].name.empty())
            i = (i + 1) & mask;
        slots_[i] = std::move(slot);
    }
}

void t_name_table::clear() {
    slots_.clear();
    count_ = 0;
}

t_xml_part::t_xml_part(const t_workbook_limits& limits) : limits_(limits), elements_(limits.part_elements) {}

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
    if (stopped() || finished_) return;
    reason_ = std::move(reason);
    if (parser_ != nullptr) XML_StopParser(static_cast<XML_Parser>(parser_), XML_FALSE);
}

void t_xml_part::finish() {
    if (stopped() || finished_ || parser_ == nullptr) return;
    const auto parser = static_cast<XML_Parser>(parser_);
    finished_ = true;
    finished_at_ = XML_GetCurrentByteIndex(parser) + XML_GetCurrentByteCount(parser);
    XML_StopParser(parser, XML_FALSE);
}

// False once the names met pass their count: expat has the name in its tables by now, but a tag
// holds at most a token's bytes of names, and the part ends with it.
bool t_xml_part::name_known(const char* name) {
    if (names_.add(name, limits_.outside_names)) return true;
    stop("more than " + std::to_string(limits_.outside_names) +
         " different names of elements and attributes");
    return false;
}

void t_xml_part::on_start(void* self, const char* name, const char** attributes) {
    auto* part = static_cast<t_xml_part*>(self);
    if (part->stopped() || part->finished_) return;
    if (++part->depth_ > xml_max_depth) return part->stop(deeper_than_allowed());
    if (!part->elements_.add()) return part->stop(part->elements_.refusal());
    if (!part->name_known(name)) return;
    for (const char** a = attributes; a[0] != nullptr; a += 2)
        if (!part->name_known(a[0])) return;
    part->start(local_name(name), attributes);
}

void t_xml_part::on_end(void* self, const char* name) {
    auto* part = static_cast<t_xml_part*>(self);
    if (part->stopped() || part->finished_) return;
    part->end(local_name(name));
    --part->depth_;
}

// The scan refuses a document type before expat sees it; should one reach expat all the same, its
// entities go no further.
void t_xml_part::on_doctype(void* self, const char*, const char*, const char*, int) {
    static_cast<t_xml_part*>(self)->stop(document_type_refusal);
}

namespace {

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

// The text of a part on its way, in UTF-8: outside the content (all of a part without one), to
// expat; inside it, in pieces of whole elements to pugixml, and from there as trees to the part's
// handler. The scan of the markup tells which is where, and holds every token to its bound.
class t_xml_part::t_stream {
public:
    t_stream(t_xml_part& part, XML_Parser parser, t_zip& zip, std::string name)
        : part_(part),
          parser_(parser),
          zip_(zip),
          name_(std::move(name)),
          scanner_(part.limits_, part.content_name_, part.content_depth_, part.cut_in_children_,
                   part.elements_) {}

    // False once the part is refused, with the reason in failure(). Once the handler has finished
    // the part, what comes is passed over.
    bool add(const char* data, size_t size, bool last);
    const std::string& failure() const { return failure_; }

private:
    bool to_expat(size_t size, bool last);
    bool piece(bool cut_in_child);
    bool fail(const std::string& reason);
    bool part_failed();
    std::string at_line(size_t lines) const { return " at line " + std::to_string(lines + 1); }
    std::string uncut() const {
        return "more than " + workbook_size_text(part_.limits_.piece_cap_bytes) + " of " +
               part_.content_name_ + " without a place to cut it";
    }

    t_xml_part& part_;
    XML_Parser parser_;
    t_zip& zip_;
    std::string name_;
    t_markup_scanner scanner_;
    std::unique_ptr<t_to_utf8> to_utf8_;
    bool started_ = false;
    std::string failure_;

    size_t fed_ = 0;           // outside the content: bytes of the scanner's text expat has
    int64_t expat_bytes_ = 0;  // bytes of the part expat has had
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
    const std::string& text = scanner_.text();
    const bool parsed =
        XML_Parse(parser_, text.data() + fed_, static_cast<int>(size - fed_), last) == XML_STATUS_OK;
    // What expat parsed counts, of this part and of those read before it: up to where the handler
    // finished the part, or all it was given. Expat may so parse past the budget by the text of a
    // call, a block and the token left open before it.
    const int64_t bytes =
        part_.finished_ ? part_.finished_at_ - expat_bytes_ : static_cast<int64_t>(size - fed_);
    expat_bytes_ += bytes;
    if (!zip_.outside_within(bytes, part_.limits_.outside_bytes))
        return fail("the workbook holds more than " + workbook_size_text(part_.limits_.outside_bytes) +
                    " of XML outside its cells");
    if (part_.finished_) return true;
    if (!parsed) {
        if (part_failed()) return false;
        return fail(expat_error(parser_, lines_));
    }
    fed_lines_ += lines_in(text.data() + fed_, size - fed_);
    fed_ = size;
    return !part_failed();
}

bool t_xml_part::t_stream::piece(bool cut_in_child) {
    const size_t size = scanner_.at();
    const bool resumed = scanner_.take_piece(piece_, cut_in_child);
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

bool t_xml_part::t_stream::add(const char* data, size_t size, bool last) {
    if (part_.finished_) return true;
    std::string& text = scanner_.text();
    if (!started_) {
        started_ = true;
        const std::string encoding = encoding_of(std::string_view(data, size));
        if (encoding != "UTF-8") {
            to_utf8_ = std::make_unique<t_to_utf8>(encoding);
            if (!to_utf8_->ok()) return fail("unknown encoding " + encoding.substr(0, 40));
        }
    }
    if (to_utf8_) {
        if (!to_utf8_->add(data, size, last, text)) return fail("not well-formed (invalid token)");
    } else {
        text.append(data, size);
    }
    using t_found = t_markup_scanner::t_found;
    for (;;) {
        const t_found found = scanner_.scan(last);
        if (found == t_found::broken) return fail(scanner_.failure());
        if (found == t_found::content_opens) {
            if (!to_expat(scanner_.at(), false)) return false;
            if (part_.finished_) return true;
            scanner_.open_content();
            fed_ = 0;
            continue;
        }
        if (found == t_found::cut || found == t_found::cut_in_child) {
            if (!piece(found == t_found::cut_in_child)) return false;
            continue;
        }
        if (found == t_found::content_closes) {
            if (scanner_.at() > 0 && !piece(false)) return false;
            scanner_.close_content();
            fed_ = 0;
            continue;
        }
        break;
    }
    if (scanner_.inside()) {
        if (last) return fail("the part ends inside " + part_.content_name_);
        if (static_cast<int64_t>(text.size()) > part_.limits_.piece_cap_bytes) return fail(uncut());
        return true;
    }
    // Outside, expat has every token that was scanned whole; the one open stays in the scanner's
    // text until it is.
    if (!to_expat(last ? text.size() : scanner_.handed_end(), last)) return false;
    fed_ -= scanner_.drop_handed();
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
    // A part named for two of the workbook's parts would be parsed once for each, its XML outside
    // the cells counted against the budget each time; no sound workbook names one part twice.
    if (!zip.first_reading(unzGetCurrentFileZStreamPos64(file))) {
        unzCloseCurrentFile(file);
        return t_file_result::failure(name + ": read already, as another part of the workbook");
    }

    // Every part reaches expat through the scan of its markup, in UTF-8 whatever it was written in.
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              &XML_ParserFree);
    if (!parser) {
        unzCloseCurrentFile(file);
        return t_file_result::failure("out of memory");
    }
    parser_ = parser.get();
    depth_ = 0;
    elements_.reset();
    names_.clear();
    reason_.clear();
    finished_ = false;
    finished_at_ = 0;
    XML_SetUserData(parser.get(), this);
    XML_SetElementHandler(parser.get(), &on_start, &on_end);
    XML_SetStartDoctypeDeclHandler(parser.get(), &on_doctype);
    t_stream stream(*this, parser.get(), zip, name);

    // Whatever goes wrong, the entry is closed before the reason is given.
    std::string failure;
    std::unique_ptr<t_inflation> inflation;
    try {
        inflation = std::make_unique<t_inflation>(file);
    } catch (const std::system_error&) {
        failure = workbook_out_of_memory;
    }
    uint64_t inflated = 0;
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
        // An entry that ends short of the size its directory gives is cut, and minizip then leaves
        // its checksum unchecked: a cut in what was parsed broke the XML, but the tail of a part
        // finished early is not parsed.
        if (n == 0 && inflated != info.uncompressed_size) {
            failure = "the entry " + name + " is damaged";
            break;
        }
        if (!stream.add(block, static_cast<size_t>(n), n == 0)) {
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

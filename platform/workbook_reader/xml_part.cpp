#include "platform/workbook_reader/xml_part.h"

#include "platform/workbook_limits.h"
#include "platform/workbook_wire.h"

#include <expat.h>

#include <cstring>
#include <memory>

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

void t_xml_part::collect(std::string* into, int64_t limit) {
    collected_ = into;
    collect_limit_ = limit;
    // Without a text to collect, expat need not hand over any.
    XML_SetCharacterDataHandler(static_cast<XML_Parser>(parser_), into ? &on_text : nullptr);
}

void t_xml_part::stop(std::string reason) {
    if (stopped()) return;
    reason_ = std::move(reason);
    XML_StopParser(static_cast<XML_Parser>(parser_), XML_FALSE);
}

// No part of a workbook nests half as deep; expat would keep every open element.
constexpr int max_depth = 100;

void t_xml_part::on_start(void* self, const char* name, const char** attributes) {
    auto* part = static_cast<t_xml_part*>(self);
    if (part->stopped()) return;
    if (++part->depth_ > max_depth)
        return part->stop("elements nested deeper than " + std::to_string(max_depth));
    if (++part->elements_ > part->limits_.part_elements)
        return part->stop("more than " + std::to_string(part->limits_.part_elements) + " elements");
    part->start(local_name(name), attributes);
}

void t_xml_part::on_end(void* self, const char* name) {
    auto* part = static_cast<t_xml_part*>(self);
    if (part->stopped()) return;
    part->end(local_name(name));
    --part->depth_;
}

void t_xml_part::on_text(void* self, const char* text, int length) {
    auto* part = static_cast<t_xml_part*>(self);
    if (part->stopped() || part->collected_ == nullptr) return;
    if (static_cast<int64_t>(part->collected_->size()) + length > part->collect_limit_) {
        part->stop(workbook_too_much_text(part->limits_));
        return;
    }
    part->collected_->append(text, static_cast<size_t>(length));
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

}  // namespace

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

    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              &XML_ParserFree);
    if (!parser) {
        unzCloseCurrentFile(file);
        return t_file_result::failure("out of memory");
    }
    parser_ = parser.get();
    depth_ = 0;
    elements_ = 0;
    collected_ = nullptr;
    reason_.clear();
    XML_SetUserData(parser.get(), this);
    XML_SetElementHandler(parser.get(), &on_start, &on_end);
    XML_SetStartDoctypeDeclHandler(parser.get(), &on_doctype);

    // Whatever goes wrong, the entry is closed before the reason is given.
    std::string failure;
    uint64_t inflated = 0;
    int64_t stretch = 0;  // bytes since the last end of a tag
    char block[65536];
    for (;;) {
        const int n = unzReadCurrentFile(file, block, sizeof block);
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
        if (XML_Parse(parser.get(), block, n, n == 0) != XML_STATUS_OK) {
            failure = name + ": " +
                      (stopped() ? reason_
                                 : std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) +
                                       " at line " + std::to_string(XML_GetCurrentLineNumber(parser.get())));
            break;
        }
        if (n == 0) break;
    }
    if (unzCloseCurrentFile(file) != UNZ_OK && failure.empty()) failure = "the entry " + name + " is damaged";
    parser_ = nullptr;
    if (!failure.empty()) return t_file_result::failure(failure);
    return t_file_result::success();
}

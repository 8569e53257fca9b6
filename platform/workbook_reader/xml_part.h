#pragma once

// The XML parts of an XLSX, read as they inflate, so that what reading one costs grows with what
// its handler keeps, not with the part's size. A part passes through expat in blocks; the content
// of the element that holds the many (a sheet's rows, the shared strings) is cut into pieces of
// whole elements instead, each parsed by pugixml and handed over as a tree: pugixml parses them
// about three times as fast as expat. Every part is scanned on its way (markup_scanner.h), which
// holds each of its tokens to a bound and hands expat whole tokens only: expat would look a token
// over again from its start whenever more of it came. A handler that has what it needs of a part
// ends its parsing there, and the rest of the entry is only inflated, for its checksum.

#include "foundation/file_result.h"
#include "platform/workbook_limits.h"
#include "platform/workbook_reader/markup_scanner.h"

#include <minizip/unzip.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace pugi {
class xml_node;
}

// A workbook's ZIP, and what reading its parts has taken so far: the bounds below hold for the
// workbook, however many parts it makes the reader read.
class t_zip {
public:
    explicit t_zip(const std::string& path);
    ~t_zip();
    t_zip(const t_zip&) = delete;
    t_zip& operator=(const t_zip&) = delete;

    bool is_open() const { return file_ != nullptr; }
    // Names compare without regard to case, as the format says.
    bool has(const std::string& name);
    unzFile handle() const { return file_; }

    // The entry open, whose data begins at `data_at`, is read for the first time: false where the
    // workbook has made it read already, by this name or another (another case, or another entry
    // of the directory that points at the same data).
    bool first_reading(uint64_t data_at) { return read_.insert(data_at).second; }
    // Counts bytes of XML that expat has parsed outside the elements that hold the cells, in any
    // part: false once all of them pass `limit`.
    bool outside_within(int64_t bytes, int64_t limit) {
        outside_bytes_ += bytes;
        return outside_bytes_ <= limit;
    }

private:
    unzFile file_;
    std::unordered_set<uint64_t> read_;
    int64_t outside_bytes_ = 0;
};

// Element and attribute names are matched by their local names, since some writers give them a
// prefix ("x:c").
std::string_view local_name(const char* name);
// The value of the attribute of that local name, null when the element has none.
const char* attribute(const char** attributes, std::string_view name);
const char* attribute(const pugi::xml_node& element, std::string_view name);
// The character data inside the element, nested elements' included, appended to `text`.
void append_text(const pugi::xml_node& element, std::string& text);

// The names of the elements and attributes expat has met in a part, looked up for every name of
// every tag: a table of open addressing, where a standard set's buckets and its hashing of the
// name had taken a fifth of the time of a part of tiny tags.
class t_name_table {
public:
    // True where the name was there or has been added; false where it is new and the table holds
    // `limit` names.
    bool add(const char* name, int64_t limit);
    void clear();

private:
    struct t_slot {
        uint64_t hash = 0;
        std::string name;  // empty: the slot is free (a name never is)
    };
    void grow();

    std::vector<t_slot> slots_;  // a power of two of them, at most half taken
    int64_t count_ = 0;
};

// One part through a handler of its elements. A handler tells where it is by depth(): the root
// element is at depth 1 while its start and end are handled.
class t_xml_part {
public:
    explicit t_xml_part(const t_workbook_limits& limits);
    virtual ~t_xml_part();
    // The part named, from the workbook's ZIP; on failure the reason names the part.
    t_file_result read(t_zip& zip, const std::string& name);

protected:
    virtual void start(std::string_view name, const char** attributes);
    virtual void end(std::string_view name);
    // The content of every element of this local name at this depth goes to pieces() instead of
    // start() and end(), which see the element itself. `cut_in_children`: a piece may also end
    // inside one of its children, between two of the child's own children, when the child is too
    // long to end a piece after it (a row of thousands of cells).
    void read_content_of(std::string name, int depth, bool cut_in_children);
    // The elements of one piece in order, from `first` on; `resumed`: the first is the child the
    // last piece ended inside, begun again with its own start tag.
    virtual void pieces(const pugi::xml_node& first, bool resumed);
    // Ends the reading with this reason (the part's name is put before it).
    void stop(std::string reason);
    // Ends the parsing here, from an end(): the part holds nothing more that the reading needs. The
    // rest of the entry is inflated and checked against its checksum, and parsed no further.
    void finish();
    int depth() const { return depth_; }
    bool stopped() const { return !reason_.empty(); }
    const t_workbook_limits& limits() const { return limits_; }

private:
    class t_stream;
    friend class t_stream;
    static void on_start(void* self, const char* name, const char** attributes);
    bool name_known(const char* name);
    static void on_end(void* self, const char* name);
    static void on_doctype(void* self, const char*, const char*, const char*, int);

    t_workbook_limits limits_;
    void* parser_ = nullptr;
    std::string content_name_;  // empty: the whole part goes through expat
    int content_depth_ = 0;
    bool cut_in_children_ = false;
    int depth_ = 0;
    t_element_count elements_;
    t_name_table names_;
    std::string reason_;
    bool finished_ = false;
    // Once finished: the bytes of the part's XML that expat parsed, up to the end of the tag where
    // the handler finished.
    int64_t finished_at_ = 0;
};

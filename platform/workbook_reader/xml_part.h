#pragma once

// The XML parts of an XLSX, read as they inflate: a part passes through expat in blocks, so what
// reading one costs grows with what its handler keeps, not with the part's size.

#include "foundation/file_result.h"
#include "platform/workbook_limits.h"

#include <minizip/unzip.h>

#include <cstdint>
#include <string>
#include <string_view>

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

private:
    unzFile file_;
};

// Element and attribute names are matched by their local names, since some writers give them a
// prefix ("x:c").
std::string_view local_name(const char* name);
// The value of the attribute of that local name, null when the element has none.
const char* attribute(const char** attributes, std::string_view name);

// One part through a handler of its elements. A handler tells where it is by depth(): the root
// element is at depth 1 while its start and end are handled.
class t_xml_part {
public:
    explicit t_xml_part(const t_workbook_limits& limits) : limits_(limits) {}
    virtual ~t_xml_part() = default;
    // The part named, from the workbook's ZIP; on failure the reason names the part.
    t_file_result read(t_zip& zip, const std::string& name);

protected:
    virtual void start(std::string_view name, const char** attributes) = 0;
    virtual void end(std::string_view name) = 0;
    // Character data goes into `into` until collect(nullptr); more than `limit` bytes in it stop
    // the reading, as more than the texts may take.
    void collect(std::string* into, int64_t limit = 0);
    // Ends the reading with this reason (the part's name is put before it).
    void stop(std::string reason);
    int depth() const { return depth_; }
    bool stopped() const { return !reason_.empty(); }
    const t_workbook_limits& limits() const { return limits_; }

private:
    static void on_start(void* self, const char* name, const char** attributes);
    static void on_end(void* self, const char* name);
    static void on_text(void* self, const char* text, int length);
    static void on_doctype(void* self, const char*, const char*, const char*, int);

    t_workbook_limits limits_;
    void* parser_ = nullptr;
    int depth_ = 0;
    int64_t elements_ = 0;
    std::string* collected_ = nullptr;
    int64_t collect_limit_ = 0;
    std::string reason_;
};

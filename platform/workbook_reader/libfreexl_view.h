#pragma once

// What libfreexl reads when it opens an XLS file, where that is not the file as it stands.
// libfreexl opens a workbook by its path, with fopen, and reads it with fseek and fread; the
// fopen of every library in the process is the one defined here, which gives the next opening of
// a path a view made ready for it: bytes of the file changed, the type of a record that libfreexl
// passes over but would read right as a record of another type laid out as it is, as far as it
// reads that one (a formula's number as a number, a text with formatting runs as a text).
// Any other opening goes on to the opener the confined reader sets (platform/workbook_reader/
// confinement.h), else to the C library's fopen.

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct t_libfreexl_view {
    struct t_change {
        uint64_t at;  // in the file
        unsigned char byte;
    };
    std::vector<t_change> changes;  // in the order of the file

    bool empty() const { return changes.empty(); }
};

// While it lives, the next opening of `path` for reading on this thread reads `view`; one that
// is empty changes nothing.
class t_libfreexl_view_scope {
public:
    t_libfreexl_view_scope(const std::string& path, t_libfreexl_view view);
    ~t_libfreexl_view_scope();
    t_libfreexl_view_scope(const t_libfreexl_view_scope&) = delete;
    t_libfreexl_view_scope& operator=(const t_libfreexl_view_scope&) = delete;
};

// How an opening that no view takes is made: true when the opener takes the path, with the file
// or null (and errno) in `opened`. Set once, before the reader starts a thread.
using t_file_opener = bool (*)(const char* path, const char* mode, FILE** opened);
void set_file_opener(t_file_opener opener);

// Whether the C library's fopen and fopen64 are there, looked up now: the confined reader asks it
// before its filter, after which they could not be.
bool c_library_fopen_found();

// Where a seek of a stream now at `at`, whose end is at `end`, goes as fseek's arguments say, into
// `offset`; false (errno EINVAL) for a place before the start or past what 64 bits hold. The
// streams that stand in for a file seek so.
bool seek_place(off64_t at, off64_t end, off64_t* offset, int whence);

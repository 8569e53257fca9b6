#pragma once

// What libfreexl reads when it opens an XLS file, where that is not the file as it stands.
// libfreexl opens a workbook by its path, with fopen, and reads it with fseek and fread; the
// fopen of every library in the process is the one defined here, which gives the next opening of
// a path a view made ready for it:
// - bytes of the file changed: the type of a record that libfreexl passes over but would read
//   right as a record of another type laid out as it is, as far as it reads that one (a formula's
//   number as a number, a text with formatting runs as a text); and an Excel 5 number format laid
//   out where libfreexl looks for it;
// - or a file made whole in the file's place: a compound file of the one workbook stream libfreexl
//   is to read where it would read another (of a file holding both an Excel 97 stream and an
//   Excel 5 one, libfreexl reads whichever the directory lists first).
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
    std::string made;               // when not empty, read in place of the whole file

    bool empty() const { return changes.empty() && made.empty(); }
};

// A compound file whose one stream, "Workbook", is `stream`, laid out in sectors of its own and
// without small streams, so that libfreexl reads it so whatever its size; empty when `stream` is
// too long for one.
std::string compound_file_of(const std::string& stream);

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

#pragma once

#include <cstdio>
#include <string>

// What libfreexl will make of the XLS file open as `file`, judged from the file's structure
// before libfreexl reads it: whether it reads the workbook right, misreads a damaged one without
// a word (its sector table, directory, the workbook stream's sectors, records it trusts), or
// cannot read a sound one.
struct t_xls_structure {
    enum class t_kind {
        readable,
        damaged,     // `why` says what is damaged, in a few words
        unreadable,  // sound, but libfreexl cannot read it; `why` says what it does not read
        encrypted,   // libfreexl would read its values as they are stored, which is noise
    };
    t_kind kind = t_kind::readable;
    std::string why;
};

t_xls_structure xls_structure(std::FILE* file);

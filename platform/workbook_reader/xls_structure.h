#pragma once

#include "platform/workbook_reader/libfreexl_view.h"
#include "platform/workbook_reader/xls_date_cells.h"
#include "platform/workbook_reader/xls_skipped_cells.h"

#include <cstdio>
#include <string>
#include <vector>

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
    // Of a readable file: the cells of its first sheet that libfreexl passes over or misreads,
    // read in the check (platform/workbook_reader/xls_skipped_cells.h), and what libfreexl is to
    // read in place of the file as it stands.
    std::vector<t_xls_cell> cells = {};
    // The numbers of its first sheet that libfreexl may give as dates or times
    // (platform/workbook_reader/xls_date_cells.h).
    t_xls_serials serials = {};
    t_libfreexl_view view = {};
};

t_xls_structure xls_structure(std::FILE* file);

// A verdict of a damaged file, or of a sound one libfreexl cannot read, and why.
t_xls_structure xls_damaged(std::string why);
t_xls_structure xls_unreadable(std::string why);

#pragma once

#include <cstdio>
#include <string>

// What is damaged in the structure of the XLS file open as `file` that libfreexl would read past
// without a word (its sector table, directory, the workbook stream's sectors, the frame of its
// records), in a few words; empty when libfreexl will read the workbook whole.
std::string xls_damage(std::FILE* file);

#pragma once

// The reader confined to its workbook. A crafted workbook may turn a memory error of a parsing
// library into code; confined, that code can read the one file the user chose, answer on standard
// output, take and give back memory, run the inflation thread and end, and nothing else: any other
// system call (opening a file, a socket, starting a program, tracing one) ends the reader with
// SIGSYS. Only the reader program links this; the tests that run its parsing in their own process
// stay free.

#include "foundation/file_result.h"

#include <string>

// Opens the workbook at `path`, makes ready the character-set converters its format may ask for,
// has every thread take its memory from the one heap glibc starts with (so it is called before the
// reader starts a thread), then sets no-new-privileges and the system-call filter. Afterwards an
// fopen of exactly `path` (the reader's own, libfreexl's, minizip's) reads through the descriptor
// opened here, and iconv_open gives the converters made ready and refuses any other as glibc
// refuses a character set it does not know. On failure nothing is read: the reason, to be the
// reader's answer.
t_file_result confine_to_workbook(const std::string& path);

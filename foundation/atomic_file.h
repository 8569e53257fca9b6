#pragma once

#include <string>
#include <string_view>

// Every file the program overwrites goes through here: the bytes are written to a temporary file
// in the same folder, flushed to disk and renamed over the target, so a failed or interrupted
// save leaves the old file whole (or no new file), never half a file.

struct t_write_result {
    bool ok = false;
    std::string reason;  // why it failed, for the message shown to the user
    // The new bytes were whole on disk and only putting them in place of the old file failed.
    bool replace_failed = false;
};

t_write_result write_file_atomically(const std::string& path, std::string_view bytes);

// Test seam: makes the next writes fail at the given step, as a full disk or a lost device would.
// Tests run as root, where permissions cannot force a failure.
enum class t_write_fault { none, on_open, on_write, on_sync, on_rename };
void set_write_fault_for_tests(t_write_fault fault);

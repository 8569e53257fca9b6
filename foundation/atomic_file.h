#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/file_result.h"

// Every file the program overwrites goes through here: the bytes are written to a temporary file
// in the same folder, flushed to disk and renamed over the target, so a failed or interrupted
// save leaves the old file whole (or no new file), never half a file.
//
// The temporary is named "<file>.sarnel-tmp-XXXXXX". A save that was killed part-way leaves one
// behind; the next save of the same file removes it (the program runs as a single instance, so
// no other save of that file can be under way).
//
// A target that is a symbolic link is resolved first: the new content goes to the file the link
// points to, written and renamed in that file's folder, and the link stays. A link that points
// nowhere is a failure.

struct t_write_result : t_file_result {
    // The new bytes were whole on disk and only putting them in place of the old file failed.
    bool replace_failed = false;
};

t_write_result write_file_atomically(const std::string& path, std::string_view bytes);

// The temporaries' names: the target's name, this, and mkstemp's six characters.
inline constexpr std::string_view atomic_temp_marker = ".sarnel-tmp-";

// Test seam: makes writes fail at the given step, as a full disk or a lost device would. Tests
// run as root, where permissions cannot force a failure. stop_before_rename leaves the written
// temporary in place and returns, as a save killed just before its rename would.
enum class t_write_fault { none, on_open, on_write, on_sync, on_rename, stop_before_rename };

// Which writes the fault hits: those whose target path (as the caller gave it) contains
// path_contains (every write when it is empty), and of those every one from now on (nth = 0) or
// only the nth from now (1 = the next one). The setting stays until it is set again.
struct t_write_fault_filter {
    std::string path_contains;
    int32_t nth = 0;
};

// The same in pieces, for a file too large to hold whole in memory next to what it is made from:
// write the pieces in order, then commit. Nothing reaches the target before commit; a writer
// dropped without a commit, or after a failed write, removes its temporary file.
class t_atomic_file_writer {
public:
    explicit t_atomic_file_writer(const std::string& path);
    ~t_atomic_file_writer();
    t_atomic_file_writer(const t_atomic_file_writer&) = delete;
    t_atomic_file_writer& operator=(const t_atomic_file_writer&) = delete;

    // False once anything has failed; later writes then do nothing.
    bool write(std::string_view bytes);
    // Flushes, closes and renames over the target; the first failure when there was one.
    t_write_result commit();

private:
    void abandon(const std::string& what, int error);

    // The test seam's fault for this file at this moment.
    t_write_fault fault() const;

    std::string path_;    // as the caller named it, for the reasons and the seam
    std::string target_;  // the file renamed over: path_, or the file a link at path_ points to
    std::string temp_;
    // Which of the writes the seam counts this one is (0: not counted), and under which setting.
    int32_t seam_setting_ = 0;
    int32_t seam_ordinal_ = 0;
    int fd_ = -1;
    t_write_result failure_;
};

void set_write_fault_for_tests(t_write_fault fault, const t_write_fault_filter& filter = {});

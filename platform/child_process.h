#pragma once

// A helper program run in a process of its own, for work the program cannot trust to stay
// well-behaved (a library reading a damaged file). Whatever the child does, crash, hang or answer
// nonsense, the program goes on and learns how it ended.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class t_child_end {
    exited,         // code: the exit status
    signalled,      // code: the signal
    timed_out,      // killed at the time limit
    stopped,        // killed because `take` refused its output
    output_failed,  // killed because its output could not be read; code: the error (an errno)
    not_started,    // no child could be made; code: the error (an errno)
};

struct t_child_run {
    t_child_end end = t_child_end::not_started;
    int code = 0;
};

// Runs `program` with `arguments` (after the program's own name), without a shell and with an
// empty environment: standard input from /dev/null, standard output into `take` as it comes,
// standard error shared with the program, every other descriptor closed, signals at their
// defaults. `take` returning false ends the child, and so does the time limit, which runs from
// the start to the child's end. Whatever leaves this, a return or an exception of `take`, the
// child is killed if it still runs and reaped, and every descriptor opened here is closed.
t_child_run run_child(const std::string& program, const std::vector<std::string>& arguments,
                      int32_t time_limit_ms, const std::function<bool(const char*, size_t)>& take);

// A helper program run as a child: whatever leaves run_child, a return or an exception of what
// takes the child's output, no child is left behind, running or unreaped, and no descriptor open.

#include "platform/child_process.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::set<std::string> open_descriptors() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        names.insert(entry.path().filename().string());
    return names;
}

// The children of every thread of this process, reaped or not: one that has ended stays listed
// until it is reaped.
std::multiset<long> children() {
    std::multiset<long> ids;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream list(task.path() / "children");
        for (long id = 0; list >> id;)
            ids.insert(id);
    }
    return ids;
}

TEST(child_process, a_throwing_taker_leaves_no_child_and_no_descriptor) {
    const struct {
        const char* what;
        std::string program;
        std::vector<std::string> arguments;
        int throw_at;  // the call of `take` that throws, from 1
    } cases[] = {
        // Writes on for ever: left running, it would block on its full output.
        {"a child that runs on", "/usr/bin/yes", {}, 3},
        // Ends at once: left unreaped, it would keep its process entry.
        {"a child that has ended", "/bin/echo", {"once"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::set<std::string> descriptors_before = open_descriptors();
        const std::multiset<long> children_before = children();
        int calls = 0;
        EXPECT_THROW(run_child(c.program, c.arguments, 30'000,
                               [&](const char*, size_t) -> bool {
                                   if (++calls == c.throw_at) throw std::bad_alloc();
                                   return true;
                               }),
                     std::bad_alloc);
        EXPECT_EQ(calls, c.throw_at);
        EXPECT_EQ(children(), children_before);
        EXPECT_EQ(open_descriptors(), descriptors_before);
    }
}

}  // namespace

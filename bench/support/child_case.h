#pragma once

// What every benchmark program shares: each case runs in a child process of its own, so that the
// peak resident size it reports is the case's and not the sum of the cases before it.

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

// Peak resident size of this process so far, in KiB.
inline long peak_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Peak resident size of this process so far, in MiB.
inline long peak_mib() {
    return peak_kib() / 1024;
}

// Runs `body` in a child process and waits for it; true when the child ended with status 0.
// The child's output is flushed before it ends. The child starts with every page this process
// holds resident, and so with its peak: what the allocator keeps of freed memory goes back to the
// system first, so that a child's peak is its own work's.
template <class Body>
bool run_in_child(Body body) {
    std::fflush(stdout);
    malloc_trim(0);
    const pid_t child = fork();
    if (child == 0) {
        body();
        std::fflush(stdout);
        _exit(0);
    }
    if (child < 0) return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

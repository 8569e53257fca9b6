#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

using t_clock = std::chrono::steady_clock;

// What the child starts with besides its arguments. posix_spawn, not fork: a copy of the
// program's memory map, even one never written, costs more than the reading it is for.
class t_spawn_setup {
public:
    explicit t_spawn_setup(int output) {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
        ok_ = posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
              posix_spawn_file_actions_adddup2(&actions_, output, STDOUT_FILENO) == 0 &&
              posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1) == 0;
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        ok_ = ok_ && posix_spawnattr_setsigmask(&attributes_, &none) == 0 &&
              posix_spawnattr_setsigdefault(&attributes_, &all) == 0 &&
              posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
    }
    ~t_spawn_setup() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    t_spawn_setup(const t_spawn_setup&) = delete;
    t_spawn_setup& operator=(const t_spawn_setup&) = delete;

    // The child's id, or -1.
    pid_t spawn(const std::string& program, char* const* argv) const {
        if (!ok_) return -1;
        char* const no_environment[] = {nullptr};
        pid_t child = -1;
        return posix_spawn(&child, program.c_str(), &actions_, &attributes_, argv, no_environment) == 0
                   ? child
                   : -1;
    }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
    bool ok_ = false;
};

t_child_run reap(pid_t child, t_child_end end) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    t_child_run run;
    run.end = end;
    if (end == t_child_end::exited) {
        if (WIFSIGNALED(status)) {
            run.end = t_child_end::signalled;
            run.code = WTERMSIG(status);
        } else {
            run.code = WEXITSTATUS(status);
        }
    }
    return run;
}

int ms_until(t_clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - t_clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left);
}

}  // namespace

t_child_run run_child(const std::string& program, const std::vector<std::string>& arguments,
                      int32_t time_limit_ms, const std::function<bool(const char*, size_t)>& take) {
    const t_clock::time_point deadline = t_clock::now() + std::chrono::milliseconds(time_limit_ms);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    int pipe_ends[2];
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) return {};
    // Room for the child to run on while the program takes what came.
    fcntl(pipe_ends[0], F_SETPIPE_SZ, 1 << 20);
    pid_t child = -1;
    {
        const t_spawn_setup setup(pipe_ends[1]);
        child = setup.spawn(program, argv.data());
    }
    close(pipe_ends[1]);
    const int output = pipe_ends[0];
    if (child < 0) {
        close(output);
        return {};
    }

    t_child_end end = t_child_end::exited;
    char block[65536];
    for (;;) {
        const int wait_ms = ms_until(deadline);
        if (wait_ms == 0) {
            end = t_child_end::timed_out;
            break;
        }
        pollfd ready{output, POLLIN, 0};
        const int polled = poll(&ready, 1, wait_ms);
        if (polled < 0 && errno != EINTR) {
            end = t_child_end::stopped;
            break;
        }
        if (polled <= 0) continue;
        const ssize_t n = read(output, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) break;
        if (n < 0 || !take(block, static_cast<size_t>(n))) {
            end = t_child_end::stopped;
            break;
        }
    }
    close(output);
    // A child that closed its output may still not end; it gets what is left of the time.
    while (end == t_child_end::exited) {
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == child)
            break;
        if (ms_until(deadline) == 0) {
            end = t_child_end::timed_out;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (end != t_child_end::exited) kill(child, SIGKILL);
    return reap(child, end);
}

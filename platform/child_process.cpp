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
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        for (const int step :
             {posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0),
              posix_spawn_file_actions_adddup2(&actions_, output, STDOUT_FILENO),
              posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1),
              posix_spawnattr_setsigmask(&attributes_, &none),
              posix_spawnattr_setsigdefault(&attributes_, &all),
              posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF)})
            if (error_ == 0) error_ = step;
    }
    ~t_spawn_setup() {
        posix_spawn_file_actions_destroy(&actions_);
        posix_spawnattr_destroy(&attributes_);
    }
    t_spawn_setup(const t_spawn_setup&) = delete;
    t_spawn_setup& operator=(const t_spawn_setup&) = delete;

    // 0 with the child's id in `child`, else the error.
    int spawn(const std::string& program, char* const* argv, pid_t& child) const {
        if (error_ != 0) return error_;
        char* const no_environment[] = {nullptr};
        return posix_spawn(&child, program.c_str(), &actions_, &attributes_, argv, no_environment);
    }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
    int error_ = 0;  // the first step of the setup that failed
};

// A descriptor closed with its owner.
class t_descriptor {
public:
    explicit t_descriptor(int descriptor) : descriptor_(descriptor) {}
    ~t_descriptor() { close_now(); }
    t_descriptor(const t_descriptor&) = delete;
    t_descriptor& operator=(const t_descriptor&) = delete;

    int get() const { return descriptor_; }
    void close_now() {
        if (descriptor_ >= 0) close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_;
};

// A started child, reaped whatever leaves run_child: should `take` throw (its buffers out of
// memory), a child left running would block on its full output for ever, and one left unreaped
// would keep its process entry.
class t_started_child {
public:
    explicit t_started_child(pid_t id) : id_(id) {}
    ~t_started_child() {
        if (id_ > 0) {
            kill(id_, SIGKILL);  // harmless on one that has ended: its id is not free before the reaping
            wait_status();
        }
    }
    t_started_child(const t_started_child&) = delete;
    t_started_child& operator=(const t_started_child&) = delete;

    pid_t id() const { return id_; }

    // How the child ended; one that has not ended by itself (`end` other than exited) is killed
    // first. `error` is the code of an output_failed end.
    t_child_run reap(t_child_end end, int error) {
        if (end != t_child_end::exited) kill(id_, SIGKILL);
        const int status = wait_status();
        t_child_run run;
        run.end = end;
        if (end == t_child_end::output_failed) {
            run.code = error;
        } else if (end == t_child_end::exited) {
            if (WIFSIGNALED(status)) {
                run.end = t_child_end::signalled;
                run.code = WTERMSIG(status);
            } else {
                run.code = WEXITSTATUS(status);
            }
        }
        return run;
    }

private:
    int wait_status() {
        int status = 0;
        while (waitpid(id_, &status, 0) < 0 && errno == EINTR) {
        }
        id_ = -1;
        return status;
    }

    pid_t id_;
};

t_child_run not_started(int error) {
    t_child_run run;
    run.end = t_child_end::not_started;
    run.code = error;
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
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) return not_started(errno);
    t_descriptor output(pipe_ends[0]);
    t_descriptor child_output(pipe_ends[1]);
    // Room for the child to run on while the program takes what came.
    fcntl(output.get(), F_SETPIPE_SZ, 1 << 20);
    pid_t id = -1;
    const int spawn_error = t_spawn_setup(child_output.get()).spawn(program, argv.data(), id);
    if (spawn_error != 0) return not_started(spawn_error);
    t_started_child child(id);
    child_output.close_now();

    t_child_end end = t_child_end::exited;
    int error = 0;
    char block[65536];
    for (;;) {
        const int wait_ms = ms_until(deadline);
        if (wait_ms == 0) {
            end = t_child_end::timed_out;
            break;
        }
        pollfd ready{output.get(), POLLIN, 0};
        const int polled = poll(&ready, 1, wait_ms);
        if (polled < 0 && errno != EINTR) {
            end = t_child_end::output_failed;
            error = errno;
            break;
        }
        if (polled <= 0) continue;
        const ssize_t n = read(output.get(), block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) break;
        if (n < 0) {
            end = t_child_end::output_failed;
            error = errno;
            break;
        }
        if (!take(block, static_cast<size_t>(n))) {
            end = t_child_end::stopped;
            break;
        }
    }
    output.close_now();
    // A child that closed its output may still not end; it gets what is left of the time.
    while (end == t_child_end::exited) {
        siginfo_t info{};
        if (waitid(P_PID, static_cast<id_t>(child.id()), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            info.si_pid == child.id())
            break;
        if (ms_until(deadline) == 0) {
            end = t_child_end::timed_out;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return child.reap(end, error);
}

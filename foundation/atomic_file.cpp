#include "foundation/atomic_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

t_write_fault g_fault = t_write_fault::none;

t_write_result failure(const std::string& what, int error) {
    t_write_result r;
    r.reason = what + ": " + std::strerror(error);
    return r;
}

}  // namespace

void set_write_fault_for_tests(t_write_fault fault) { g_fault = fault; }

t_write_result write_file_atomically(const std::string& path, std::string_view bytes) {
    std::string temp = path + ".tmpXXXXXX";
    int fd = g_fault == t_write_fault::on_open ? (errno = EIO, -1) : mkstemp(temp.data());
    if (fd < 0) return failure("cannot create a temporary file beside " + path, errno);

    auto abandon = [&](const std::string& what, int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        return failure(what, error);
    };

    // mkstemp makes the file private: keep the permissions of the file replaced, else the usual ones.
    struct stat old_status;
    ::fchmod(fd, ::stat(path.c_str(), &old_status) == 0 ? (old_status.st_mode & 07777) : 0644);

    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = g_fault == t_write_fault::on_write ? (errno = ENOSPC, -1) : ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write " + path, errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (g_fault == t_write_fault::on_sync ? (errno = EIO, true) : ::fsync(fd) != 0)
        return abandon("cannot write " + path, errno);
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        return failure("cannot write " + path, error);
    }
    if (g_fault == t_write_fault::on_rename ? (errno = EIO, true) : ::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        t_write_result r = failure("cannot replace " + path, error);
        r.replace_failed = true;
        return r;
    }
    t_write_result ok;
    ok.ok = true;
    return ok;
}

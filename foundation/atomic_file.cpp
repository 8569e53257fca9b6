#include "foundation/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

t_write_fault g_fault = t_write_fault::none;
t_write_fault_filter g_filter;
// Bumped by every new setting, so that a count never takes in a write begun under an older one.
int32_t g_setting = 0;
int32_t g_matching_writes = 0;

t_write_result failure(const std::string& what, int error) {
    t_write_result r;
    r.reason = what + ": " + std::strerror(error);
    return r;
}

bool seam_takes(const std::string& path) {
    return g_filter.path_contains.empty() || path.find(g_filter.path_contains) != std::string::npos;
}

// The file the bytes go to: the path itself, or for a symbolic link the file it points to.
bool resolve_target(const std::string& path, std::string& target, int& error) {
    target = path;
    struct stat link_status;
    if (::lstat(path.c_str(), &link_status) != 0 || !S_ISLNK(link_status.st_mode)) return true;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) {
        error = errno;
        return false;
    }
    target = real;
    std::free(real);
    return true;
}

bool is_temp_name_char(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Removes what earlier saves of target left behind when they were killed before their rename.
// Only names of exactly our pattern go, so no file of the user's is touched.
void remove_stale_temporaries(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const std::string prefix =
        (slash == std::string::npos ? target : target.substr(slash + 1)) + std::string(atomic_temp_marker);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;  // the write itself reports what is wrong with the folder
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) continue;
        bool ours = true;
        for (char c : name.substr(prefix.size()))
            ours = ours && is_temp_name_char(c);
        if (!ours) continue;
        const std::string stale = folder + "/" + std::string(name);
        struct stat status;
        if (::lstat(stale.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(stale.c_str());
    }
    ::closedir(dir);
}

}  // namespace

void set_write_fault_for_tests(t_write_fault fault, const t_write_fault_filter& filter) {
    g_fault = fault;
    g_filter = filter;
    ++g_setting;
    g_matching_writes = 0;
}

t_write_fault t_atomic_file_writer::fault() const {
    if (g_fault == t_write_fault::none || !seam_takes(path_)) return t_write_fault::none;
    // Without a count the fault hits every step from now on, of files begun before too.
    if (g_filter.nth <= 0) return g_fault;
    return seam_setting_ == g_setting && seam_ordinal_ == g_filter.nth ? g_fault : t_write_fault::none;
}

t_atomic_file_writer::t_atomic_file_writer(const std::string& path)
    : path_(path), seam_setting_(g_setting), seam_ordinal_(seam_takes(path) ? ++g_matching_writes : 0) {
    int error = 0;
    if (!resolve_target(path, target_, error)) {
        failure_ = failure("cannot follow the link " + path, error);
        return;
    }
    remove_stale_temporaries(target_);
    temp_ = target_ + std::string(atomic_temp_marker) + "XXXXXX";
    fd_ = fault() == t_write_fault::on_open ? (errno = EIO, -1) : mkstemp(temp_.data());
    if (fd_ < 0) {
        failure_ = failure("cannot create a temporary file beside " + path, errno);
        return;
    }
    // mkstemp makes the file private: keep the permissions of the file replaced, else the usual ones.
    struct stat old_status;
    ::fchmod(fd_, ::stat(target_.c_str(), &old_status) == 0 ? (old_status.st_mode & 07777) : 0644);
    failure_.ok = true;
}

t_atomic_file_writer::~t_atomic_file_writer() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temp_.c_str());
    }
}

void t_atomic_file_writer::abandon(const std::string& what, int error) {
    failure_ = failure(what, error);
    ::close(fd_);
    ::unlink(temp_.c_str());
    fd_ = -1;
}

bool t_atomic_file_writer::write(std::string_view bytes) {
    if (!failure_.ok) return false;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = fault() == t_write_fault::on_write ? (errno = ENOSPC, -1) : ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            abandon("cannot write " + path_, errno);
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

t_write_result t_atomic_file_writer::commit() {
    if (!failure_.ok) return failure_;
    if (fault() == t_write_fault::on_sync ? (errno = EIO, true) : ::fsync(fd_) != 0) {
        abandon("cannot write " + path_, errno);
        return failure_;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int error = errno;
        failure_ = failure("cannot write " + path_, error);
        ::unlink(temp_.c_str());
        return failure_;
    }
    if (fault() == t_write_fault::stop_before_rename) {
        failure_ = failure("stopped before replacing " + path_, EINTR);
        return failure_;
    }
    if (fault() == t_write_fault::on_rename ? (errno = EIO, true)
                                            : ::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        failure_ = failure("cannot replace " + path_, error);
        failure_.replace_failed = true;
        ::unlink(temp_.c_str());
        return failure_;
    }
    return failure_;
}

t_write_result write_file_atomically(const std::string& path, std::string_view bytes) {
    t_atomic_file_writer file(path);
    file.write(bytes);
    return file.commit();
}

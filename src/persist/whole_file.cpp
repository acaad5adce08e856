#include "persist/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

bool (*replace_step_fails)(replace_step step);

namespace {

// Whether a test has the step fail; errno says so as a failing system call would.
bool failed_on_purpose(replace_step step) {
    if (replace_step_fails == nullptr || !replace_step_fails(step)) return false;
    errno = EIO;
    return true;
}

bool write_all(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        if (failed_on_purpose(replace_step::write)) return false;
        ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

// The folder a file lies in, for making a rename in it lasting.
std::string folder_of(const char* path) {
    // "a/save" gives "a", "/save" gives "/", and a bare "save" gives the current folder.
    const char* slash = std::strrchr(path, '/');
    if (slash == nullptr) return ".";
    if (slash == path) return "/";
    return std::string(path, slash);
}

} // namespace

bool read_whole_file(int fd, std::vector<uint8_t>& bytes, size_t largest) {
    bytes.clear();
    uint8_t buffer[8192];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // Checked before adding, so bytes never grows past the limit; a file of exactly that size
        // passes.
        if (bytes.size() + static_cast<size_t>(got) > largest) {
            errno = EFBIG;
            return false;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
}

replace_result replace_whole_file(const char* path, const std::vector<uint8_t>& bytes, mode_t mode, gid_t group) {
    std::string new_name = std::string(path) + ".XXXXXX";
    int fd = failed_on_purpose(replace_step::create) ? -1 : mkostemp(new_name.data(), O_CLOEXEC);
    if (fd < 0) return replace_result::cannot_create;
    if (group != static_cast<gid_t>(-1)) {
        const bool group_given = fchown(fd, static_cast<uid_t>(-1), group) == 0;
        static_cast<void>(group_given);
    }
    bool written = fchmod(fd, mode) == 0 && write_all(fd, bytes) && !failed_on_purpose(replace_step::sync_file) &&
                   fsync(fd) == 0;
    int error = errno;
    const bool close_fails = failed_on_purpose(replace_step::close); // as a close that reports a lost write
    const bool closed = close(fd) == 0 && !close_fails;
    if (close_fails) errno = EIO;
    if (!closed) {
        if (written) error = errno;
        written = false;
    }
    if (written && (failed_on_purpose(replace_step::rename) || rename(new_name.c_str(), path) != 0)) {
        written = false;
        error = errno;
    }
    if (!written) {
        unlink(new_name.c_str());
        errno = error;
        return replace_result::cannot_write;
    }
    // A folder that may not be opened cannot be synced, and the rename is as lasting as the
    // system makes it; a sync that fails is reported.
    int folder = open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return replace_result::replaced;
    const bool lasting = !failed_on_purpose(replace_step::sync_folder) && fsync(folder) == 0;
    error = errno;
    close(folder);
    if (lasting) return replace_result::replaced;
    errno = error;
    return replace_result::cannot_write;
}

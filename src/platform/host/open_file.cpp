/*
 * Owns a POSIX file descriptor from construction to destruction. Reading and writing loop until
 * all bytes are through, as the system may move fewer than asked or be interrupted, and failures
 * leave through Fail.
 */
#include "platform/host/open_file.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Quorvane {

OpenFile::OpenFile(std::filesystem::path file, int flags) : path_(std::move(file)) {
    constexpr mode_t kAsTheUmaskAllows = 0666;
    // O_CLOEXEC keeps the descriptor from programs the game starts; one that inherited it could
    // hold the lock after the game has ended.
    descriptor_ = open(path_.c_str(), flags | O_CLOEXEC, kAsTheUmaskAllows);
    if (descriptor_ < 0)
        Fail("open");
}

OpenFile::~OpenFile() {
    close(descriptor_);
}

std::string OpenFile::ReadAll() {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0)
        Fail("read");
    // One spare byte lets the read that finds the end happen without growing.
    std::string bytes(static_cast<size_t>(status.st_size) + 1, '\0');
    size_t filled = 0;
    // The reported size is only a first guess; a read of 0 bytes marks the end.
    while (const ssize_t count = read(descriptor_, bytes.data() + filled, bytes.size() - filled)) {
        if (count > 0)
            filled += static_cast<size_t>(count);
        else if (errno != EINTR)
            Fail("read");
        // A full buffer must grow before the next read, since asking for 0 bytes would also return
        // 0 and look like the end.
        if (filled == bytes.size())
            bytes.resize(filled * 2);
    }
    bytes.resize(filled);
    return bytes;
}

void OpenFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail("write");
    }
}

void OpenFile::Sync() {
    // EINVAL comes from file systems that have no way to sync; there is nothing more to wait for on those.
    if (fsync(descriptor_) != 0 && errno != EINVAL)
        Fail("sync");
}

bool OpenFile::TryLock() {
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno != EWOULDBLOCK)
        Fail("lock");
    return false;
}

void OpenFile::Fail(std::string_view action) const {
    // Saved first, because formatting the message may change errno.
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), fmt::format("cannot {} {}", action, path_.string()));
}

} // namespace Quorvane

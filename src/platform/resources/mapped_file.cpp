/*
 * Maps a whole file read-only and remembers its inode, size and modification time, so that a later
 * look at the path can tell whether it was replaced or changed.
 */
#include "platform/resources/mapped_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace Quorvane {

MappedFile::MappedFile(std::filesystem::path path) : path_(std::move(path)), identity_(Identify()) {
    const int descriptor = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("cannot open {}: {}", path_.string(), std::strerror(errno)));
    const auto size = static_cast<size_t>(identity_.size);
    const void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    // The mapping outlives the descriptor. An empty file ends in the throw below, because mmap
    // refuses a length of zero.
    close(descriptor);
    if (start == MAP_FAILED)
        throw std::runtime_error(fmt::format("cannot read {}", path_.string()));
    bytes_ = {static_cast<const char*>(start), size};
}

MappedFile::~MappedFile() {
    munmap(const_cast<char*>(bytes_.data()), bytes_.size());
}

bool MappedFile::IsCurrent() const {
    return Identify() == identity_;
}

// Views into the bytes stay valid, as the pages are dropped but the mapping is not.
void MappedFile::Evict() const {
    madvise(const_cast<char*>(bytes_.data()), bytes_.size(), MADV_DONTNEED);
}

MappedFile::Identity MappedFile::Identify() const {
    struct stat status {};
    if (stat(path_.c_str(), &status) != 0)
        return {};
    return {status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

} // namespace Quorvane

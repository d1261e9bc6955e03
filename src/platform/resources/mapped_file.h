#pragma once

#include <filesystem>
#include <string_view>

namespace Quorvane {

/// A file's bytes, read from the disk only where and when they are looked at.
class MappedFile {
public:
    /// Throws std::runtime_error, naming the file, when it cannot be opened or is empty.
    explicit MappedFile(std::filesystem::path path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return bytes_; }
    /// Whether its path still leads to the same, unchanged file.
    bool IsCurrent() const;
    /// Gives back the memory of what has been looked at; it is read again when needed.
    void Evict() const;

private:
    struct Identity {
        uint64_t inode = 0;
        int64_t size = 0;
        int64_t seconds = 0;
        int64_t nanoseconds = 0;

        bool operator==(const Identity&) const = default;
    };

    Identity Identify() const;

    std::filesystem::path path_;
    Identity identity_;
    std::string_view bytes_;
};

} // namespace Quorvane

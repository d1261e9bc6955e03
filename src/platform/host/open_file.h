#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Quorvane {

/// A file descriptor that closes itself. Failures throw std::system_error, whose message names the file.
class OpenFile {
public:
    /// `flags` are those of open(2).
    OpenFile(std::filesystem::path file, int flags);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll();
    void Write(std::string_view bytes);
    /// Returns once what was written is on the disk.
    void Sync();
    /// False when somebody else holds the lock. The system lets it go with the file, also when the process is killed.
    bool TryLock();

private:
    [[noreturn]] void Fail(std::string_view action) const;

    std::filesystem::path path_;
    int descriptor_;
};

} // namespace Quorvane

/*
 * The object owns one folder on the disk: the constructor makes it under the system's temporary
 * directory, and the destructor removes the tree.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Quorvane {

/// A fresh, empty folder that goes, with all in it, when this does.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the chosen name over the six X's in place, so the pattern is the real
        // path only after the call.
        std::string pattern = std::filesystem::temp_directory_path() / "quorvane-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }

    ~TempFolder() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace Quorvane

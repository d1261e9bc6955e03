#include "platform/host/instance_lock.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace Quorvane {
namespace {

OpenFile OpenLockFile(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || access(folder.c_str(), W_OK) != 0)
        throw std::runtime_error(
            fmt::format("the data folder {} cannot be written; choose another with --data-dir", folder.string()));
    return {folder / "lock", O_RDWR | O_CREAT};
}

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& folder) : file_(OpenLockFile(folder)) {
    if (!file_.TryLock())
        throw std::runtime_error(fmt::format("another copy of the game is running on {}", folder.string()));
}

} // namespace Quorvane

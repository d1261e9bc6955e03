#include "platform/host/instance_lock.h"

#include "platform/core/log.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace Quorvane {

InstanceLock::InstanceLock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder, unwritable_);
    // Asked with the effective ids and capabilities, which are those that a write goes by: for root, plain access()
    // answers with every capability that it could take up, also those that it has laid aside.
    if (!unwritable_ && faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0)
        unwritable_.assign(errno, std::generic_category());
    if (unwritable_) {
        Log::Warning("The data folder {} cannot be written, so nothing will be saved: {}", folder.string(),
                     unwritable_.message());
        return;
    }
    file_.emplace(folder / "lock", O_RDWR | O_CREAT);
    if (!file_->TryLock())
        throw std::runtime_error(fmt::format("another copy of the game is running on {}", folder.string()));
}

} // namespace Quorvane

#include "platform/host/instance_lock.h"

#include "platform/core/log.h"
#include "platform/host/start_refusal.h"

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
        throw StartRefused(fmt::format("another copy of the game is running on {}", folder.string()),
                           fmt::format("已经有一个游戏开着，用的是同一个存档文件夹：\n{}\n\n"
                                       "两个同时玩会互相覆盖存档。请先关掉开着的那个游戏，再打开。",
                                       folder.string()));
}

} // namespace Quorvane

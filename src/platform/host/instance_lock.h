#pragma once

#include "platform/host/open_file.h"

namespace Quorvane {

/// Keeps a second copy of the game, which would overwrite the save, out of a data folder for as long as it lives.
class InstanceLock {
public:
    /// Creates the folder. Throws when it is taken or cannot be written.
    explicit InstanceLock(const std::filesystem::path& folder);

private:
    OpenFile file_;
};

} // namespace Quorvane

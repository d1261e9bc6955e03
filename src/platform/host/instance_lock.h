#pragma once

#include <optional>
#include <system_error>

#include "platform/host/open_file.h"

namespace Quorvane {

/// Keeps a second copy of the game, which would overwrite the save, out of a data folder for as long as it lives. A
/// folder that cannot be written needs no lock, as nothing there can be overwritten: the game plays on it, and tells
/// the player that nothing is saved.
class InstanceLock {
public:
    /// Creates the folder. Throws when it is taken.
    explicit InstanceLock(const std::filesystem::path& folder);

    /// False for a folder that cannot be written.
    bool Holds() const { return file_.has_value(); }
    /// Why the folder cannot be written; empty when the lock is held.
    const std::error_code& WhyNotHeld() const { return unwritable_; }

private:
    std::optional<OpenFile> file_;
    std::error_code unwritable_;
};

} // namespace Quorvane

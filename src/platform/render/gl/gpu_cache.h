#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

namespace Quorvane {

constexpr int kKeepForever = -1;

/// The GPU's copies of one kind of asset. Assets know nothing of them, so GL can start late and outlive a world.
template <class Source, class Copy>
class GpuCache {
public:
    /// A copy is dropped with its asset, or when it has not been drawn for `idleFrames`.
    explicit GpuCache(int idleFrames) : idleFrames_(idleFrames) {}

    Copy& Get(const std::shared_ptr<Source>& source) {
        Entry& entry = entries_[source.get()];
        // A dead asset's address may have been given to this one.
        if (entry.source.expired()) {
            entry.copy.emplace(*source);
            entry.source = source;
        }
        entry.idle = 0;
        return *entry.copy;
    }

    void EndFrame() {
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            const bool stale = idleFrames_ != kKeepForever && ++entry->second.idle > idleFrames_;
            entry = stale || entry->second.source.expired() ? entries_.erase(entry) : std::next(entry);
        }
    }

private:
    struct Entry {
        std::weak_ptr<Source> source;
        std::optional<Copy> copy;
        int idle = 0;
    };

    int idleFrames_;
    std::unordered_map<const Source*, Entry> entries_;
};

} // namespace Quorvane

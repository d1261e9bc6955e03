#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Quorvane {

constexpr int kKeepForever = -1;

/// The GPU's copies of one kind of asset. Assets know nothing of them, so GL can start late and outlive a world.
template <class Source, class Copy>
class GpuCache {
public:
    /// A copy is dropped with its asset, or when it has not been drawn for `idleFrames`. Copies that tell their
    /// `Bytes()` are dropped sooner, those unseen longest first, while the copies not drawn in the last frame hold more
    /// than `mostIdleBytes`: so an area that is left lets go of most of its pictures even on a slow machine.
    explicit GpuCache(int idleFrames, size_t mostIdleBytes = std::numeric_limits<size_t>::max())
        : idleFrames_(idleFrames), mostIdleBytes_(mostIdleBytes) {}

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
        if constexpr (requires(const Copy& copy) { copy.Bytes(); })
            DropLongestIdle();
    }

private:
    struct Entry {
        std::weak_ptr<Source> source;
        std::optional<Copy> copy;
        int idle = 0;
    };
    using Entries = std::unordered_map<const Source*, Entry>;

    /// Those drawn in the frame that has ended are at 1.
    static bool IsIdle(const Entry& entry) { return entry.idle > 1 && entry.copy; }

    void DropLongestIdle() {
        size_t idleBytes = 0;
        for (const auto& [source, entry] : entries_)
            idleBytes += IsIdle(entry) ? entry.copy->Bytes() : 0;
        if (idleBytes <= mostIdleBytes_)
            return;
        std::vector<typename Entries::iterator> idle;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (IsIdle(entry->second))
                idle.push_back(entry);
        }
        std::ranges::sort(idle, std::ranges::greater(), [](const auto& entry) { return entry->second.idle; });
        for (const auto& entry : idle) {
            if (idleBytes <= mostIdleBytes_)
                break;
            idleBytes -= entry->second.copy->Bytes();
            entries_.erase(entry);
        }
    }

    int idleFrames_;
    size_t mostIdleBytes_;
    Entries entries_;
};

} // namespace Quorvane

#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Quorvane {

constexpr int kKeepForever = -1;
constexpr size_t kUnbounded = std::numeric_limits<size_t>::max();
/// Frames are counted as seconds at this rate too, whichever comes first, since a busy machine draws fewer.
constexpr double kUsualFramesASecond = 60;

/// The GPU's copies of one kind of asset. Assets know nothing of them, so GL can start late and outlive a world.
template <class Source, class Copy>
class GpuCache {
public:
    /// A copy is dropped with its asset, or when it has not been drawn for `idleFrames` (or as many sixtieths of a
    /// second); or `leftSeconds` after it was last drawn, once the viewer that drew it draws no more. So an area that
    /// is left soon lets go of its pictures, however slowly frames come, and a window that is closed keeps them a
    /// while, for it may be opened again. For `leftSeconds` after a viewer starts to draw, while the copies take more
    /// than `boundBytes` (as their `Bytes()` tell), those unseen for longer than `spareSeconds` go too, the longest
    /// unseen first: so an area that comes back does not hold its pictures beside those of the windows just closed, and
    /// a window opened again over the same area finds its pictures still there.
    explicit GpuCache(int idleFrames, double leftSeconds = kKeepForever, size_t boundBytes = kUnbounded,
                      double spareSeconds = 0)
        : idleFrames_(idleFrames), leftSeconds_(leftSeconds), boundBytes_(boundBytes), spareSeconds_(spareSeconds) {}

    /// `viewer` stands for what is drawing it, such as a camera; it is compared, never followed.
    Copy& Get(const std::shared_ptr<Source>& source, const void* viewer = nullptr) {
        Entry& entry = entries_[source.get()];
        // A dead asset's address may have been given to this one.
        if (entry.source.expired()) {
            entry.copy.emplace(*source);
            entry.source = source;
        }
        entry.idle = 0;
        entry.viewer = viewer;
        return *entry.copy;
    }

    /// Whether the asset has a copy, which `Get` would return without making one.
    bool Has(const std::shared_ptr<Source>& source) const { return Find(source) != nullptr; }
    /// The asset's copy, or null; it counts as no drawing.
    const Copy* Find(const std::shared_ptr<Source>& source) const {
        const auto entry = entries_.find(source.get());
        return entry != entries_.end() && entry->second.source.lock() == source ? &*entry->second.copy : nullptr;
    }

    /// Copies that go are kept aside from then on, and destroyed one at a time by `LetOneGo`: destroying large ones
    /// costs time, and many may go in one frame.
    void LetGoGradually() { gradually_ = true; }
    /// Destroys the copy that went first of those kept aside; false if there was none.
    bool LetOneGo() {
        if (going_.empty())
            return false;
        going_.pop_front();
        return true;
    }
    bool HasGoing() const { return !going_.empty(); }

    /// Keeps a copy made elsewhere, as `Get` would have made it.
    void Put(const std::shared_ptr<Source>& source, Copy copy) {
        Entry& entry = entries_[source.get()];
        entry.copy.emplace(std::move(copy));
        entry.source = source;
        entry.idle = 0;
        entry.viewer = nullptr;
    }

    /// `viewers` are those that drew in the frame that ends, at `seconds` on any clock.
    void EndFrame(std::span<const void* const> viewers = {}, double seconds = 0) {
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            Entry& each = entry->second;
            if (each.idle++ == 0)
                each.drawnAt = seconds;
            const bool stale = idleFrames_ != kKeepForever &&
                               (each.idle > idleFrames_ || seconds - each.drawnAt > idleFrames_ / kUsualFramesASecond);
            const bool left = leftSeconds_ != kKeepForever && seconds - each.drawnAt > leftSeconds_ && each.viewer &&
                              std::ranges::find(viewers, each.viewer) == viewers.end();
            entry = stale || left || each.source.expired() ? Drop(entry) : std::next(entry);
        }
        if constexpr (requires(const Copy& copy) { copy.Bytes(); }) {
            const bool started = std::ranges::any_of(
                viewers, [this](const void* viewer) { return std::ranges::find(viewers_, viewer) == viewers_.end(); });
            if (started)
                startedAt_ = seconds;
            viewers_.assign(viewers.begin(), viewers.end());
            if (boundBytes_ != kUnbounded && seconds - startedAt_ <= leftSeconds_)
                KeepWithinBound(seconds);
        }
    }

    /// What the copies take together.
    size_t Bytes() const {
        size_t bytes = 0;
        for (const auto& [source, entry] : entries_)
            bytes += entry.copy->Bytes();
        return bytes;
    }

private:
    struct Entry {
        std::weak_ptr<Source> source;
        std::optional<Copy> copy;
        int idle = 0;
        const void* viewer = nullptr;
        double drawnAt = 0;
    };

    using Entries = std::unordered_map<const Source*, Entry>;

    typename Entries::iterator Drop(typename Entries::iterator entry) {
        if constexpr (std::is_move_constructible_v<Copy>) {
            if (gradually_)
                going_.push_back(std::move(*entry->second.copy));
        }
        return entries_.erase(entry);
    }

    void KeepWithinBound(double seconds) {
        size_t bytes = Bytes();
        if (bytes <= boundBytes_)
            return;
        std::vector<typename Entries::iterator> spare;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (seconds - entry->second.drawnAt > spareSeconds_)
                spare.push_back(entry);
        }
        std::ranges::sort(spare, {}, [](const auto& entry) { return entry->second.drawnAt; });
        for (const auto& entry : spare) {
            if (bytes <= boundBytes_)
                return;
            bytes -= entry->second.copy->Bytes();
            Drop(entry);
        }
    }

    int idleFrames_;
    double leftSeconds_;
    size_t boundBytes_;
    double spareSeconds_;
    /// Those that drew in the last frame, and when one of them last started.
    std::vector<const void*> viewers_;
    double startedAt_ = 0;
    Entries entries_;
    bool gradually_ = false;
    std::deque<Copy> going_;
};

} // namespace Quorvane

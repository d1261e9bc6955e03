#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/math.h"

namespace Quorvane {

class Camera;
class Drawable;
class DrawList;
class Lamp;
class Node;
class SortingGroup;

/// The world's service that knows what is there to be drawn, and in what order. Its members sign in while they are
/// enabled. It needs no GL.
class Stage {
public:
    /// Returns the drawable's sequence number.
    uint32_t Add(Drawable& drawable);
    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Add(Lamp& lamp) { lamps_.push_back(&lamp); }
    void Add(SortingGroup& group);
    void Remove(Drawable& drawable) { drawables_.erase(&drawable); }
    void Remove(Camera& camera) { std::erase(cameras_, &camera); }
    void Remove(Lamp& lamp) { std::erase(lamps_, &lamp); }
    void Remove(SortingGroup& group);

    /// Those that draw into textures, then the screen's by depth, then the overlays.
    /// A camera whose picture a later one would clear away is left out.
    std::vector<Camera*> CamerasInOrder() const;
    /// The drawables on the camera's layers, from the first painted to the last.
    std::vector<Drawable*> SeenBy(const Camera& camera) const;
    /// Replaces the list's contents by the camera's picture.
    void Paint(const Camera& camera, Vec2 pixels, DrawList& list) const;
    /// The lamp that was switched on last, or null.
    const Lamp* CurrentLamp() const { return lamps_.empty() ? nullptr : lamps_.back(); }

private:
    const SortingGroup* GroupOf(const Drawable& drawable) const;

    std::unordered_set<Drawable*> drawables_;
    std::unordered_map<const Node*, const SortingGroup*> groups_;
    std::vector<Camera*> cameras_;
    std::vector<Lamp*> lamps_;
    uint32_t lastSequence_ = 0;
};

} // namespace Quorvane

#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace Quorvane {

class Component;
class Node;

/// The colour of what a node shows, be it an image, a text, a sprite in the scene or the opacity of a group.
/// A node that shows nothing itself stands for every picture below it, whose own colours are then multiplied.
class Tint {
public:
    Tint() = default;
    explicit Tint(const Node& node);

    /// As they were when the tint was made.
    Vec3 Hue() const { return {initial_.r, initial_.g, initial_.b}; }
    float Alpha() const { return initial_.a; }

    void SetHue(Vec3 hue) const;
    void SetAlpha(float alpha) const;

private:
    struct Part {
        Ref<Component> component;
        Color* color = nullptr; ///< Inside the component; a group has none.
        float* alpha = nullptr;
        Color factor;
    };

    void AddPartOf(const Node& node);
    void AddPartsBelow(const Node& node);

    std::vector<Part> parts_;
    Color initial_;
};

} // namespace Quorvane

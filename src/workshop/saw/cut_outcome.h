#pragma once

#include <memory>

#include "platform/scene/node.h"
#include "workshop/saw/slice_result.h"

namespace Quorvane {

class Material;
struct UStone;

/// Grades the cut of a stone by what its jade sells for against what such a stone costs.
ESliceResult GradeCut(const UStone& stone);

/// Whether a cut cracks the jade. Runs of cracks and runs of clean cuts are both kept short, across all saws.
bool RollCrack(ESliceResult grade, int crackRate);

/// A copy of one of the cut-face materials, such as a core's `cross_material`.
std::shared_ptr<Material> LoadCutFace(std::string_view name);

/// What sawing a stone in two reveals.
struct CutOutcome {
    /// Grades the cut, rolls for a crack and loads what shows them. A crack is noted in the stone.
    static CutOutcome Roll(UStone& stone);

    ESliceResult result = ESliceResult::FAILED;
    std::shared_ptr<Material> face;
    /// Loose in the scene until the lower hull takes it; nothing after a clean cut.
    Ref<Node> crack;
};

/// Puts a half under a new node at the same place, "HullParent-" and its name, and returns that.
Ref<Node> WrapInHullParent(Ref<Node> hull);

/// The same once more, as "AnimRoot-": the place from which the holder's animation starts.
Ref<Node> WrapInAnimRoot(Ref<Node> hullParent);

} // namespace Quorvane

// The workshop has no way back, so a stone that cannot be cut, or whose face is too small, would strand the player.

#include <fmt/format.h>

#include "foundation/const.h"
#include "pack/model_checks/models.h"
#include "workshop/slicer/slicer.h"

namespace Quorvane {
namespace {

// Twelve cuts cover half a turn. The other half would repeat the same planes with their sides
// swapped.
constexpr int kYawStep = 15;
constexpr int kNewSubmesh = 99;
constexpr int kMarkerCount = 4;
constexpr int kTorchSpotCount = 4;

/// The saw's edge must start above the stone, and the gap saw must reach its top.
constexpr float kGreatestHalfHeight = 0.085f;
/// Further out, the tilted core sinks into the rock.
constexpr float kGreatestFaceRadius = 0.12f;
constexpr float kLeastWindowWidth = 0.06f;

// The result refers into `stone` and is valid only as long as that is. Of several children with
// the name, the first counts.
const Element& ChildOf(const Element& stone, const std::string& name) {
    const auto child = std::ranges::find(stone.children, name, [](const Element& e) { return e.Get("name"); });
    if (child == stone.children.end())
        throw std::runtime_error(fmt::format("a stone needs a child \"{}\"", name));
    return *child;
}

Vec3 MarkerOf(const Element& stone, int index) {
    const std::vector<float> position = ChildOf(stone, fmt::format("GapPoint{}", index)).Numbers("pos", {3});
    return position.empty() ? Vec3(0) : Vec3(position[0], position[1], position[2]);
}

SlicedHull MustSplit(const Mesh& mesh, const Plane& plane, std::string_view cutName) {
    const std::optional<SlicedHull> cut = SliceMesh(mesh, plane, kNewSubmesh);
    // A cut may yield nothing at all or a hull that is not split. Either way the plane has missed.
    if (!cut || !cut->IsSplit())
        throw std::runtime_error(fmt::format("{} misses the stone", cutName));
    return *cut;
}

SlicedHull OpenWindow(const Mesh& mesh, const Element& stone, int index) {
    const std::string cutName = fmt::format("the cut at GapPoint{}", index);
    const SlicedHull cut = MustSplit(mesh, Plane(MarkerOf(stone, index), kRight), cutName);
    // The plane faces along x, so the window's extent is in y and z, and the narrower of the two
    // decides.
    const Vec3 size = cut.lower_core_hull->LocalBounds().Size();
    if (std::min(size.y, size.z) < kLeastWindowWidth)
        throw std::runtime_error(fmt::format("{} opens too small a window", cutName));
    return cut;
}

void CheckFace(const Mesh& mesh, int windows, int yaw) {
    const std::string cutName = fmt::format("with {} windows, the cut at a turn of {} degrees", windows, yaw);
    const Plane plane(Vec3(0), AngleAxis(static_cast<float>(yaw), kUp) * kRight);
    const std::vector<TriangleCorner> outline = MustSplit(mesh, plane, cutName).section.outline;
    for (size_t at = 0; at < outline.size(); ++at) {
        const Vec3 corner = outline[at].position;
        const Vec3 along = Normalized(outline[(at + 1) % outline.size()].position - corner);
        // As `along` has length 1, the cross product's length is the distance from the stone's
        // centre to the line of this edge. The least over all edges is the radius that is free,
        // once scaled to the core.
        const float room = glm::length(glm::cross(corner, along)) * SlicedHull::kCoreScale;
        // Two equal corners in a row have no direction, and their distance of 0 would look like a
        // face without room.
        if (along != Vec3(0) && room < kLeastCarvingRadius)
            throw std::runtime_error(fmt::format("{} leaves a radius of only {:.3f} to carve in", cutName, room));
        // Corners are enough here, because no point of an edge is further out than both of its
        // ends.
        if (glm::length(corner) > kGreatestFaceRadius)
            throw std::runtime_error(fmt::format("{} opens a face that is too wide", cutName));
    }
}

void CheckStone(const Pack& pack, const Element& stone) {
    // The children are looked up only so that a missing one throws. Spots count from 1 and markers
    // from 0.
    for (int spot = 1; spot <= kTorchSpotCount; ++spot)
        ChildOf(stone, fmt::format("pos{}", spot));
    for (int marker = 0; marker < kMarkerCount; ++marker)
        MarkerOf(stone, marker);

    const std::shared_ptr<Mesh> whole = MeshOf(pack, stone);
    // Measured from the origin, not as half of the height: a stone from -0.05 to 0.09 is refused,
    // although one from -0.08 to 0.08 is taller and passes.
    if (std::max(whole->LocalBounds().max.y, -whole->LocalBounds().min.y) > kGreatestHalfHeight)
        throw std::runtime_error("the stone is too tall for the saws");

    // The second window is cut into what the first has left. Both planes face the same way and
    // opposite hulls are kept, so the part between the two markers remains.
    const std::shared_ptr<Mesh> oneWindow = OpenWindow(*whole, stone, 0).lower_hull;
    const std::shared_ptr<Mesh> twoWindows = OpenWindow(*oneWindow, stone, 1).upper_hull;
    for (int yaw = 0; yaw < 180; yaw += kYawStep) {
        CheckFace(*whole, 0, yaw);
        // The windows take away rock that the face may need, so each turn is tried on the whole
        // stone and on the one with both windows.
        CheckFace(*twoWindows, 2, yaw);
    }
}

void CheckStoneModels(Pack& pack) {
    CheckModelsIn(pack, Const::SINGLE_MODEL_STONE_PATH, CheckStone);
}

} // namespace

REGISTER_PACK_STEP(Check, CheckStoneModels);

} // namespace Quorvane

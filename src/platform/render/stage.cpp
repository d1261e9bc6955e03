/*
 * Keeps raw pointers to what can be drawn and turns them into a painting order for a camera, so a
 * member must be removed before it is destroyed. Paint starts the list with the camera's matrices
 * and then draws what SeenBy returns. SeenBy filters by layer, gives each drawable a Place, lets
 * JoinGroups tie group members together, and sorts.
 */
#include "platform/render/stage.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"
#include "platform/scene/node.h"

namespace Quorvane {
namespace {

/// Depths closer than this count as one, so that rounding error does not decide before height can.
constexpr float kDepthStep = 0.001f;

/// Where a drawable, or the group that it is in, comes in the painting order.
struct Place {
    bool blended = true;
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float nearness = 0;
    float lowness = 0;

    // Compares the fields in the order of their declaration, so moving a field changes what is
    // painted first. False sorts before true, which puts solids ahead of everything blended.
    auto operator<=>(const Place&) const = default;
};

struct Entry {
    Place place;
    /// The earliest sequence number in its group, which keeps two groups in one place from mingling.
    uint32_t groupSequence;
    int orderInGroup;
    uint32_t sequence;
    Drawable* drawable;
    const SortingGroup* group;

    bool operator<(const Entry& other) const {
        // The group's number comes before the order inside the group, so members stay side by
        // side. The drawable's own sequence comes last, because the entries come from an unordered
        // set and std::sort does not keep ties in place.
        return std::tie(place, groupSequence, orderInGroup, sequence) <
               std::tie(other.place, other.groupSequence, other.orderInGroup, other.sequence);
    }
};

Place PlaceOf(const Sorted& sorted, Vec3 position, bool solid, const Mat4& view) {
    // Rounds to whole steps: 2.0001 and 2.0004 both become 2000 and tie.
    const float depth = std::round((view * Vec4(position, 1)).z / kDepthStep);
    // NaN compares false with everything, which would break the strict ordering that std::sort
    // relies on.
    if (std::isnan(depth))
        return {};
    // Near solids go first, so that what they hide is never shaded.
    if (solid)
        return {.blended = false, .nearness = depth};
    // Negation reverses the order: depth 5000 gives -5000 and is painted before depth 2000, and a
    // height of 3 before a height of 1.
    return {true, sorted.sortingLayer, sorted.sortingOrder, -depth, -position.y};
}

// With members numbered 7 and 3, a group gets 3, so in the same place both are painted before a
// lone drawable numbered 5.
void JoinGroups(std::vector<Entry>& entries) {
    std::unordered_map<const SortingGroup*, uint32_t> earliest;
    for (const Entry& entry : entries) {
        if (!entry.group)
            continue;
        uint32_t& sequence = earliest.try_emplace(entry.group, entry.sequence).first->second;
        sequence = std::min(sequence, entry.sequence);
    }
    for (Entry& entry : entries)
        entry.groupSequence = entry.group ? earliest[entry.group] : entry.sequence;
}

} // namespace

uint32_t Stage::Add(Drawable& drawable) {
    drawables_.insert(&drawable);
    return ++lastSequence_;
}

void Stage::Add(SortingGroup& group) {
    groups_[&group.GetNode()] = &group;
}

void Stage::Remove(SortingGroup& group) {
    groups_.erase(&group.GetNode());
}

std::vector<Camera*> Stage::CamerasInOrder() const {
    std::vector<Camera*> cameras = cameras_;
    // Cameras with equal keys keep the order in which they were added.
    std::ranges::stable_sort(
        cameras, {}, [](const Camera* camera) { return std::tuple(!camera->target, camera->overlay, camera->depth); });

    const auto firstOnScreen = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->target; });
    auto lastToClear = firstOnScreen;
    for (auto camera = firstOnScreen; camera != cameras.end(); ++camera) {
        if ((*camera)->Clears())
            lastToClear = camera;
    }
    // Drops the screen cameras before the last one that clears. If none clears, or none draws to
    // the screen, the range is empty and all stay.
    cameras.erase(firstOnScreen, lastToClear);
    return cameras;
}

std::vector<Drawable*> Stage::SeenBy(const Camera& camera) const {
    const Mat4 view = camera.View();
    std::vector<Entry> entries;
    for (Drawable* drawable : drawables_) {
        if (!camera.cullingMask.Contains(drawable->GetNode().GetLayer()))
            continue;
        const bool solid = drawable->IsSolid();
        const SortingGroup* group = solid ? nullptr : GroupOf(*drawable);
        // A group stands in for its members here, so they share one Place; their own order counts
        // only inside the group.
        const Sorted& sorted = group ? static_cast<const Sorted&>(*group) : *drawable;
        const Vec3 position = solid ? drawable->Middle() : sorted.GetNode().Position();
        const Place place = PlaceOf(sorted, position, solid, view);
        entries.push_back({place, 0, drawable->sortingOrder, drawable->Sequence(), drawable, group});
    }
    JoinGroups(entries);
    std::sort(entries.begin(), entries.end());

    std::vector<Drawable*> drawables(entries.size());
    std::ranges::transform(entries, drawables.begin(), &Entry::drawable);
    return drawables;
}

void Stage::Paint(const Camera& camera, Vec2 pixels, DrawList& list) const {
    list.Begin(camera.View(), camera.Projection(), pixels);
    for (Drawable* drawable : SeenBy(camera))
        Guarded([&] { return drawable->Describe(); }, [&] { drawable->Draw(list); });
}

const SortingGroup* Stage::GroupOf(const Drawable& drawable) const {
    if (groups_.empty())
        return nullptr;
    for (const Node* node = &drawable.GetNode(); node; node = node->Parent().Get()) {
        // The nearest group decides, starting at the drawable's own node. If its layer differs,
        // the drawable goes ungrouped, even when a group further up would match.
        if (const auto found = groups_.find(node); found != groups_.end())
            return found->second->sortingLayer == drawable.sortingLayer ? found->second : nullptr;
    }
    return nullptr;
}

} // namespace Quorvane

// The koi swim in a convex stretch of water that must hold every point where they appear and food falls, and each
// kind of koi needs its picture and its look.

#include <fmt/format.h>

#include "foundation/const.h"
#include "garden/pond/fish_pond_ctrl.h"
#include "pack/model_checks/models.h"
#include "pack/table_checks/checked_tables.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

// In world units, since it is compared with a distance from the water's edge.
constexpr float kRoomToSpare = 2;
constexpr const char* kKoiMaterialFolder = "Combine/Material/Shares/Fish";

Vec3 PositionOf(const Element& element) {
    const std::vector<float> position = element.Numbers("pos", {2, 3});
    // Two numbers leave z at 0, and no position at all means the parent's own place.
    return position.empty() ? Vec3(0) : Vec3(position[0], position[1], position.size() > 2 ? position[2] : 0);
}

/// The water's corners in the world, found below the pond's controller. Its ancestors may only move it.
bool FindWater(const Element& element, Vec3 origin, bool inPond, std::vector<Vec2>& corners) {
    // Positions are simply added up on the way down, which holds only without turns and scales. A
    // branch that has one is passed over, and water inside it counts as not found.
    if (!element.Get("rot").empty() || !element.Get("scale").empty())
        return false;
    const Vec3 here = origin + PositionOf(element);
    // Once set, this holds for everything further down, so the water need not be a direct child of
    // the controller.
    inPond = inPond || element.tag == "FishPondCtrl";
    if (inPond && element.tag == "SwimArea") {
        for (const std::string& corner : SplitNonEmpty(element.Get("outline"), ';')) {
            const std::vector<std::string> xz = SplitWords(corner);
            if (xz.size() != 2)
                element.Fail("a corner of the outline needs x and z");
            // Height is dropped: from here on, the y of a corner is the world's z.
            corners.emplace_back(here.x + ParseFloat(xz[0]), here.z + ParseFloat(xz[1]));
        }
        return true;
    }
    for (const Element& child : element.children) {
        if (FindWater(child, here, inPond, corners))
            return true;
    }
    return false;
}

// Positive when b points to the left of a, with x to the right and y up, and 0 when they are
// parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void CheckWater(const std::vector<Vec2>& corners) {
    if (corners.size() < 3)
        throw std::runtime_error("the pond needs a SwimArea of three corners or more under its FishPondCtrl");
    float turning = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        const Vec2 c = corners[(i + 2) % corners.size()];
        const float turn = Cross(b - a, c - b);
        // In a convex outline all bends go the same way, whichever way round it is listed. The
        // square (0,0), (4,0), (4,4), (0,4) gives 16 at each corner, and a dent would give a
        // negative value among them.
        if (turning * turn < 0)
            throw std::runtime_error("the pond's SwimArea must be convex");
        // A corner on a straight line bends neither way, so the last real bend is kept for
        // comparison.
        turning = turn != 0 ? turn : turning;
    }
    for (const Vec3& point : FishPondCtrl::kFeedPoints) {
        const Vec2 at(point.x, point.z);
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i];
            const Vec2 edge = corners[(i + 1) % corners.size()] - a;
            // The distance from the edge's line, positive on the water's side for either order of
            // corners. In a square of 10 with a corner at the origin, the point (5, 1) is 1 from
            // the lowest edge and is refused.
            const float inside = Cross(edge, at - a) / glm::length(edge) * (turning > 0 ? 1 : -1);
            if (inside < kRoomToSpare)
                throw std::runtime_error(
                    fmt::format("the feeding point ({}, {}) lies {:.2f} from the pond's edge; it "
                                "needs {}",
                                point.x, point.z, inside, kRoomToSpare));
        }
    }
}

void CheckKoiArt(const Pack& pack, const PVillaFairyFishLevel& koi) {
    if (!pack.Has("Sprite", "SP_ExhibitionWall/" + koi.icon))
        throw std::runtime_error(fmt::format("the koi's icon \"{}\" is no sprite of SP_ExhibitionWall", koi.icon));
    if (!pack.HasIn(kKoiMaterialFolder, koi.material))
        throw std::runtime_error(
            fmt::format("the koi's material \"{}\" is not in {}", koi.material, kKoiMaterialFolder));
}

void CheckPond(Pack& pack) {
    pack.Reporting({"scenes/garden/pond.xml"}, [&] {
        const Element lobby = ModelNamed(pack, "Single/Scenes", "lobby");
        std::vector<Vec2> corners;
        // The result needs no check: when no water is found the corners stay empty, and CheckWater
        // refuses fewer than three.
        FindWater(lobby, Vec3(0), false, corners);
        CheckWater(corners);
        // Called only because it throws when there is no such model.
        ModelNamed(pack, Const::SINGLE_MODEL_FISH_PATH, "Fish");
    });
    // The scene is the same for all configurations and is checked once, but each has its own koi.
    // One whose tables have problems is skipped, as its rows cannot be relied on.
    for (const auto& [folder, sources] : pack.configurations) {
        const CheckedTables tables(sources);
        if (!tables.Problems().empty())
            continue;
        const std::vector<TableRow>& rows = sources.at("cfg_pvillafairyfishlevel");
        for (size_t index = 0; index < rows.size(); ++index)
            pack.Reporting(rows[index].place,
                           [&] { CheckKoiArt(pack, tables.Rows<PVillaFairyFishLevel>().at(index)); });
    }
}

} // namespace

REGISTER_PACK_STEP(Check, CheckPond);

} // namespace Quorvane

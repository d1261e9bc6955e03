// Carving and polishing have no way back, so a style that does not fit, or a polish that cannot be completed, would
// strand the player.

#include "pack/model_checks/carving_checks.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/const.h"
#include "hall/records/hall_rows.h"
#include "pack/model_checks/models.h"
#include "pack/table_checks/checked_tables.h"
#include "platform/core/text.h"
#include "platform/render/paint_mask.h"
#include "platform/resources/asset_formats.h"
#include "stone/records/stone_rows.h"
#include "workshop/records/workshop_rows.h"

namespace Quorvane {
namespace {

constexpr int kPlacesRoundTheRim = 36;
/// A crack is shown at half its model's size, from the rim inwards.
constexpr float kCrackScale = 0.5f;

// Opens the key under which CheckPolish caches a measurement. The key holds this text and the mesh
// but none of the constants below, so changing those, or the way of measuring, calls for another
// text here.
constexpr std::string_view kReachRecipe = "reachable share 1";
constexpr int kYawStep = 45;
constexpr int kDabsAcross = 16;
/// Narrower than any skin's brush, as a share of the piece.
constexpr float kBrushRadius = 0.1f;
/// The polish is complete well before the last speck has been found.
constexpr float kMostOfReachableShare = 0.8f;

// The radius of the ball about the style's own origin that holds all of its balls. An offset in
// depth counts as well.
float ReachOf(const StyleOutline& style) {
    float reach = 0;
    for (const Solids::Sphere& ball : style)
        reach = std::max(reach, glm::length(ball.centre) + ball.radius);
    return reach;
}

/// Adds the style to what lies on the face, at the first free place along the rim.
bool LayAtRim(StyleOutline& taken, const StyleOutline& style, float faceRadius) {
    // The places are 10 degrees apart, starting at the right. The first free one is taken for
    // good, so a later style can fail although another arrangement would have held it.
    for (int place = 0; place < kPlacesRoundTheRim; ++place) {
        const Vec3 outwards = AngleAxis(360.0f * static_cast<float>(place) / kPlacesRoundTheRim, kForward) * kRight;
        StyleOutline laid = style;
        // The style is moved but not turned, and its reach stays within the rim: on a face of
        // 0.055, a style that reaches 0.02 has its middle 0.035 from the centre.
        for (Solids::Sphere& ball : laid)
            ball.centre += outwards * (faceRadius - ReachOf(style));
        const auto touches = [&](const Solids::Sphere& ball) {
            return std::ranges::any_of(taken, [&](const Solids::Sphere& other) { return Overlap(ball, other); });
        };
        // Only balls of different styles are compared, since those of one style may overlap.
        // Nothing is added to `taken` unless the whole style is free.
        if (std::ranges::none_of(laid, touches)) {
            taken.insert(taken.end(), laid.begin(), laid.end());
            return true;
        }
    }
    return false;
}

// The UV where a ray first meets the mesh, or nothing when it misses. Each triangle of the first
// submesh is tried, as the nearest hit may be anywhere in the list.
std::optional<Vec2> UvUnder(const MeshData& mesh, Vec3 origin, Vec3 direction) {
    std::optional<Vec2> uv;
    float nearest = std::numeric_limits<float>::max();
    const std::vector<uint32_t>& corners = mesh.submeshes.front();
    for (size_t first = 0; first < corners.size(); first += 3) {
        const uint32_t a = corners[first];
        const uint32_t b = corners[first + 1];
        const uint32_t c = corners[first + 2];
        const Solids::Triangle triangle{mesh.vertices[a], mesh.vertices[b], mesh.vertices[c]};
        const auto entry = Enter(origin, direction, triangle);
        if (entry && entry->distance < nearest) {
            nearest = entry->distance;
            // The weights belong to the second and third corners, and the first takes what is left
            // of 1.
            uv = mesh.uvs[a] + (mesh.uvs[b] - mesh.uvs[a]) * entry->weights.x +
                 (mesh.uvs[c] - mesh.uvs[a]) * entry->weights.y;
        }
    }
    return uv;
}

StyleOutline OutlineOf(const Pack& pack, const PCarveStyle& style) {
    StyleOutline outline;
    for (const Element& child : ModelNamed(pack, Const::SINGLE_CARVE_STYLE_PATH, style.model).children) {
        if (child.tag != "SphereCollider")
            continue;
        std::vector<float> centre = child.Numbers("pos", {3});
        // A collider without a position gets zeros, and so sits at the model's origin.
        centre.resize(3);
        outline.push_back({{centre[0], centre[1], centre[2]}, child.Number("radius", 0)});
    }
    // An empty outline would overlap nothing and reach nowhere, so each test of room would pass.
    Require(!outline.empty(), style.model + " needs sphere colliders, or it is never refused");
    return outline;
}

void CheckPolish(Pack& pack, const PCarveStyle& style, const PJade& jade) {
    const std::shared_ptr<Mesh> mesh = MeshOf(pack, ModelNamed(pack, Const::SINGLE_MODEL_JADE_PATH, jade.model));
    for (const char* ending : {"_N", "_RTAO"}) {
        // The texture's name follows from the model's: A_SM_B needs A_T_B_N and A_T_B_RTAO.
        const std::string texture = ReplaceAll(jade.model, "_SM_", "_T_") + ending;
        Require(pack.HasIn(fmt::format("{}/{}/Texture", Const::SINGLE_TEXTURE_JADE_PATH, jade.model), texture),
                "there is no texture " + texture);
    }
    const std::string recipe = std::string(kReachRecipe) + EncodeMesh(mesh->Data());
    // Measuring casts 2048 rays against each triangle, hence the cache. It keeps text, and the
    // shortest form that fmt writes for a float reads back as the same value.
    const float reachable = ParseFloat(pack.Cached(recipe, [&] { return fmt::to_string(ReachableShare(*mesh)); }));
    // If a finger reaches 0.9 of the skin, the style may ask for 0.72.
    Require(style.paoguang_percentage <= reachable * kMostOfReachableShare,
            fmt::format("a finger reaches {:.2f} of {}, so paoguang_percentage may be {:.2f} at most", reachable,
                        jade.model, reachable * kMostOfReachableShare));
}

/// The style that every player has, and that the guide points at.
StyleOutline FirstCommonStyle(const Pack& pack, const CheckedTables& tables) {
    return OutlineOf(pack, tables.Get<PCarveStyle>(tables.Rows<PCommonCarveStyle>().at(0).jade_id));
}

void CheckGuidedCarving(const Pack& pack, const CheckedTables& tables) {
    const PBooth& booth = tables.Get<PBooth>(Const::GUIDE_BOOTH_RUYI);
    const int jadeId = StrictInts(tables.Get<PExhibitionTable>(booth.exhibition_table).jades).front();
    const StyleOutline common = FirstCommonStyle(pack, tables);
    // The order matters: the exhibit lies in the middle, and the two common styles must find
    // places at the rim around it.
    Require(StylesFit({OutlineOf(pack, tables.Get<PCarveStyle>(jadeId)), common, common}, kLeastCarvingRadius),
            "the guide's second stone has no room for its exhibit and two common styles");
}

void CheckRoomBesideCracks(const Pack& pack, const CheckedTables& tables) {
    for (const PStoneCrack& crack : tables.Rows<PStoneCrack>()) {
        const auto mesh = MeshOf(pack, ModelNamed(pack, Const::SINGLE_MODEL_CRACK_PATH, crack.model));
        const float length = glm::length(mesh->LocalBounds().Size()) * kCrackScale;
        // Crack and style lie end to end across the face. With a diagonal of 0.1 the crack takes
        // 0.05 of the 0.11, which leaves room for a style that reaches 0.03. The diagonal of the
        // bounds is never shorter than the crack itself.
        Require(length + 2 * ReachOf(FirstCommonStyle(pack, tables)) <= 2 * kLeastCarvingRadius,
                crack.model + " leaves no room for the first common style");
    }
}

void CheckCarving(Pack& pack) {
    // The configurations differ in nothing that is carved. Faults in the rows themselves are reported elsewhere.
    if (pack.configurations.empty())
        return;
    const TableSet& sources = pack.configurations.begin()->second;
    const CheckedTables tables(sources);
    if (!tables.Problems().empty())
        return;

    // The source rows give the places for the reports and the typed rows give the values. They are
    // paired by index, so both must keep the same order.
    const std::vector<TableRow>& styleRows = sources.at("cfg_pcarvestyle");
    // Not in parallel: rows share models, and each is to be measured once.
    for (size_t index = 0; index < styleRows.size(); ++index) {
        pack.Reporting(styleRows[index].place, [&] {
            const PCarveStyle& style = tables.Rows<PCarveStyle>().at(index);
            Require(StylesFit({OutlineOf(pack, style)}, kLeastCarvingRadius),
                    style.model + " does not fit every stone");
            CheckPolish(pack, style, tables.Get<PJade>(style.jade_id));
        });
    }
    // These two concern no single style row, so they are reported against the table. If the first
    // throws, the second is not run.
    pack.Reporting({"tables/cfg_pcarvestyle.json"}, [&] {
        CheckGuidedCarving(pack, tables);
        CheckRoomBesideCracks(pack, tables);
    });
}

} // namespace

REGISTER_PACK_STEP(Check, CheckCarving);

// Needs at least one style. Each call of LayAtRim adds to `taken`, so a style must avoid all that
// were laid before it, and the search ends at the first that finds no place.
bool StylesFit(const std::vector<StyleOutline>& styles, float faceRadius) {
    StyleOutline taken = styles.front();
    return ReachOf(taken) <= faceRadius && std::all_of(styles.begin() + 1, styles.end(), [&](const auto& style) {
               return LayAtRim(taken, style, faceRadius);
           });
}

float ReachableShare(const Mesh& piece) {
    const Vec3 size = piece.LocalBounds().Size();
    // The longest side sets the width of the square of rays and their starting distance, so pieces
    // of different sizes are sampled alike.
    const float span = std::max({size.x, size.y, size.z});
    PaintMask skin(piece);
    for (int yaw = 0; yaw < 360; yaw += kYawStep) {
        const Quat turn = AngleAxis(static_cast<float>(yaw), kUp);
        for (int dab = 0; dab < kDabsAcross * kDabsAcross; ++dab) {
            // Centres of a grid of 16 by 16 cells, from -0.47 to 0.47. Dab 17, for instance, is
            // column 1 of row 1 and lies at -0.41 on both axes.
            const Vec2 across = (Vec2(dab % kDabsAcross, dab / kDabsAcross) + 0.5f) / float{kDabsAcross} - 0.5f;
            // The rays go round the piece instead of the piece turning. They stay level, so a top
            // or bottom counts only as far as it is seen from the side.
            if (const auto uv = UvUnder(piece.Data(), turn * Vec3(across, -1) * span, turn * kForward))
                skin.Erase(*uv, kBrushRadius);
        }
    }
    return 1 - skin.ShareLeft();
}

} // namespace Quorvane

/*
 * Builds the model of a carved piece and works out the figures that polishing depends on.
 * CreateJadeware gives the model a material of its own, and FitSkin reads colour and shade back
 * from that material, so it has to run afterwards. The numbers come from table rows, and a missing
 * price or style row yields 0. ShareToPolish feeds PolishProgress, whose result GetStage sorts
 * into windows of praise.
 */
#include "workshop/polishing/jadeware.h"

#include <algorithm>

#include "channel/event_tracking.h"
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/jade_price.h"
#include "hall/records/hall_rows.h"
#include "platform/core/text.h"
#include "platform/render/mesh_renderer.h"
#include "stone/booth/booth_manager.h"
#include "stone/records/stone_rows.h"
#include "stone/stone_manager.h"
#include "workshop/records/workshop_rows.h"

namespace Quorvane {
namespace {

constexpr std::string_view kHeightsProperty = "Texture2D_1F86B87E";
constexpr std::string_view kShadeProperty = "Texture2D_79E6A752";

struct SizeClass {
    std::string_view mark;
    float scale;
};

/// In the order in which they are tried. The "_SM_" of every model's name already holds the second mark.
constexpr SizeClass kSizeClasses[] = {{"L_", 2}, {"M_", 5}, {"S_", 8}};

struct StageWindow {
    float above;
    float upTo;
};

// Lower bounds are exclusive and upper ones inclusive: 0.25 earns nothing, 0.26 and 0.3 earn stage
// 1, 0.31 earns nothing again, and 1 earns stage 4.
constexpr StageWindow kStageWindows[] = {{0.25f, 0.3f}, {0.5f, 0.55f}, {0.75f, 0.8f}, {0.98f, 1}};

// Core parameters and textures are written into a copy, so that one piece's look does not spill
// into the loaded material. Texture names derive from the model's: "A_SM_B" gives the stem "A_T_B"
// and the files "A_T_B_N.tga" and "A_T_B_RTAO.tga", while the folder keeps the model's name
// unchanged.
std::shared_ptr<Material> CreateJadeMaterial(const UJade& piece, const std::string& model) {
    BundleManager& bundles = BundleManager::Instance();
    const std::string name = fmt::format("{0}.mat", GetRow<PStoneCore>(piece.CoreId).material);
    const auto material = bundles.LoadBundle<Material>(Const::COMBINE_MATERIAL_STONE_CORE_PATH, name)->Copy();
    StoneManager::Instance().SetCoreMaterial(*material, piece.CoreParams);

    const std::string folder = fmt::format("{0}/{1}/Texture", Const::SINGLE_TEXTURE_JADE_PATH, model);
    const std::string stem = ReplaceAll(model, "_SM_", "_T_");
    material->SetTexture(kHeightsProperty, bundles.LoadBundle<Texture>(folder, fmt::format("{0}_N.tga", stem)));
    material->SetTexture(kShadeProperty, bundles.LoadBundle<Texture>(folder, fmt::format("{0}_RTAO.tga", stem)));
    return material;
}

} // namespace

Ref<Node> CreateJadeware(Ref<Node> slot, const UJade& piece) {
    const std::string& model = GetRow<PJade>(piece.ProtoId).model;
    const Ref<Node> jadeware = BundleManager::Instance().InstantiateFrom(Const::SINGLE_MODEL_JADE_PATH, model);
    jadeware->GetComponent<MeshRenderer>()->SetMaterial(CreateJadeMaterial(piece, model));
    jadeware->SetParent(slot, Keep::Local);
    return jadeware;
}

void FitSkin(MeshRenderer& skin, const Node& jadeware) {
    const MeshRenderer& jade = *jadeware.GetComponent<MeshRenderer>();
    skin.mesh = jade.mesh;
    skin.OwnMaterial().SetColor("BaoGuo_Color", jade.materials.front()->GetColor("LieFengColor"));
    skin.OwnMaterial().SetTexture("shade", jade.materials.front()->GetTexture(kShadeProperty));
}

void SetScaleByModel(Node& slot, std::string_view model) {
    const auto sizeClass =
        std::ranges::find_if(kSizeClasses, [&](const SizeClass& each) { return Contains(model, each.mark); });
    if (sizeClass != std::end(kSizeClasses))
        slot.SetLocalScale(sizeClass->scale);
}

int SalePriceOf(const UJade& piece) {
    const auto& prices = Rows<PSellPrice>();
    const auto price = std::ranges::find(prices, piece.CarveStyleId, &PSellPrice::carve_style);
    return price == prices.end() ? 0 : Util::GetJadePrice(*price, piece.CoreId);
}

// Styles are looked up by ProtoId, unlike prices, which go by CarveStyleId.
float ShareToPolish(const UJade& piece) {
    const auto& styles = Rows<PCarveStyle>();
    const auto style = std::ranges::find(styles, piece.ProtoId, &PCarveStyle::jade_id);
    return style == styles.end() ? 0 : style->paoguang_percentage;
}

// With 0.7 left and 0.6 to polish, 0.3 / 0.6 gives 0.5. Rubbing further than needed, say down to
// 0.2, is clamped to exactly 1, the value the window waits for. The test for 0 avoids a division
// by zero.
float PolishProgress(float shareLeft, float shareToPolish) {
    return shareToPolish == 0 ? 1 : Clamp01((1 - shareLeft) / shareToPolish);
}

int GetStage(float progress) {
    for (int stage = 0; stage < std::ssize(kStageWindows); ++stage) {
        if (progress > kStageWindows[stage].above && progress <= kStageWindows[stage].upTo)
            return stage + 1;
    }
    return 0;
}

void ReportPolishStart(const UJade& piece) {
    EventTracking::PostStep4StartEvent(0, ChapterOfBooth(piece.BoothId), piece.ProtoId);
}

void ReportPolishEnd(const UJade& piece) {
    EventTracking::PostStep4EndEvent(0, ChapterOfBooth(piece.BoothId), piece.ProtoId, "成功");
}

} // namespace Quorvane

/*
 * Dresses a building of the street in the skin in use. Notifications reach all the registered
 * buildings, and UpdateBuilding lets through the one whose id matches. An ordinary building swaps
 * the sprites of its child pieces, while the hall building switches between four ready-made looks.
 * Putting a skin on also plays an effect, which the first set-up does not.
 */
#include "hall/buildings/exhibition_building_ctrl.h"

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/util/util.h"
#include "hall/buildings/building_detail_proxy.h"
#include "hall/exhibition_ctrl.h"
#include "platform/render/sprite_renderer.h"

namespace Quorvane {
namespace {

constexpr int kHallBuilding = 20;
constexpr int kFestiveHallSkin = 98;
constexpr int kSnowyHallSkin = 99;
constexpr float kEffectSeconds = 2;
constexpr std::string_view kPiecePrefix = "P_";

/// A piece "P_Roof" under the skin "Inn_Gilded" shows "Roof_Gilded"; any other shows the skin's icon.
std::string SpriteOfPiece(const std::string& piece, const std::string& icon) {
    if (!piece.starts_with(kPiecePrefix))
        return icon;
    // Only what follows the last underscore counts: the icon "Inn_Old_Gilded" turns "P_Roof" into
    // "Roof_Gilded". An icon without an underscore is used whole, so "Inn" gives "Roof_Inn".
    const size_t split = icon.rfind('_');
    return piece.substr(kPiecePrefix.size()) + '_' + (split == std::string::npos ? icon : icon.substr(split + 1));
}

/// 1 is the usual size of effect, 2 is smaller and 3 larger.
int EffectKind(int buildingId) {
    if (buildingId == 2 || buildingId == 8 || buildingId == 17)
        return 2;
    return buildingId == 10 ? 3 : 1;
}

} // namespace

REGISTER_COMPONENT(ExhibitionBuildingCtrl);

void ExhibitionBuildingCtrl::OnCreate() {
    ExNotify::Instance().RegisterNotify({BUILDING_INIT, BUILDING_PUTON_SKIN},
                                        &ExhibitionBuildingCtrl::HandleNotification, this);
}

void ExhibitionBuildingCtrl::OnStart() {
    hall_ = &ExhibitionCtrl::Instance();
    hall_->BuildingList.emplace_back(this);
}

void ExhibitionBuildingCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
    // `hall_` is set in OnStart, so a building destroyed before it started has joined no list and
    // skips this.
    if (hall_)
        std::erase(hall_->BuildingList, Ref<ExhibitionBuildingCtrl>(this));
}

// BUILDING_INIT makes each building refresh itself. The other notification carries a building id,
// and is ignored if its argument is not an int.
void ExhibitionBuildingCtrl::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID == BUILDING_INIT)
        UpdateBuilding(buildingId, /*puton=*/false);
    else if (const auto building = args.Args.As<int>())
        UpdateBuilding(*building, /*puton=*/true);
}

void ExhibitionBuildingCtrl::UpdateBuilding(int building, bool puton) {
    if (building != buildingId)
        return;
    if (building == kHallBuilding)
        return UpdateZhanting();

    // Null when no skin is in use. The loop still runs then, to hide the pieces.
    const PBuildingSkin* skin = BuildingDetailProxy::SkinInUse(building);
    for (const Ref<Node>& piece : GetNode().Children()) {
        piece->SetActive(skin != nullptr);
        const Ref<SpriteRenderer> renderer = piece->GetComponent<SpriteRenderer>();
        // A piece without a sprite renderer is shown or hidden with the rest but gets no sprite or
        // effect.
        if (!skin || !renderer)
            continue;
        BundleManager::Instance().SetAssetBundleSprite(renderer, Const::SPRITE_ATLAS_BUILDING,
                                                       SpriteOfPiece(piece->Name(), skin->icon));
        if (const Ref<Node> slot = piece->Find("VFX"); slot && puton)
            PlayPutOnEffect(slot);
    }
}

void ExhibitionBuildingCtrl::UpdateZhanting() {
    const PBuildingSkin* skin = BuildingDetailProxy::SkinInUse(buildingId);
    const int id = skin ? skin->id : 0;
    Zhanting1->SetActive(id == BuildingDetailProxy::kFirstHallSkin);
    Zhanting3->SetActive(id == kFestiveHallSkin);
    Zhanting4->SetActive(id == kSnowyHallSkin);
    // The second look is the fallback for no skin or an unlisted one. It has to be set last,
    // because it reads what the three lines above have just switched.
    Zhanting2->SetActive(!Zhanting1->IsActive() && !Zhanting3->IsActive() && !Zhanting4->IsActive());
}

void ExhibitionBuildingCtrl::PlayPutOnEffect(Ref<Node> slot) const {
    // Building 8 has effect kind 2 and so plays "VFX_ZXBase_02"; building 10 plays
    // "VFX_ZXBase_03".
    const std::string name = fmt::format("VFX_ZXBase_0{}", EffectKind(buildingId));
    Util::SetParent(ExhibitionCtrl::Instance().PlayEffect(name, slot->Position(), kEffectSeconds), slot);
}

} // namespace Quorvane

/*
 * Runs the booth's scene in answer to notifications. BOOTH_INIT has `BoothManager` roll the stones
 * and then builds a model for each; the others move the current stone to the workspace, close the
 * tools' previews or end the visit. The rolled stones, the current slot and the choice of tool are
 * kept in the manager, which reaches the scene through `pBoothCtrl`. `TakeStoneToWorkshop` drives
 * the same handler by sending notifications.
 */
#include "stone/booth/booth_ctrl.h"

#include "channel/event_tracking.h"
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/animation/animator.h"
#include "platform/core/format.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "stone/gap_saw/gap_electric_saw_ctrl.h"
#include "stone/torch/torch_ctrl.h"

namespace Quorvane {
namespace {

// A special exhibition wins over the booth's level: a level 1 booth of a `kFiveBull` table gets
// T_WN_BG.png. Tables with any other `special` go by level, where 3 and 4 share a picture.
std::string_view BackdropOf(const PBooth& booth) {
    switch (GetRow<PExhibitionTable>(booth.exhibition_table).special) {
    case PExhibitionTable::kFiveBull:
        return "T_WN_BG.png";
    case PExhibitionTable::kWealthGod:
        return "T_CS_BG.png";
    }
    switch (booth.level) {
    case 1:
        return "T_SelectStone_BG_First.png";
    case 2:
        return "T_SelectStone_BG_Middle.png";
    case 3:
    case 4:
        return "T_SelectStone_BG_High.png";
    }
    return "";
}

} // namespace

REGISTER_COMPONENT(BoothCtrl);

void BoothCtrl::ListFields(FieldList& fields) {
    Component::ListFields(fields);
    // The names in the string pair up by position with the values after it, so a new field must be
    // added at the same place in both.
    fields.Add("areaCamera, tsRoot, goBgPlane, goBackBgPlane, tsHelpStoneSlot, tsWNGatherSlot", areaCamera, tsRoot,
               goBgPlane, goBackBgPlane, tsHelpStoneSlot, tsWNGatherSlot);
    fields.Add("pGapElectricSawCtrl, torchCtrl, slotController", pGapElectricSawCtrl, torchCtrl, slotController);
}

void BoothCtrl::OnCreate() {
    BoothManager::Instance().pBoothCtrl = this;
}

void BoothCtrl::OnEnable() {
    // `HandleNotification` treats whatever it does not test for as BOOTH_CLOSE, so an ID added
    // here needs a branch of its own there or it will end the visit.
    ExNotify::Instance().RegisterNotify({BOOTH_INIT, BUY_STONE_CLOSE_PREVIEW, STONE_MOVE_STONE_TO_SLOT, BOOTH_CLOSE},
                                        &BoothCtrl::HandleNotification, this);
}

void BoothCtrl::OnDisable() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void BoothCtrl::HandleNotification(const NotifyArgs& args) {
    BoothManager& booth = BoothManager::Instance();
    if (args.NotifyID == BOOTH_INIT) {
        // Without a `boothId` the notification is ignored, while a missing cost counts as 0.
        if (const std::optional<int> boothId = args.Args["boothId"].As<int>())
            EnterBooth(*boothId, args.Args["realCostMoney"].As<int>().value_or(0));
    } else if (args.NotifyID == STONE_MOVE_STONE_TO_SLOT) {
        // Needs a current stone, as `CurrentStoneCtrl()` is null while `iCurrentSlot` names no
        // filled slot.
        booth.CurrentStoneCtrl()->MoveStoneWorkspaceSlot();
    } else if (args.NotifyID == BUY_STONE_CLOSE_PREVIEW) {
        Log::Info("BUY_STONE_CLOSE_PREVIEW");
        // Closes the preview but not the visit: the stones stay rolled and in their slots, and
        // lifting the lock is the only change to the manager here.
        QuitBoothPreview();
        booth.bIsLockStone = false;
    } else {
        Log::Info("BOOTH_CLOSE");
        // The tools leave their previews while the stones still exist, since `QuitBooth()`
        // destroys them.
        QuitBoothPreview();
        booth.QuitBooth();
    }
}

void BoothCtrl::EnterBooth(int boothId, int realCostMoney) {
    PostSound("Play_BGM_TiaoShiTou");
    PostSound("Play_TiaoShiTou");
    Log::Info("CLIENT_NOTIFI_ID.BOOTH_INIT {0}", boothId);

    BoothManager& booth = BoothManager::Instance();
    // Whatever an earlier visit has left behind would share the slots with the new stones.
    booth.QuitBooth();
    // Fills `stoneSlotDictList`, which the loop reads, and `pBooth`, which `SetStonePlane()`
    // needs. For a `kTigerStage` table the list stays empty and no stone is created here.
    booth.Init(boothId, realCostMoney);
    for (const auto& [slot, rolled] : booth.stoneSlotDictList)
        CreateStone(rolled);
    SetStonePlane();
    pGapElectricSawCtrl->ResetJMJ();
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_ShouDian_TIP1);
}

// Hangs a stone's model in the scene node of its slot, so slot 3 needs a node named StoneSlot_3
// under `tsRoot`. Both maps are filled under the same slot number, because the manager finds the
// current slot and the current stone by one key, `iCurrentSlot`.
void BoothCtrl::CreateStone(const RolledStone& rolled) {
    const Ref<Node> slot = tsRoot->Find(Format("StoneSlot_{0}", rolled.slot));
    const Ref<Node> model =
        BundleManager::Instance().InstantiateFrom(Const::SINGLE_MODEL_STONE_PATH, GetRow<PStone>(rolled.stoneId).model);
    Util::SetParent(model, slot);
    const Ref<StoneItemCtrl> stone = model->AddComponent<StoneItemCtrl>();
    stone->InitBuy(this, rolled);

    BoothManager::Instance().stoneSlotDict[rolled.slot] = slot;
    BoothManager::Instance().stoneCtrlDict[rolled.slot] = stone;
    slot->AddComponent<Animator>()->SetController(slotController);
}

void BoothCtrl::SetStonePlane() {
    const std::string_view name = BackdropOf(*BoothManager::Instance().pBooth);
    goBgPlane->OwnMaterial().SetMainTexture(
        BundleManager::Instance().LoadBundle<Texture>(Const::SINGLE_TEXTURE_COMMON_PATH, name));
}

void BoothCtrl::InspectCurrentStone() {
    const BoothManager& booth = BoothManager::Instance();
    const UStone& stone = *booth.CurrentUStone();
    // The tool is rolled once a visit, in `BoothManager::Init()`, so all stones of a visit go to
    // the same one.
    if (booth.bIdentifyByJMJ)
        pGapElectricSawCtrl->ClickStone();
    else
        torchCtrl->ClickStone();

    const bool isResolved = booth.bIdentifyByJMJ ? stone.IsOpenWindow() : stone.TorchIdentified();
    // A stone that is already resolved still goes to its tool, but without the sound and the start
    // event.
    if (isResolved)
        return;
    PostSound("Play_TiaoShiTouQiaoZhong");
    EventTracking::PostStep1StartEvent(0, booth.MapChapter(), booth.iJadeId, "True");
}

Animator& BoothCtrl::SlotAnimator() const {
    // The animator is the one `CreateStone()` put on the slot, so a stone must be current.
    return *BoothManager::Instance().GetSlot()->GetComponent<Animator>();
}

void BoothCtrl::QuitBoothPreview() {
    // Both tools are told, so callers need not know which one this visit uses.
    pGapElectricSawCtrl->QuitBoothPreview();
    torchCtrl->QuitBoothPreview();
}

void BoothCtrl::WNAreaToPreview() {
    ShowCurrentStoneAt(tsWNGatherSlot, /*alone=*/true);
}

void BoothCtrl::WNPreviewToArea() {
    ShowCurrentStoneAt(BoothManager::Instance().GetSlot(), /*alone=*/false);
}

void BoothCtrl::ShowCurrentStoneAt(Ref<Node> place, bool alone) {
    const BoothManager& booth = BoothManager::Instance();
    Node& shown = booth.CurrentStoneCtrl()->GetNode();
    shown.SetParent(place, Keep::Local);
    // The stone keeps its local rotation and scale under the new parent, and the zero position
    // centres it there.
    shown.SetLocalPosition(Vec3(0));
    for (const auto& [slot, stone] : booth.stoneCtrlDict)
        stone->SetActive(!alone || slot == booth.iCurrentSlot);
    goBackBgPlane->SetActive(alone);
}

void TakeStoneToWorkshop() {
    PostSound("Stop_TiaoShiTou");
    UIManager::Instance().OpenWndBy(Wnd::Workshop);
    // The stone moves to the workspace before the last notification closes the preview.
    // `BoothCtrl` does not call `QuitBooth()` for any of these, so the manager still knows the
    // current stone afterwards.
    SendNotification(STONE_OPEN_SLICE, BoothManager::Instance().CurrentUStone());
    SendNotification(STONE_MOVE_STONE_TO_SLOT);
    SendNotification(STONE_CHANGE_SAW_TABLE);
    SendNotification(BUY_STONE_CLOSE_PREVIEW);
}

} // namespace Quorvane

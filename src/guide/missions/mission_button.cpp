/*
 * Keeps a hall button in step with the novice missions. From creation to destruction it listens
 * for two notifications, and each relevant one leads through UpdateUI, which decides whether the
 * button appears, to Show, which applies one of two looks. No mission state is held here: each
 * refresh reads the proxy and the hall again. A tap opens the mission window.
 */
#include "guide/missions/mission_button.h"

#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "guide/missions/novice_mission_proxy.h"
#include "hall/records/hall_rows.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Quorvane {

struct UI_ExhibitionNoviceMissionBtnCtrl::Look {
    const char* stateSprite;
    Vec3 masterScale;
    int masterClip;
    float stateSpeed;
};

REGISTER_COMPONENT(UI_ExhibitionNoviceMissionBtnCtrl);

void UI_ExhibitionNoviceMissionBtnCtrl::OnCreate() {
    UIHelper::AddButtonClick(GetComponent<Button>(), [] { UIManager::Instance().OpenWndBy(Wnd::NoviceMission); });
    ExNotify::Instance().RegisterNotify({ROOM_UNLOCK_TABLE, NOVICE_MISSION_CHANGED},
                                        &UI_ExhibitionNoviceMissionBtnCtrl::HandleNotification, this);
}

void UI_ExhibitionNoviceMissionBtnCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_ExhibitionNoviceMissionBtnCtrl::HandleNotification(const NotifyArgs& args) {
    // The argument matters only for ROOM_UNLOCK_TABLE, where tables other than GUIDE_TABLE_RUYI
    // are ignored.
    const PExhibitionTable* bought = args.Args.As<const PExhibitionTable*>();
    if (args.NotifyID == NOVICE_MISSION_CHANGED || (bought && bought->id == Const::GUIDE_TABLE_RUYI))
        UpdateUI();
}

void UI_ExhibitionNoviceMissionBtnCtrl::UpdateUI() {
    // The negative x scale mirrors the master, so the two looks face opposite ways.
    static constexpr Look kWaiting{"Mission_A", {-0.29f, 0.29f, 1}, 7, 1};
    static constexpr Look kCheering{"Mission_B", {0.29f, 0.29f, 1}, 2, 0};

    const NoviceMissionProxy& missions = NoviceMissionProxy::Instance();
    // A non-null OfferedMission implies a non-null CurrentMission, which the dereferences below
    // rely on.
    const bool isShown = missions.OfferedMission() && Hall().GetTableByProtoId(Const::GUIDE_TABLE_RUYI);
    GetNode().SetLocalScale(isShown ? 1.0f : 0.0f);
    // A claimed mission keeps whatever look was applied last.
    if (isShown && missions.CurrentMission()->Status != UNoviceMission::CLAIMED)
        Show(missions.CurrentMission()->Status == UNoviceMission::COMPLETED ? kCheering : kWaiting);
}

void UI_ExhibitionNoviceMissionBtnCtrl::Show(const Look& look) {
    const Ref<Node> State = GetNode().Find("State");
    const Ref<Skeleton> shiFu = GetNode().Find<Skeleton>("Image/Anim");
    BundleManager::Instance().SetAssetBundleSprite(State->GetComponent<Image>(), Const::SPRITE_ATLAS_EXHIBITION,
                                                   look.stateSprite);
    shiFu->GetNode().SetLocalScale(look.masterScale);
    shiFu->Play(0, look.masterClip, Skeleton::Looping);
    // Speed 0 holds the State animation still while the master cheers; 1 lets it run.
    State->GetComponent<Animator>()->speed = look.stateSpeed;
}

} // namespace Quorvane

/*
 * Runs the button that leads from the hall to the garden: its locked or open look, its red point
 * and the guide's lesson. The result of the level check is kept in enough, which the red point and
 * the tap both rely on, so it is refreshed before they use it. Notifications keep the look up to
 * date after the first showing. A tap goes through the guide before the area changes.
 */
#include "garden/windows/villa_lib_button.h"

#include <algorithm>

#include "channel/event_tracking.h"
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/windows/transition_panel.h"
#include "garden/pond/fish_pond_ctrl.h"
#include "garden/villa_lib_ctrl.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr float kLockedIconAlpha = 0.5f;
constexpr int kEnterGardenAction = 1;

} // namespace

REGISTER_COMPONENT(UI_VillaLibBtn);

bool UI_VillaLibBtn::IsGardenOpen() {
    // Reaching the level is enough: with a configured level of 5, level 5 opens the garden and
    // level 4 does not.
    return Hall().Level >= ConfigInt(Const::KEY_VILLA_UNLOCJING_LEVEL);
}

void UI_VillaLibBtn::OnCreate() {
    const Ref<Node> self = &GetNode();
    btn = GetComponent<Button>();
    image = UIHelper::Get<class Image>(self, "Image");
    m_Image = UIHelper::GetObject(self, "m_Image");
    m_JieSuoText = UIHelper::Get<Text>(self, "m_Image/m_JieSuo");
    redpoint = UIHelper::GetObject(self, "Redpoint");
    unlockImage = UIHelper::GetObject(self, "Unlock");
    UIHelper::AddButtonClick(btn, this, &UI_VillaLibBtn::OnClick);
    // The registration holds a pointer to this button, so OnDestroy has to take it back before the
    // object is gone.
    ExNotify::Instance().RegisterNotify(
        {VILLA_TREE_CHANGED, EXHIBITION_LEVEL_UP, VILLA_FISHPOND_FISHFOOD_TIME, VILLA_FISHFOOD_CHANGED, QUEST_COMPLETED,
         QUEST_FINISHED, QUEST_REFRESHED, STAR_CHANGED, VILLA_BEGINNER_STAER},
        &UI_VillaLibBtn::HandleNotification, this);
}

void UI_VillaLibBtn::OnEnable() {
    // The full refresh is done at the first showing; after that the notifications carry the
    // changes, and hiding and showing the button again costs nothing.
    if (refreshedOnce)
        return;
    refreshedOnce = true;
    // Sets enough, which UpdateRedpoint tests, so the order matters: the other way round the point
    // would be judged by the old value.
    UpdateLockState();
    UpdateRedpoint();
}

void UI_VillaLibBtn::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_VillaLibBtn::HandleNotification(const NotifyArgs& args) {
    switch (args.NotifyID) {
    case EXHIBITION_LEVEL_UP:
        // A new level can open the garden, so the lock goes first and the lesson is offered after
        // it, on a button that already looks open.
        UpdateLockState();
        return CheckGuide();
    case VILLA_BEGINNER_STAER:
        return CheckGuide();
    default:
        return UpdateRedpoint();
    }
}

void UI_VillaLibBtn::UpdateLockState() {
    enough = IsGardenOpen();
    // The plate is the image on the button's own node and may be absent; the rest of the look is
    // still updated then.
    if (const Ref<class Image> plate = GetComponent<class Image>())
        BundleManager::Instance().SetAssetBundleSprite(plate, Const::SPRITE_ATLAS_EXHIBITION,
                                                       enough ? "GreenButton" : "GreenButton1");
    UIHelper::SetActive(!enough, m_Image);
    if (image)
        image->color = Color{}.WithAlpha(enough ? 1 : kLockedIconAlpha);
    UIHelper::SetActive(!enough, unlockImage);
}

bool UI_VillaLibBtn::SomethingWaitsInGarden() {
    FishPondCtrl& pond = FishPondCtrl::Instance();
    // One reason is enough. The checks run from left to right and stop at the first that is true,
    // so later ones are not called every time.
    const VillaLibCtrl& garden = VillaLibCtrl::Instance();
    return pond.GetFishFoodRedPoint() || pond.GetTaskRedPoint() || garden.GetTreeUnlockRedPoint() ||
           garden.GetTreeGrowRedPoint() || garden.GetBirdRedPoint();
}

void UI_VillaLibBtn::UpdateRedpoint() {
    // Below the garden's level the point keeps whatever it showed.
    if (!enough)
        return;
    UIHelper::SetActive(SomethingWaitsInGarden(), redpoint);
}

void UI_VillaLibBtn::CheckGuide() {
    // Asks for the level afresh instead of reading enough, so the answer does not depend on when
    // the look was last updated.
    if (IsGardenOpen())
        BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_FirstVillaEnter, {btn});
}

void UI_VillaLibBtn::OnClick() {
    if (!enough) {
        UIHelper::ShowTips(Format("达到{0}级后可解锁", ConfigInt(Const::KEY_VILLA_UNLOCJING_LEVEL)));
        return;
    }
    // Another lesson may have had the moments that ask for the garden's, and the garden would be met without it. The
    // lesson leads in through this button itself.
    CheckGuide();
    // While a lesson is running, whether CheckGuide has just started it or it was under way
    // before, the tap does not go on to the garden.
    if (BeginnerGuideProxy::Instance().InGuide())
        return;
    EventTracking::OnGardenActionEvent("0", kEnterGardenAction, "0", "0");
    // The change is handed over as a callback that captures nothing, so it does not depend on this
    // button still existing. The garden is opened before the hall's window is closed.
    ChangeAreaBehindPanel([] {
        UIManager::Instance().OpenWndBy(Wnd::VillaLib);
        UIManager::Instance().CloseWndBy(Wnd::Exhibition);
    });
    // The thieves and the pond hear of it as the wipe begins, a second before the garden opens.
    SendNotification(VILLA_ENTER_VILLA);
}

} // namespace Quorvane

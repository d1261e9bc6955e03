/*
 * Shows the VIP level on a hall button and opens the VIP window when it is clicked. UpdateUI does
 * all the drawing from the saved book, and notifications call it again when the VIP data changes
 * or the hall level makes the button due. Whether the button is visible is kept in the node's
 * scale, which HandleNotification reads back.
 */
#include "hall_windows/main/vip_button.h"

#include "channel/event_tracking.h"
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {
namespace {

constexpr int kHallLevelForVip = 5;

} // namespace

REGISTER_COMPONENT(UI_ExhibitionVipSystemBtnCtrl);

void UI_ExhibitionVipSystemBtnCtrl::OnCreate() {
    const Node& node = GetNode();
    State = node.Find<Image>("State");
    stateAni = node.Find<Animator>("State");
    m_levelicon = node.Find<Image>("Image/m_levelicon");
    m_leveltext = node.Find<Text>("Image/m_leveltext");

    UIHelper::AddButtonClick(GetComponent<Button>(), this, &UI_ExhibitionVipSystemBtnCtrl::OnVipBtnClick);
    ExNotify::Instance().RegisterNotify({VIP_SYSTEM_CHANGED, EXHIBITION_LEVEL_UP},
                                        &UI_ExhibitionVipSystemBtnCtrl::HandleNotification, this);
}

void UI_ExhibitionVipSystemBtnCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_ExhibitionVipSystemBtnCtrl::HandleNotification(const NotifyArgs& args) {
    // A level-up matters only while the button is hidden. Reaching level 5 at scale 0 leads to a
    // redraw, while going on to level 6 at scale 1 does not. If the VIP system is off, the scale
    // stays 0 and each later level-up tries again.
    const bool dueToAppear = Hall().Level >= kHallLevelForVip && GetNode().LocalScale() != Vec3(1);
    if (args.NotifyID == VIP_SYSTEM_CHANGED || dueToAppear)
        UpdateUI();
}

void UI_ExhibitionVipSystemBtnCtrl::UpdateUI() {
    const bool visible = VipSystemProxy::Instance().VipSyatemState() && Hall().Level >= kHallLevelForVip;
    // The scale must be exactly 1 when shown, because HandleNotification compares it with Vec3(1)
    // to tell whether the button is still hidden.
    GetNode().SetLocalScale(visible ? 1 : 0);
    if (!visible)
        return;

    const UVipSystemBook& book = Player().NewVipSystemBook;
    BundleManager& bundles = BundleManager::Instance();
    bundles.SetAssetBundleSprite(m_levelicon, Const::SPRITE_ATLAS_EXHIBITION,
                                 GetRow<PVIPSystem>(book.CurrentLevel).icon);
    m_leveltext->SetText(ToText(book.CurrentLevel));

    const bool claimable = book.Status == UVipSystemBook::kClaimable;
    State->SetActive(claimable);
    // The sprite and the animation speed are set only when there is something to claim, since the
    // mark is inactive otherwise.
    if (claimable) {
        bundles.SetAssetBundleSprite(State, Const::SPRITE_ATLAS_EXHIBITION, "Mission_B");
        stateAni->speed = 1;
    }
}

void UI_ExhibitionVipSystemBtnCtrl::OnVipBtnClick() {
    UIManager::Instance().OpenWndBy(Wnd::VipSystem);
    EventTracking::OnVIPInfoChangeEvent(/*check=*/1, /*level=*/0, "0");
}

} // namespace Quorvane

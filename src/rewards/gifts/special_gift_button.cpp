/*
 * Keeps one festival's button in the hall up to date. UpdateGiftNum hands it the festival and must
 * run before a tap, since the other methods read that row through pSpecialGift. A timer then
 * renews the time left, while notifications renew the balance or remove the button.
 */
#include "rewards/gifts/special_gift_button.h"

#include "channel/event_tracking.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/util.h"
#include "platform/animation/skeleton.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/gifts/details_window.h"
#include "rewards/gifts/festival_look.h"

namespace Quorvane {
namespace {

constexpr float kRefreshSeconds = 20;
constexpr int kButtonTappedAction = 1;

} // namespace

REGISTER_COMPONENT(UI_SpecialGiftBtn);

void UI_SpecialGiftBtn::OnCreate() {
    m_SmallIcon = UIHelper::Get<Image>(GetNode(), "Image (1)/m_SmallIcon");
    UIHelper::AddButtonClick(GetComponent<Button>(), this, &UI_SpecialGiftBtn::OnClick);
    ExNotify::Instance().RegisterNotify({GIFT_CHANGED, SPECIAL_GIFT_DES}, &UI_SpecialGiftBtn::HandleNotification, this);
}

void UI_SpecialGiftBtn::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_SpecialGiftBtn::UpdateGiftNum(const PSpecialGift& gift) {
    pSpecialGift = &gift;
    ShowTimeLeft();
    // The text is set once by hand above, because the first repeat comes only after 20 seconds.
    CallRepeating(kRefreshSeconds, kRefreshSeconds, [this] { ShowTimeLeft(); });
    ShowFestivalSprite(m_SmallIcon, gift.small_icon);
    // UI_SpecialGiftCtrl finds the target for its flying icons by this tag.
    m_SmallIcon->GetNode().SetTag(gift.anim_tag);
    ShowBalance();
    if (!gift.btn_icon.empty())
        ShowAnimation();
}

void UI_SpecialGiftBtn::HandleNotification(const NotifyArgs& args) {
    // Festivals are told apart by the address of their row, so senders must pass the table's own
    // row; a copy would not match.
    if (args.Args.As<const PSpecialGift*>() != pSpecialGift)
        return;
    if (args.NotifyID == SPECIAL_GIFT_DES) {
        GetNode().Destroy();
        // The button is on its way out, so it must not go on to celebrate.
        return;
    }
    CelebrateCollection(m_SmallIcon);
    ShowBalance();
}

void UI_SpecialGiftBtn::OnClick() {
    EventTracking::OnTheDragonBoatFestivalEvent(kButtonTappedAction, pSpecialGift->id);
    OpenFestivalDetails(*pSpecialGift);
}

void UI_SpecialGiftBtn::ShowTimeLeft() {
    GetNode().Find<Text>("Image/m_SurplusTime")->SetText(Hall().GetSurplusTime(*pSpecialGift));
}

void UI_SpecialGiftBtn::ShowBalance() {
    GetNode().Find<Text>("Image (1)/m_GiftNum")->SetText(ToText(Hall().GetSpecialGiftNum(*pSpecialGift)));
}

void UI_SpecialGiftBtn::ShowAnimation() {
    const Ref<Node> goldGo = NewFestivalAnimation(pSpecialGift->btn_icon);
    // The animation is an extra: without it the button still works with its plain icon.
    if (!goldGo)
        return;
    Util::SetParent(goldGo, GetNode().Find("Icon"));
    goldGo->GetComponent<Skeleton>()->Play(0, 0, Skeleton::Looping);
}

} // namespace Quorvane

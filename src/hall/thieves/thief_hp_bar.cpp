/*
 * Keeps a bar above a thief's head and shows his health and thefts on it. Init must run first, as
 * it finds the widgets that the update methods write to. After that the thief pushes changes in,
 * while LateUpdate follows his position and the hall's zoom.
 */
#include "hall/thieves/thief_hp_bar.h"

#include "foundation/ui/ui_helper.h"
#include "hall/thieves/thief_ctrl.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/animation/tween.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_ThiefHpBarCtrl);

namespace {

constexpr Vec3 kThiefsHead{0, 0.8f, 0};
constexpr Vec3 kLift{0, 0.2f, 0};
constexpr float kZoomShrink = 0.6f;
constexpr Vec3 kJump{0, 40, 0};
constexpr float kJumpSeconds = 1;

} // namespace

void UI_ThiefHpBarCtrl::Init(Ref<ThiefCtrl> thief) {
    thiefCtrl = thief;
    hpSider = GetComponent<Slider>();
    stealGoldText = UIHelper::Get<Text>(&GetNode(), "StealGoldText");
    jumpGoldText = UIHelper::Get<Text>(&GetNode(), "jumpGold");
    // The hall window may open on a thief who is hurt already, or only smoke.
    upDateHP(thief->curHp, thief->maxHp);
    SetActive(thief->curHp > 0);
}

void UI_ThiefHpBarCtrl::LateUpdate() {
    if (!thiefCtrl)
        return;
    Node& bar = GetNode();
    if (const std::optional<Vec3> point = PointOverHall(bar, thiefCtrl->GetNode().ToWorld(kThiefsHead)))
        bar.SetPosition(*point + kLift);
    // A bar scaled to zero is left alone, since setting the zoom scale would make it visible
    // again.
    if (bar.LocalScale() != Vec3(0))
        bar.SetLocalScale(HallZoomScale(kZoomShrink));
}

void UI_ThiefHpBarCtrl::upDateHP(int cur, int max) {
    // Cast before dividing: 2 of 3 gives about 0.67, where whole numbers would give 0.
    hpSider->SetValue(static_cast<float>(cur) / static_cast<float>(max));
}

void UI_ThiefHpBarCtrl::upDateStealGold(int count, int TargetCount) {
    stealGoldText->SetText(fmt::format("{}/{}", count, TargetCount));
    jumpGoldText->SetText(fmt::format("金币被盗{}", count));
    const Ref<Node> jumping = &jumpGoldText->GetNode();
    // The last jump left the text 40 units up, so it is put back before it is shown again.
    jumping->SetLocalPosition(Vec3(0));
    jumping->SetActive(true);
    Tween::MoveLocal(jumping, kJump, kJumpSeconds).SetEase(Ease::OutElastic).OnComplete([jumping] {
        jumping->SetActive(false);
    });
}

} // namespace Quorvane

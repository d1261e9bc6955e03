/*
 * Shows the shop's level, progress and upgrade mark, and keeps them floating over the building.
 * The texts change only on Init and on the two notifications, while place and size follow the
 * hall's view in LateUpdate.
 */
#include "dig/shop/shop_label.h"

#include "dig/shop/shop_progress.h"
#include "foundation/notify/ex_notify.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr float kZoomShrink = 0.6f;

} // namespace

REGISTER_COMPONENT(UI_DigShopHeaderCtrl);

void UI_DigShopHeaderCtrl::OnCreate() {
    LevelNum = GetNode().Find<Text>("Level/LevelNum");
    LevelText = GetNode().Find<Text>("LevelSlider/LevelText");
    LevelSlider = GetNode().Find<Slider>("LevelSlider");
    LevelUpImg = GetNode().Find("LevelUpImg");
    ShopPivot = Node::FindInScene("ExhibitionHall/Environment/Shop");
    ExNotify::Instance().RegisterNotify({DIG_SHOP_LEVEL_UP, DIG_SHOP_EXP_CHANGED},
                                        &UI_DigShopHeaderCtrl::HandleNotification, this);
}

void UI_DigShopHeaderCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

// The shop must be open by the time this runs, as ShopProgress::Now() throws before that.
void UI_DigShopHeaderCtrl::UpdateUI() {
    const ShopProgress progress = ShopProgress::Now();
    LevelNum->SetText(std::to_string(progress.current.level));
    LevelSlider->SetValue(progress.Share());
    LevelText->SetText(progress.Caption());
    LevelUpImg->SetActive(progress.CanUpgrade());
}

void UI_DigShopHeaderCtrl::LateUpdate() {
    if (!ShopPivot)
        return;
    Node& label = GetNode();
    // Without a point over the hall, the label keeps its last position.
    if (const std::optional<Vec3> point = PointOverHall(label, ShopPivot->ToWorld(offset)))
        label.SetPosition(*point);
    // A scale of zero is left alone, so a label that was shrunk away does not reappear by itself.
    if (label.LocalScale() != Vec3(0))
        label.SetLocalScale(HallZoomScale(kZoomShrink));
}

} // namespace Quorvane

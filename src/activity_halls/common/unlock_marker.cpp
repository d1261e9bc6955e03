/*
 * Shows how far the museum's stars have come towards the number a hall needs, and hides the sign
 * once they suffice. LevelUp does the comparison, at the start and again whenever the stars
 * change, while LateUpdate keeps the sign pinned over the room.
 */
#include "activity_halls/common/unlock_marker.h"

#include "activity_halls/five_bull/wu_niu_ctrl.h"
#include "activity_halls/tiger/tiger_ctrl.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quorvane {

template <class Design>
void UnlockMarker<Design>::OnStart() {
    ExNotify::Instance().RegisterNotify(STAR_CHANGED, &UnlockMarker::HandleNotification, this);
    // The notification reports only later changes, so the present number of stars is drawn once
    // here.
    LevelUp();
}

template <class Design>
void UnlockMarker<Design>::LevelUp() {
    const int stars = Hall().GetStars();
    const int needed = ConfigInt(Design::kStarsKey);
    const bool enough = stars >= needed;
    SetActive(!enough);
    if (enough)
        return;
    const Node& sign = GetNode();
    sign.Find<Text>("JieSuo")->SetText(std::to_string(needed));
    // The cast keeps the fraction: 10 stars of 40 give 0.25, where integer division would give 0.
    // The early return above has already dealt with a requirement that is met, so the value stays
    // below 1.
    sign.Find<Slider>("Slider")->SetValue(static_cast<float>(stars) / needed);
}

template <class Design>
void UnlockMarker<Design>::LateUpdate() {
    PinOverHall(GetNode(), Design::Room::Instance().Slot2DUI->ToWorld(kUp));
}

template class UnlockMarker<FiveBullHall>;
template class UnlockMarker<TigerHall>;

REGISTER_COMPONENT(UI_ExhibitWuNiuUnlock);
REGISTER_COMPONENT(UI_ExhibitTigerUnlock);

} // namespace Quorvane

/*
 * Runs the countdown on the bus button. The save holds the end of the cool-down in wall-clock
 * seconds, and UpdateCDState converts it to unscaled game time, which Update compares each frame.
 * A started bus or a return to the game repeats the conversion.
 */
#include "hall/bus/tour_bus_button.h"

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "garden/records/garden_rows.h"
#include "garden/villa_lib_proxy.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_ExhibitTourBusCtrl);

namespace {

// Differs from 0, which UpdateCDState sets when no time is left: 0 still lets Update switch the
// widgets once, and this value then ends its work.
constexpr double kShownReady = -1;

} // namespace

void UI_ExhibitTourBusCtrl::OnCreate() {
    TimeText = UIHelper::Get<Text>(&GetNode(), "TimeText");
    TXImage = UIHelper::Get<Image>(&GetNode(), "TXImage");
    UIHelper::AddButtonClick(GetComponent<Button>(), this, &UI_ExhibitTourBusCtrl::OnTourBusBtnClick);
    // Unscaled time stands still in the background, while the cool-down runs on.
    ExNotify::Instance().RegisterNotify({START_TOUR_BUS, APPLICATION_RESUME},
                                        &UI_ExhibitTourBusCtrl::HandleNotification, this);
}

void UI_ExhibitTourBusCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_ExhibitTourBusCtrl::Init() {
    const int birdBonus = VillaLibProxy::Instance().FindBirdAttri(PVillaRuiniao::kBusCoolDown);
    const std::int64_t now = Util::NowUnixTime();
    const std::int64_t latestEnd = now + ConfigInt(Const::KEY_TOUR_BUS_CD_TIME) - birdBonus;
    // At time 1000, with a cool-down of 600 and a bonus of 60, the latest end is 1540: a saved
    // 5000 is cut to that, and 1300 stays. Taking the larger of the two leaves an end already past
    // untouched, even if the bonus exceeds the cool-down.
    if (Hall().TourBusCDEndTime > std::max(now, latestEnd)) {
        Hall().TourBusCDEndTime = latestEnd;
        MarkSaveChanged();
    }
    UpdateCDState();
}

void UI_ExhibitTourBusCtrl::UpdateCDState() {
    const std::int64_t secondsLeft = Hall().TourBusCDEndTime - Util::NowUnixTime();
    // With 90 seconds left at an elapsed time of 40, the end becomes 130.
    cdEndTime = secondsLeft > 0 ? Time::UnscaledElapsed() + static_cast<double>(secondsLeft) : 0;
}

void UI_ExhibitTourBusCtrl::Update() {
    if (cdEndTime == kShownReady)
        return;
    const double secondsLeft = cdEndTime - Time::UnscaledElapsed();
    const bool cooling = secondsLeft > 0;
    TimeText->SetActive(cooling);
    TXImage->SetActive(!cooling);
    if (cooling)
        TimeText->SetText(Util::CountdownText(secondsLeft));
    else
        cdEndTime = kShownReady;
}

void UI_ExhibitTourBusCtrl::OnTourBusBtnClick() {
    // Both 0 and kShownReady count as ready here.
    if (cdEndTime > 0)
        UIHelper::ShowTips("还需要等一会儿才可以发车");
    else
        UIManager::Instance().OpenWndBy(Wnd::TourBusAdv);
}

} // namespace Quorvane

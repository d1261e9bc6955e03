/*
 * Runs the game at double speed while the button is held and pays for it from the saved energy.
 * Init sets the maximum and credits the rest since the last hold; until then Update does nothing.
 * Update drains or refills the energy, and Release ends a hold whether the finger lifts, the game
 * pauses, the component goes or the energy runs out.
 */
#include "hall_windows/speed_up/hold_to_speed.h"

#include <algorithm>
#include <cmath>

#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "hall/wall_timers.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {
namespace {

constexpr float kBaseEnergy = 30;
constexpr float kLeastEnergy = 1;
constexpr float kHeldTimeScale = 2;

// Energy for each real second.
constexpr float pressSeed = 1;
// Refilling is twenty times slower than draining: 30 energy last 30 seconds and take 600 to come
// back.
constexpr float recoverSpeed = 0.05f;

void RunFast(bool fast) {
    Time::SetScale(fast ? kHeldTimeScale : 1);
    if (const Ref<QV_SoundManager> sound = QV_SoundManager::Instance())
        sound->SetVolume("MusicSpeed", fast ? 1 : 0);
}

} // namespace

REGISTER_COMPONENT(UI_AExhibitSpeedUpCtrl);

float UI_AExhibitSpeedUpCtrl::FullEnergy() {
    return kBaseEnergy + VipSystemProxy::Instance().VipSystemRewards(VipSystemProxy::kSpeedUpSeconds);
}

void UI_AExhibitSpeedUpCtrl::OnCreate() {
    Brighten = GetNode().Find("Brighten");
    Progress = GetNode().Find<Image>("Image/Progress");
    // A full charge can lift the energy past the maximum, where Update returns early unless the
    // button is held, so the bar is redrawn on this notification.
    ExNotify::Instance().RegisterNotify(ADV_SPEED_UP_FINISHED, &UI_AExhibitSpeedUpCtrl::HandleNotification, this);
}

void UI_AExhibitSpeedUpCtrl::OnDestroy() {
    Release();
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_AExhibitSpeedUpCtrl::Init() {
    MaxEnergy = FullEnergy();
    UExhibition& hall = Hall();
    if (hall.LastSpeedUpTime <= 0) {
        hall.SpeedUpPower = MaxEnergy;
        return;
    }
    // Only a hold moves LastSpeedUpTime, so each return to the hall regains the same stretch again.
    const auto rested = static_cast<float>(std::trunc(-SecondsUntil(hall.LastSpeedUpTime)));
    // A rest of 100 seconds gives 5 energy, but no more than fits. The lower bound of 0 keeps a
    // surplus above the maximum from being cut, and ignores a clock that was set back.
    hall.AddSpeedUpPower(std::max(0.0f, std::min(MaxEnergy - hall.SpeedUpPower, recoverSpeed * rested)));
}

void UI_AExhibitSpeedUpCtrl::OnPointerDown(const PointerEvent& /*event*/) {
    Brighten->SetActive(true);
    if (Hall().SpeedUpPower < kLeastEnergy) {
        UIManager::Instance().OpenWndBy(Wnd::ExhibitSpeedUp);
        return;
    }
    longPress = true;
    RunFast(true);
}

void UI_AExhibitSpeedUpCtrl::Release() {
    // The highlight goes off before the hold is checked, since a press refused for lack of energy
    // lights it too.
    if (Brighten)
        Brighten->SetActive(false);
    // Release can be called several times for one hold, or with none. Only the first call after a
    // real hold resets the speed and stamps the time.
    if (!std::exchange(longPress, false))
        return;
    RunFast(false);
    Hall().LastSpeedUpTime = Util::NowUnixTime();
}

void UI_AExhibitSpeedUpCtrl::Update() {
    if (MaxEnergy <= 0 || (!longPress && Hall().SpeedUpPower >= MaxEnergy))
        return;
    const float regained = std::min(Time::UnscaledDelta() * recoverSpeed, MaxEnergy - Hall().SpeedUpPower);
    // Real time is used for both directions, so the doubled game speed does not drain the energy
    // twice as fast.
    Hall().AddSpeedUpPower(longPress ? -Time::UnscaledDelta() * pressSeed : regained);
    ShowEnergy();
    // The hold ends at 1 and not at 0, and the window then offers more energy.
    if (longPress && Hall().SpeedUpPower <= kLeastEnergy) {
        Release();
        UIManager::Instance().OpenWndBy(Wnd::ExhibitSpeedUp);
    }
}

void UI_AExhibitSpeedUpCtrl::ShowEnergy() {
    Progress->fillAmount = Hall().SpeedUpPower / MaxEnergy;
}

} // namespace Quorvane

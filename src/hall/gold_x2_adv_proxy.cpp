/*
 * Runs a three-state cycle for the coin buff: after 120 seconds idle an offer appears, it lapses
 * after 20 seconds, and SetGoldX2Buff starts the buff, whose end leads back to idle. The saved end
 * is in Unix time and the running one in unscaled time, so UpdateCDState derives the second from
 * the first at start and on resume.
 */
#include "hall/gold_x2_adv_proxy.h"

#include <cmath>

#include "channel/event_tracking.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/util/util.h"
#include "hall/wall_timers.h"
#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr float maxIdleTime = 120;
constexpr float maxWaitLeaveTime = 20;

} // namespace

void GoldX2AdvProxy::Ready() {
    ExNotify::Instance().RegisterNotify(APPLICATION_RESUME, &GoldX2AdvProxy::HandleNotification, this);
    duration = ConfigInt(Const::KEY_GOLD_X2_CD_TIME);
    LimitTimer(Hall().GoldX2CDEndTime, duration);
    UpdateCDState();
}

void GoldX2AdvProxy::OnClear() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void GoldX2AdvProxy::HandleNotification(const NotifyArgs& /*args*/) {
    UpdateCDState();
}

void GoldX2AdvProxy::UpdateCDState() {
    const double left = SecondsUntil(Hall().GoldX2CDEndTime);
    mState = left > 0 ? EState::CoolDown : EState::Idle;
    // Whole seconds, at most one full buff: with 90.7 seconds left it runs 90 more.
    cdEndTime = left > 0 ? Time::UnscaledElapsed() + std::min<double>(std::floor(left), duration) : -1;
}

void GoldX2AdvProxy::Update() {
    // Without a configured duration there is neither offer nor countdown.
    if (duration <= 0)
        return;
    switch (mState) {
    case EState::Idle:
        idleTime += Time::UnscaledDelta();
        if (idleTime > maxIdleTime)
            MakeOffer();
        break;
    case EState::WaitLeave:
        waitLeaveTime += Time::UnscaledDelta();
        if (waitLeaveTime > maxWaitLeaveTime) {
            mState = EState::Idle;
            waitLeaveTime = 0;
        }
        break;
    case EState::CoolDown:
        if (Time::UnscaledElapsed() > cdEndTime) {
            mState = EState::Idle;
            cdEndTime = -1;
        }
        break;
    }
}

void GoldX2AdvProxy::MakeOffer() {
    mState = EState::WaitLeave;
    // Both clocks restart here, so an offer withdrawn early leaves no time behind for the next
    // one.
    idleTime = 0;
    waitLeaveTime = 0;
    EventTracking::OnAdButtonEvent(AdPlacement::FanBei);
}

void GoldX2AdvProxy::SetGoldX2Buff() {
    // Counts from now, so a buff started during another replaces the remaining time instead of
    // adding to it.
    Hall().GoldX2CDEndTime = Util::NowUnixTime() + duration;
    MarkSaveChanged();
    mState = EState::CoolDown;
    cdEndTime = Time::UnscaledElapsed() + duration;
    SendNotification(START_GOLD_X2_BUFF);
}

float GoldX2AdvProxy::LeaveProgress() const {
    // Falls from 1 to 0: after 5 of the 20 seconds it is 0.75.
    return (maxWaitLeaveTime - waitLeaveTime) / maxWaitLeaveTime;
}

} // namespace Quorvane

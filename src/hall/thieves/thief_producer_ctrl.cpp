/*
 * Keeps at most one thief in the hall and times the arrival of the next. Update creates one when
 * the countdown has run out and two tables are worth robbing; the thief's own destruction calls
 * DeleteThief, which starts the countdown again. Notifications mark when the player leaves and
 * returns, which pauses the thief and moves the countdown on by the time away.
 */
#include "hall/thieves/thief_producer_ctrl.h"

#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/config.h"
#include "foundation/util/util.h"
#include "garden/pond/fish_pond_ctrl.h"
#include "hall/exhibition_ctrl.h"
#include "hall/thieves/thief_ctrl.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Quorvane {

REGISTER_COMPONENT(ThiefProducerCtrl);

namespace {

constexpr int kMainStreet = 0;
constexpr int kThiefAtStartPercent = 50;

} // namespace

void ThiefProducerCtrl::OnCreate() {
    ExNotify::Instance().RegisterNotify({BOOTH_INIT, BOOTH_CLOSE, TABLE_JADE_CHANGED, APPLICATION_PAUSE,
                                         APPLICATION_RESUME, VILLA_ENTER_VILLA, VILLA_EXIT_VILLA},
                                        &ThiefProducerCtrl::HandleNotification, this);
}

void ThiefProducerCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void ThiefProducerCtrl::Startup() {
    thiefAppearInterval = ConfigInt(Const::KEY_THIEF_CD_TIME);
    // With too few tables nothing is scheduled here; the countdown starts when a jade change
    // brings the number up to two.
    if (!CheckCreateThiefCon())
        return;
    // The upper bound is exclusive, so the roll is 0 to 99 and half of the values bring a thief at
    // once.
    if (Random::Range(0, 100) < kThiefAtStartPercent)
        NewThief();
    else
        RestartCountdown();
}

bool ThiefProducerCtrl::CheckCreateThiefCon() {
    return ThiefCtrl::TemptingTables(kMainStreet).size() > 1;
}

void ThiefProducerCtrl::Update() {
    // The interval is -1 until Startup has read it, which keeps thieves away before then; a
    // setting of zero turns them off.
    if (curThief || IsPlayerElsewhere() || applicationPauseTime > 0 || thiefAppearInterval <= 0)
        return;
    if (Time::Elapsed() > nextThiefAppearTime && CheckCreateThiefCon())
        NewThief();
}

void ThiefProducerCtrl::NewThief() {
    const ExhibitionCtrl& hall = ExhibitionCtrl::Instance();
    const Ref<Node> figure = BundleManager::Instance().InstantiateFrom(Const::SINGLE_UI_VISITOR_PATH, "Thief");
    Util::SetParent(figure, hall.VisitorEnv());
    // He must stand on the street before Init, which sends him walking from wherever he is.
    figure->SetPosition(hall.RandomStreetPoint(kMainStreet)->Position());
    figure->SetName(figure->Name() + "thief");
    // Stored before Init, so he can already be found here when Init sends THIEF_CREATE.
    curThief = figure->AddComponent<ThiefCtrl>();
    curThief->Init(kMainStreet);
    // Silent only when the player is at the pond and the hall's camera is off.
    if (!FishPondCtrl::Instance().isEnterFishPond || RTCamera::IsOn(RTCameraType::Exhibition))
        PostSound("Play_ThiefAppear");
}

void ThiefProducerCtrl::DeleteThief() {
    curThief = nullptr;
    RestartCountdown();
}

void ThiefProducerCtrl::RestartCountdown() {
    nextThiefAppearTime = Time::Elapsed() + thiefAppearInterval;
}

void ThiefProducerCtrl::HandleNotification(const NotifyArgs& args) {
    switch (args.NotifyID) {
    case TABLE_JADE_CHANGED:
        // Each jade change starts the full interval over, however little of it was left.
        if (CheckCreateThiefCon())
            RestartCountdown();
        return;
    case BOOTH_INIT:
    case VILLA_ENTER_VILLA:
        return BeginAbsence(sliceOpenTime);
    case BOOTH_CLOSE:
    case VILLA_EXIT_VILLA:
        return EndAbsence(sliceOpenTime);
    case APPLICATION_PAUSE:
        return BeginAbsence(applicationPauseTime);
    case APPLICATION_RESUME:
        return EndAbsence(applicationPauseTime);
    default:
        return;
    }
}

void ThiefProducerCtrl::BeginAbsence(double& since) {
    since = Time::Elapsed();
    if (curThief)
        curThief->SetPauseMove(true);
}

// Moves the arrival by the time away: due at 80, with the player gone from 50 to 70, it becomes
// due at 100. Setting the mark back to 0 is what makes the player count as present again.
void ThiefProducerCtrl::EndAbsence(double& since) {
    // A return that follows no leaving would otherwise put the next thief off by the whole session.
    if (since > 0)
        nextThiefAppearTime += Time::Elapsed() - std::exchange(since, 0);
    if (curThief)
        curThief->SetPauseMove(false);
}

} // namespace Quorvane

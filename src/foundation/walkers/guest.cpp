/*
 * Creates visitor figures and gives guests their shared habits: being counted, stopping on the way
 * and throwing coins. `Admit` and `OnDestroy` keep the headcount in step, while `Dawdle` pauses
 * the walk through `StandAbout`, and `PathFollower` does the walking itself.
 */
#include "foundation/walkers/guest.h"

#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/resources/entity_poll.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/util/util.h"
#include "hall/coins/coins.h"
#include "hall/exhibition_ctrl.h"
#include "platform/animation/tween.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr float kMaxWalkTime = 5;
constexpr int kStopsAboveRoll = 50;
constexpr float kShortestStop = 2;
constexpr float kLongestStop = 4;
constexpr float kTossSeconds = 1;

struct Headcount {
    int guests = 0;
};

} // namespace

Ref<Node> NewGuestFigure(Vec3 position, EntityPoll* pool) {
    const int model = Random::Range(1, kVisitorModels + 1);
    const std::string name = fmt::format("Visitor_{}", model);
    const std::string bundle = fmt::format("{}/{}.ab", Const::SINGLE_UI_VISITOR_PATH, name);
    const Ref<Node> figure =
        pool ? pool->Get(model, bundle, name) : BundleManager::Instance().InstantiateGameObject(bundle, name);
    Util::SetParent(figure, ExhibitionCtrl::Instance().VisitorEnv());
    // Must follow `SetParent`, which moves the figure to the parent's origin.
    figure->SetPosition(position);
    return figure;
}

int Guest::TotalVisit() {
    return Service<Headcount>().guests;
}

void Guest::Admit(float walkingSpeed) {
    speed = walkingSpeed;
    // Only the first call counts the guest; a later one just changes the pace.
    if (!std::exchange(admitted_, true))
        ++Service<Headcount>().guests;
}

// Guests that were never admitted are not subtracted. A subclass that overrides this must call it
// too, or the headcount stays too high.
void Guest::OnDestroy() {
    if (admitted_)
        --Service<Headcount>().guests;
}

void Guest::Dawdle() {
    if (paused || IsNearlyThere())
        return;
    walkElapsed += Time::Delta();
    if (walkElapsed <= kMaxWalkTime)
        return;
    // Reset before the roll, so a guest that does not stop also walks another five seconds before
    // the next chance.
    ResetDawdling();
    // The roll runs from 0 to 99 and 51 to 99 stop the guest, which is 49 chances in 100.
    if (Random::Range(0, 100) > kStopsAboveRoll)
        StartRoutine(StandAbout());
}

Routine Guest::StandAbout() {
    WalkPause();
    co_await Seconds(Random::Range(kShortestStop, kLongestStop));
    WalkResume();
}

bool Guest::DropCoin(Ref<Node> anchor, int mostCoins, float reach) {
    if (anchor->ChildCount() >= mostCoins)
        return false;
    Toss(NewCoin(anchor, GetNode().Position()), reach);
    // The coin has been thrown by now. False here only means that the exhibition camera is off, so
    // no sound is played.
    if (!RTCamera::IsOn(RTCameraType::Exhibition))
        return false;
    PostSound("Play_JinBiChuXian");
    return true;
}

void Guest::Toss(Ref<Node> thing, float reach) const {
    // The floor is seen at a slant, so a throw looks half as long in depth.
    const Vec3 landing{Random::Range(-reach, reach), Random::Range(-reach, reach) / 2, 0};
    Tween::Move(thing, GetNode().ToWorld(landing), kTossSeconds).SetEase(Ease::OutBack);
}

} // namespace Quorvane

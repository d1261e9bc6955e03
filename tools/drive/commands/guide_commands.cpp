#include "drive/command.h"
#include "drive/targets.h"
#include "foundation/tables/table_data.h"
#include "guide/beginner_guide_proxy.h"
#include "guide/records/guide_progress.h"
#include "guide/records/guide_rows.h"

namespace Quorvane {
namespace {

constexpr double kGlanceSeconds = 0.1;
constexpr double kSilenceSeconds = 3;
constexpr double kLongestWaitSeconds = 60;
constexpr int kMostTriesAtAStep = 12;

constexpr Vec2 kPushUp{0, 1100};
constexpr double kPushSeconds = 0.9;
/// Over the four spots of a stone under the torch.
constexpr Vec2 kTorchStrokes[] = {{-100, 0}, {-100, 190}, {110, 190}, {110, 0}};
constexpr double kStrokeSeconds = 0.3;

/// Where each style is laid, from the middle of the face.
std::string_view PlaceOfStyle(const PBeginnerGuide& step) {
    switch (static_cast<GuideStep>(step.id)) {
    case GuideStep::C_RUYI_DRAG_COMMON_STYLE:
        return "-225 0";
    case GuideStep::C_RUYI_DRAG_COMMON_STYLE2:
        return "225 0";
    default:
        return "0 0";
    }
}

void Sweep(Driver& driver, Vec2 from) {
    driver.Press(from);
    for (const Vec2& stroke : kTorchStrokes)
        driver.MoveTo(from + stroke, kStrokeSeconds);
    driver.Release();
}

/// One touch, where the guide's window shows it.
void Obey(Driver& driver, const PBeginnerGuide& step) {
    const Vec2 finger = ScreenPointOf(Target("BeginnerGuideWnd/m_Finger"));
    switch (step.type) {
    case PBeginnerGuide::kDialogue:
        driver.Tap(TapPointOf(Target("BeginnerGuideWnd/m_BgImage")));
        break;
    case PBeginnerGuide::kTap:
        driver.Tap(TapPointOf(Target("BeginnerGuideWnd/m_Cycle")));
        break;
    case PBeginnerGuide::kDragUp:
        driver.Drag(finger, finger + kPushUp, kPushSeconds);
        break;
    case PBeginnerGuide::kDragSideways:
        if (FindTarget("PolishIngWnd"))
            RunCommand(driver, "rub");
        else
            Sweep(driver, finger);
        break;
    default:
        RunCommand(driver, fmt::format("pull-style BeginnerGuideWnd/m_Cycle {}", PlaceOfStyle(step)));
        driver.Release();
    }
}

const PBeginnerGuide* ShownStep() {
    return FindRow<PBeginnerGuide>(BeginnerGuideProxy::Instance().CurrentStep());
}

void CompleteStep(Driver& driver, const PBeginnerGuide& step) {
    for (int tries = 0; ShownStep() == &step; ++tries) {
        if (tries == kMostTriesAtAStep)
            throw DriveError(fmt::format("step {} does not complete", step.method_name));
        Obey(driver, step);
        driver.Wait(kGlanceSeconds);
    }
}

} // namespace

/// Does what the guide shows and nothing else: until the step of that id is showing, or until the guide falls silent.
DRIVE_COMMAND(FollowGuide, "follow-guide [STEP]") {
    driver.GetGame();
    const auto* goal = words.Count() > 0 ? &GetRow<PBeginnerGuide>(static_cast<int>(words.Number(0))) : nullptr;
    double silence = 0;
    while (silence < (goal ? kLongestWaitSeconds : kSilenceSeconds)) {
        const PBeginnerGuide* step = ShownStep();
        if (goal && step == goal)
            return;
        if (step)
            CompleteStep(driver, *step);
        else
            driver.Wait(kGlanceSeconds);
        silence = step || BeginnerGuideProxy::Instance().InGuide() ? 0 : silence + kGlanceSeconds;
    }
    if (goal)
        throw DriveError(fmt::format("step {} does not come", goal->method_name));
}

/// After `hall`, makes the group of that step due again.
DRIVE_COMMAND(Lesson, "lesson STEP") {
    driver.GetGame();
    ForgetGuideGroup(GetRow<PBeginnerGuide>(static_cast<int>(words.Number(0))).group);
}

} // namespace Quorvane

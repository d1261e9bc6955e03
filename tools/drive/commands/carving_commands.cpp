#include "drive/command.h"
#include "drive/targets.h"
#include "platform/scene/world.h"
#include "workshop/carving/carve_style_ctrl.h"

namespace Quorvane {
namespace {

constexpr Vec2 kFirstPull{0, 80};
constexpr double kPullSeconds = 0.15;
constexpr double kCarrySeconds = 0.3;

constexpr Vec2 kPieceMiddle{540, 1200};
constexpr Vec2 kRubbedArea{760, 720};
constexpr int kStrokesInPass = 9;
constexpr double kStrokeSeconds = 0.3;
constexpr float kLongestRubSeconds = 60;

/// The style that follows the finger; nothing when there is none.
Ref<Node> HeldStyle() {
    for (const Ref<CarveStyleCtrl>& style : World::Current().FindComponents<CarveStyleCtrl>()) {
        if (style->IsDragged())
            return &style->GetNode();
    }
    return {};
}

} // namespace

/// Pulls a style out of its entry, and holds it X and Y pixels from the middle of the cut face. `release` drops it.
DRIVE_COMMAND(PullStyle, "pull-style PATH X Y") {
    driver.GetGame();
    const Vec2 entry = TapPointOf(Target(words[0]));
    driver.Press(entry);
    driver.MoveTo(entry + kFirstPull, kPullSeconds);
    const Ref<Node> style = HeldStyle();
    if (!style)
        throw DriveError("no style came out");

    const Vec2 way = ScreenPointOf(Target("Lower_Hull-Core")) + words.Point(1) - ScreenPointOf(*style);
    driver.MoveTo(entry + kFirstPull + way / CarveStyleCtrl::Sensitivity, kCarrySeconds);
    driver.Wait(kPullSeconds);
}

/// Rubs the turning piece from side to side and from top to bottom: for so long, or until it is polished.
DRIVE_COMMAND(Rub, "rub [SECONDS]") {
    driver.GetGame();
    const int strokes = static_cast<int>(words.NumberOr(0, kLongestRubSeconds) / kStrokeSeconds);
    const auto isPolished = [] { return IsShown(FindTarget("PolishIngWnd/m_WanChengBtn")); };

    driver.Press(kPieceMiddle);
    for (int stroke = 0; stroke < strokes && !isPolished(); ++stroke) {
        const float side = stroke % 2 == 0 ? -0.5f : 0.5f;
        const float height = 0.5f - static_cast<float>(stroke % kStrokesInPass) / (kStrokesInPass - 1);
        driver.MoveTo(kPieceMiddle + Vec2(side, height) * kRubbedArea, kStrokeSeconds);
    }
    driver.Release();
    if (words.Count() == 0 && !isPolished())
        throw DriveError("the piece does not come to a polish");
}

} // namespace Quorvane

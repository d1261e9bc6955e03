/*
 * Plays a step-by-step reveal: HideSteps switches the numbered pictures off and collects them in
 * order, then the routine wakes at intervals and pops each one in.
 */
#include "foundation/windows/step_reveal.h"

#include "platform/animation/tween.h"
#include "platform/core/format.h"
#include "platform/ui/image.h"

namespace Quorvane {
namespace {

constexpr float kFadeOutSeconds = 0.2f;
constexpr float kPopSeconds = 0.1f;
constexpr float kSecondsBetweenSteps = 0.3f;
constexpr Vec3 kShakeStrength{0.3f, 0.2f, 0};
constexpr int kShakeSwings = 5;

// Numbers run from 1 to the child count, and a number with no matching child is skipped, so the
// result holds no null.
std::vector<Ref<Node>> HideSteps(const Node& steps) {
    std::vector<Ref<Node>> hidden;
    for (int number = 1; number <= steps.ChildCount(); ++number) {
        const Ref<Node> step = steps.Find(Format("Step0{0}", number));
        if (!step)
            continue;
        hidden.push_back(step);
        step->SetActive(false);
        if (step->GetComponent<Image>())
            Tween::Fade(step, 0, kFadeOutSeconds);
    }
    return hidden;
}

void Reveal(Ref<Node> step) {
    step->SetActive(true);
    if (!step->GetComponent<Image>())
        return;
    // The first step is still fading out, and that fade would outlast this one.
    Tween::KillAllOf(step);
    Tween::Fade(step, 1, kPopSeconds);
    Tween::ShakeScale(step, kShakeStrength, kPopSeconds, kShakeSwings);
}

} // namespace

Routine RevealSteps(Ref<Node> steps) {
    float ForSeconds = 0;
    for (const Ref<Node>& step : HideSteps(*steps)) {
        // The exchange hands out 0 for the first step and 0.3 afterwards, so three steps appear at
        // about 0, 0.3 and 0.6 seconds.
        co_await Seconds(std::exchange(ForSeconds, kSecondsBetweenSteps));
        Reveal(step);
    }
}

} // namespace Quorvane

/*
 * Delays a spinner by a second, so that a short wait shows none. Ready hides the root before it
 * starts the delay, and clearing the window takes the same hiding step.
 */
#include "channel/windows/ad_loading_window.h"

#include "platform/animation/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr float kSecondsBeforeSpinner = 1;
constexpr float kSecondsPerTurn = 1;
constexpr Vec3 kOneTurn{0, 0, -359};

} // namespace

REGISTER_COMPONENT(UI_AdLoadingLogic);

void UI_AdLoading::Init() {
    FindWidget(m_Loading, "Root/m_Loading");
    FindWidget(m_Text, "Root/m_Text");
    FindWidget(m_Root, "Root");
}

void UI_AdLoadingLogic::Ready() {
    HideLoading();
    StartRoutine(ShowLoading());
}

Routine UI_AdLoadingLogic::ShowLoading() {
    co_await Seconds(kSecondsBeforeSpinner);
    m_Root->SetActive(true);
    Tween::RotateBy(m_Loading->GetNode(), kOneTurn, kSecondsPerTurn).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

void UI_AdLoadingLogic::HideLoading() {
    // The routine stops first, since one still waiting would show the root again. The turning
    // loops forever and ends only when killed.
    StopAllRoutines();
    m_Root->SetActive(false);
    Tween::KillAllOf(m_Loading->GetNode());
}

} // namespace Quorvane

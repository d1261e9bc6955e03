/*
 * Shows one line of text from a notification, fades it out over 1.5 seconds and closes the window.
 */
#include "foundation/windows/tip_window.h"

#include "foundation/localization/locale_manager.h"
#include "platform/core/time.h"
#include "platform/ui/effects.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr float kFadeSeconds = 1.5f;

} // namespace

REGISTER_COMPONENT(UI_TipLogic);

void UI_Tip::Init() {
    FindWidget(m_Text, "m_Text");
}

void UI_TipLogic::Ready() {
    FindWidget(canvasGroup, "");
    canvasGroup->alpha = 1;
}

void UI_TipLogic::HandleNotification(const NotifyArgs& args) {
    if (const auto keyOrText = args.Args.As<std::string>())
        UpdateContent(LocaleManager::Instance().GetString(*keyOrText));
}

void UI_TipLogic::UpdateContent(std::string text) {
    m_Text->SetText(std::move(text));
    // The older fade has to stop first, or it would go on writing alpha and close the window under
    // the new text.
    StopAllRoutines();
    StartRoutine(Fade());
}

Routine UI_TipLogic::Fade() {
    for (float elapsed = 0; elapsed < kFadeSeconds;) {
        elapsed += Time::Delta();
        // At 0.75 seconds alpha is 0.5; the clamp covers the last frame, which may overshoot.
        canvasGroup->alpha = std::max(1 - elapsed / kFadeSeconds, 0.0f);
        co_await NextFrame();
    }
    CloseSelf();
}

} // namespace Quorvane

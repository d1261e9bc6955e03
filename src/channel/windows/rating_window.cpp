/*
 * Stores the rating a player taps, closes the window after a short delay, and opens the review
 * page for the best rating. A star and the cancel button share the same closing path, but only a
 * star stores anything.
 */
#include "channel/windows/rating_window.h"

#include "channel/windows/rating_bar.h"
#include "channel/windows/rating_tools.h"
#include "platform/host/host.h"
#include "platform/host/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Quorvane {
namespace {

constexpr int kBestRating = 5;
constexpr float kSecondsBeforeClosing = 0.8f;

} // namespace

REGISTER_COMPONENT(UI_RatingLogic);

void UI_Rating::Init() {
    FindWidget(m_Rating, "Root/m_Rating");
    FindWidget(m_CancelButton, "Root/m_CancelButton");
}

void UI_RatingLogic::Ready() {
    const Ref<UI_RatingBar> m_RatingBar = m_Rating->GetComponent<UI_RatingBar>();
    m_RatingBar->onRatingChanged.Add(this, &UI_RatingLogic::OnRatingChanged);
    m_CancelButton->clicked.Add(this, &UI_RatingLogic::OnCancelButtonClicked);
    m_RatingBar->SetEnabled(true);
    // The listener is already attached, but SetRating raises no event, so this preset is not
    // stored as the player's rating.
    m_RatingBar->SetRating(kBestRating);
}

void UI_RatingLogic::OnRatingChanged(int count) {
    RatingTools::Rating(count);
    OnCancelButtonClicked();
    if (count >= kBestRating)
        Service<Host>().OpenLink(Service<Settings>().siteUrl + "/review");
}

void UI_RatingLogic::OnCancelButtonClicked() {
    // Each tap restarts the delay: a second one after 0.5 seconds closes the window at 1.3
    // seconds.
    StopAllRoutines();
    StartRoutine(CancelWindow());
}

Routine UI_RatingLogic::CancelWindow() {
    co_await Seconds(kSecondsBeforeClosing);
    CloseSelf();
}

} // namespace Quorvane

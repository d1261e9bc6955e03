/*
 * Replaces a rewarded video with a countdown and a queue of callbacks. Loading and showing each
 * start a timed stage, and `Advance` runs it down; when it reaches zero, the stage's ending queues
 * its callbacks. `Advance` then makes at most one queued call, so the reports come out in order
 * over several frames. The settings decide how long each stage lasts and how it ends.
 */
#include "platform/publisher/placeholder_video.h"

#include "platform/core/services.h"
#include "platform/host/settings.h"

namespace Quorvane {

void PlaceholderVideo::Load(const Request& request, LoadCallbacks callbacks) {
    request_ = request;
    load_ = std::move(callbacks);
    StartTimed(Stage::Loading, Service<Settings>().publisher.videoLoadSeconds);
}

void PlaceholderVideo::Show(ShowCallbacks callbacks) {
    show_ = std::move(callbacks);
    StartTimed(Stage::Playing, Service<Settings>().publisher.videoSeconds);
    reports_.push_back(show_.shown);
    // The screen is covered at once, so that no tap slips through between the loading window and the video.
    started_.Raise(this);
}

void PlaceholderVideo::StartTimed(Stage stage, float seconds) {
    stage_ = stage;
    length_ = secondsLeft_ = seconds;
}

void PlaceholderVideo::Advance(float seconds) {
    secondsLeft_ = std::max(0.f, secondsLeft_ - seconds);
    if (secondsLeft_ == 0 && stage_ == Stage::Loading)
        FinishLoading();
    else if (secondsLeft_ == 0 && stage_ == Stage::Playing)
        FinishPlaying();

    if (reports_.empty())
        return;
    // A report may destroy this video, so it comes last.
    const Action report = std::move(reports_.front());
    // Taken off the queue before it runs, since the queue may be gone once the report returns.
    reports_.pop_front();
    report();
}

void PlaceholderVideo::FinishLoading() {
    // Zero means that the load succeeds; any other value is passed on as the failure's code.
    if (const int code = Service<Settings>().publisher.videoLoadError)
        EndWith({[failed = load_.failed, code] { failed(code, "failed by the setting video.load_error"); }});
    else
        EndWith({load_.loaded, load_.cached});
}

void PlaceholderVideo::FinishPlaying() {
    const Action reward = [verified = show_.rewardVerified, request = request_] {
        verified(true, static_cast<float>(request.rewardAmount), request.rewardName);
    };
    switch (Service<Settings>().publisher.videoEnding) {
    case VideoEnding::Complete:
        return EndWith({show_.completed, reward, show_.closed});
    case VideoEnding::Skip:
        return Skip();
    case VideoEnding::Error:
        return EndWith({show_.videoError, show_.closed});
    }
}

// Does nothing outside playback, so a skip after the end cannot queue a second `closed`.
void PlaceholderVideo::Skip() {
    if (IsPlaying())
        EndWith({show_.skipped, show_.closed});
}

void PlaceholderVideo::EndWith(std::initializer_list<Action> reports) {
    // Leaving the stage keeps the next `Advance`, which still finds zero seconds left, from ending
    // it again.
    stage_ = Stage::Idle;
    reports_.insert(reports_.end(), reports);
}

} // namespace Quorvane

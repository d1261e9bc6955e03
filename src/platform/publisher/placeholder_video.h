#pragma once

#include "platform/core/event.h"
#include "platform/publisher/publisher_sdk.h"

#include <deque>

namespace Quorvane {

/// A few seconds' wait in place of a rewarded video. Watched to its end, it reports loaded, cached, shown, completed,
/// the reward and closed, one a frame. Cut short, it reports skipped or the error, no reward, and always closed.
class PlaceholderVideo final : public RewardedVideo, public Object {
public:
    explicit PlaceholderVideo(const Event<Ref<PlaceholderVideo>>& started) : started_(started) {}

    void Load(const Request& request, LoadCallbacks callbacks) override;
    void Show(ShowCallbacks callbacks) override;

    void Advance(float seconds);

    bool IsPlaying() const { return stage_ == Stage::Playing; }
    float Length() const { return length_; }
    float SecondsLeft() const { return secondsLeft_; }

    /// The player gives up.
    void Skip();

private:
    enum class Stage { Idle, Loading, Playing };

    void StartTimed(Stage stage, float seconds);
    void FinishLoading();
    void FinishPlaying();
    void EndWith(std::initializer_list<Action> reports);

    const Event<Ref<PlaceholderVideo>>& started_;
    Request request_;
    LoadCallbacks load_;
    ShowCallbacks show_;
    std::deque<Action> reports_;
    Stage stage_ = Stage::Idle;
    float length_ = 0;
    float secondsLeft_ = 0;
};

} // namespace Quorvane

#pragma once

#include <optional>
#include <string>

#include "channel/ad_placement.h"
#include "channel/event_data.h"
#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// The game's one door to the publisher's SDK.
class PlatformSDKManager final : public SingletonForMono<PlatformSDKManager> {
public:
    void Startup() override;

    /// Initialises and logs in. A failure asks the player to retry or quit, so `onFinished` comes only after success.
    void Init(Action onFinished);

    /// Each action, which may be empty, is called at most once; `onClosed` learns whether the reward came before it.
    /// Neither is called when the video cannot be played: the player is told why instead.
    /// Features that count the video towards quests use `PlayAdAndReport`.
    void PlayAd(AdPlacement placementId, Action onReward, std::function<void(bool)> onClosed);

    void PostEvent(const std::string& label, EventData data);

    /// Nothing until the login has succeeded.
    std::optional<std::string> GetOpenID() const;
    std::optional<std::string> GetChannel() const;

    /// For an int or a string. Gives the default before initialisation, and for a value that is no number.
    template <class T>
    T GetABConfig(const std::string& key, T defaultValue) const;
};

} // namespace Quorvane

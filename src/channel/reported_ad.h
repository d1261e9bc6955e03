#pragma once

#include "channel/ad_placement.h"
#include "platform/core/event.h"

namespace Quorvane {

/// When a feature pays: as soon as the reward is reported, or when the video has closed with the reward earned.
enum class GrantOn { Reward, Close };

/// What a watched video counts towards. Those of the garden earn no VIP progress.
enum class CountsFor { QuestsAndVip, QuestsOnly };

/// Asks for a video. Only if its reward is earned: reports it to the quests, runs `grant`, and reports it to the VIP
/// system. `grant` may come after the asking window has closed, so it captures values and `Ref`s, or comes from `Bind`.
void PlayAdAndReport(AdPlacement placement, GrantOn moment, Action grant,
                     CountsFor countsFor = CountsFor::QuestsAndVip);

} // namespace Quorvane

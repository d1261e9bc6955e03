#pragma once

namespace Quorvane {

struct PSpecialGift;

/// The windows that may greet a player who comes into the hall.
namespace EntryPopUps {

/// Offers the income of an absence of two minutes or more, unless the guide is speaking.
void CheckOfflineIncome();

/// Brings the festivals' records into line with the calendar, and announces those that are running.
void CheckSpecialGift();

/// Adds or removes one festival's record.
void IsInTheTime(const PSpecialGift& gift);

/// Announces the tiger hall's running activities, once a launch, as soon as the hall has the stars for it.
void Poster();

/// The reward for allowing ad tracking, on the one platform that asks for it.
void SetUpRew();

} // namespace EntryPopUps
} // namespace Quorvane

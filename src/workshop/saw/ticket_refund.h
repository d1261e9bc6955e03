#pragma once

namespace Quorvane {

struct UStone;

/// A few times a day, a video buys back the gold ticket of a booth whose stone held nothing.
namespace TicketRefund {

bool IsOffered(const UStone& barrenStone);
int LeftToday();

/// The ticket that was paid for the booth in play.
int Amount();

/// Pays and counts a refund. False when none is left, or when the day has turned since the count was last reset.
bool Grant(int amount);

} // namespace TicketRefund
} // namespace Quorvane

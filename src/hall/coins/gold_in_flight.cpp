/*
 * Holds each batch of collected gold until its timer runs out or LandAll forces it, and credits it
 * once, oldest first.
 */
#include "hall/coins/gold_in_flight.h"

#include "hall/coins/coins.h"

namespace Quorvane {

void GoldInFlight::Launch(Component& owner, Action credit) {
    // The delay is the same for each flight, so timers end in the order of launch and the front of
    // the queue is the one due.
    flights_.push_back({owner.CallLater(kCoinFlightSeconds, [this] { LandOldest(); }), std::move(credit)});
}

void GoldInFlight::LandAll() {
    while (!flights_.empty())
        LandOldest();
}

void GoldInFlight::LandOldest() {
    Flight flight = std::move(flights_.front());
    flights_.pop_front();
    // When LandAll comes before the timer, the timer must not fire later and land a flight that is
    // not due.
    flight.timer.Stop();
    flight.credit();
}

} // namespace Quorvane

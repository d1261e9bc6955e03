#pragma once

#include <deque>

#include "platform/scene/component.h"

namespace Quorvane {

/// Gold that has left the floor and is credited when it reaches the header.
class GoldInFlight {
public:
    void Launch(Component& owner, Action credit);

    /// Credits all of it now. The save that follows a pause would hold it neither on the floor nor in the purse.
    void LandAll();

private:
    struct Flight {
        RoutineHandle timer;
        Action credit;
    };

    void LandOldest();

    std::deque<Flight> flights_;
};

} // namespace Quorvane

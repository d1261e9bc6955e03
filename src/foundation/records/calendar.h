#pragma once

#include <string_view>

#include "platform/core/date_time.h"

namespace Quorvane {

/// Year x 1000 + day of the year: the key of what happens once a day. Later days have greater codes.
int DayCode(DateTime moment);

/// The dates between which a festival or activity runs, both included.
struct Period {
    DateTime start;
    DateTime end;

    /// Reads a row's "start/end". Throws when the cell is anything else.
    static Period Parse(std::string_view cell);

    bool Contains(DateTime moment) const { return start <= moment && moment <= end; }
};

} // namespace Quorvane

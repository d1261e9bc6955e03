#pragma once

#include "platform/core/date_time.h"

/// The back end's time stamps: true Unix seconds, whatever the time zone's offset is now or was in 1970.
namespace Quorvane::TimeHelper {

inline std::int64_t ConvertDateTimeToLong(DateTime time) {
    return time.UnixSeconds();
}

inline DateTime ConvertLongToDateTime(std::int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds);
}

} // namespace Quorvane::TimeHelper

/*
 * Turns dates into day codes and table cells into periods.
 */
#include "foundation/records/calendar.h"

#include "platform/core/text.h"

namespace Quorvane {

int DayCode(DateTime moment) {
    // 31 December 2023 gives 2023365 and 1 January 2024 gives 2024001, so the order holds across
    // years.
    return moment.Year() * 1000 + moment.DayOfYear();
}

Period Period::Parse(std::string_view cell) {
    const std::vector<std::string> dates = Split(cell, '/');
    if (dates.size() != 2)
        throw ParseError(cell, "two dates separated by a slash");
    return {DateTime::Parse(dates[0]), DateTime::Parse(dates[1])};
}

} // namespace Quorvane

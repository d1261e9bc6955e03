/*
 * Builds an analytics event's text from values that are stored as JSON already, so joining them
 * needs no more escaping.
 */
#include "channel/event_data.h"

#include "platform/core/json.h"
#include "platform/core/text.h"

namespace Quorvane {

EventValue::EventValue(std::string_view text) : json_(JsonQuoted(text)) {}

// Members a = 1 and b = "x" give {"a":1,"b":"x"}; no members give {}.
std::string EventJson(const EventData& data) {
    std::vector<std::string> members;
    for (const auto& [key, value] : data)
        members.push_back(JsonQuoted(key) + ':' + value.Json());
    return '{' + Join(members, ",") + '}';
}

} // namespace Quorvane

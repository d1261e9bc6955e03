#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/ordered_map.h"

namespace Quorvane {

/// One value of an analytics event: a whole number, a text, or null for a text that is missing.
class EventValue {
public:
    EventValue() = default;
    EventValue(std::int64_t number) : json_(std::to_string(number)) {}
    EventValue(int number) : json_(std::to_string(number)) {}
    EventValue(std::string_view text);
    EventValue(const char* text) : EventValue(std::string_view(text)) {}
    EventValue(const std::string& text) : EventValue(std::string_view(text)) {}
    EventValue(const std::optional<std::string>& text) : EventValue(text ? EventValue(*text) : EventValue()) {}

    const std::string& Json() const { return json_; }

private:
    std::string json_ = "null";
};

using EventData = OrderedMap<EventValue>;

/// One compact object, with the keys in the order in which they first came.
std::string EventJson(const EventData& data);

} // namespace Quorvane

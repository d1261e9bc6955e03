#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/date_time.h"

namespace Quorvane {

/// A value to be put into a composite format.
class FormatArg {
public:
    template <std::integral Whole>
    FormatArg(Whole value) : value_(static_cast<std::int64_t>(value)) {}
    FormatArg(bool value) : value_(std::string(value ? "True" : "False")) {}
    FormatArg(float value);
    FormatArg(double value) : value_(value) {}
    FormatArg(const char* value) : value_(std::string(value)) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(DateTime value) : value_(value) {}

    /// Numbers take digit patterns ("00", "0.0", ".##") and the letters D (whole), F (fixed), N (with thousands
    /// separated) and P (percent), each with a count of digits. A half is rounded away from zero.
    /// Dates take the patterns of `DateTime::ToString`.
    std::string ToString(std::string_view pattern = {}) const;

private:
    std::variant<std::int64_t, double, std::string, DateTime> value_;
};

/// Throws when the format is malformed or asks for a value that was not given.
std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args);

/// The composite formats of the locale and the tables: `Format("{0:00}:{1:00}", minutes, seconds)`.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {FormatArg(args)...});
}

/// One value as text: `ToText(12)`, `ToText(0.5f, "P0")`.
inline std::string ToText(const FormatArg& value, std::string_view pattern = {}) {
    return value.ToString(pattern);
}

} // namespace Quorvane

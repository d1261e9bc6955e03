#include "platform/core/enum_names.h"

#include "platform/core/text.h"

namespace Quorvane {

std::string_view TakeListedName(std::string_view& names) {
    const size_t comma = names.find(',');
    const std::string_view name = Trim(names.substr(0, comma));
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    return name;
}

std::string_view EnumNames::NameOf(int value) const {
    for (const Entry& entry : entries_) {
        if (entry.value == value)
            return entry.name;
    }
    return {};
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (EqualsIgnoringCase(entry.name, name))
            return entry.value;
    }
    return std::nullopt;
}

} // namespace Quorvane

#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

/// Names the values of an enumeration, after it and outside any class: `ENUM_NAMES(RootFlag, BACK, MIDDLE, FRONT);`
#define ENUM_NAMES(Type, ...)                                                                             \
    [[maybe_unused]] inline const ::Quorvane::EnumNames& NamesOfEnum(Type) {                              \
        using enum Type;                                                                                  \
        static const ::Quorvane::EnumNames names(#__VA_ARGS__, std::initializer_list<Type>{__VA_ARGS__}); \
        return names;                                                                                     \
    }                                                                                                     \
    static_assert(true)

namespace Quorvane {

/// Takes the first name off a list that a macro has turned into text, such as "id, name".
std::string_view TakeListedName(std::string_view& names);

/// The names of one enumeration's values.
class EnumNames {
public:
    template <class Enum>
    EnumNames(std::string_view names, std::initializer_list<Enum> values) {
        for (const Enum value : values)
            entries_.push_back({TakeListedName(names), static_cast<int>(value)});
    }

    /// Empty for a value without a name.
    std::string_view NameOf(int value) const;

    /// Letter case does not matter.
    std::optional<int> ValueOf(std::string_view name) const;

private:
    struct Entry {
        std::string_view name;
        int value;
    };

    std::vector<Entry> entries_;
};

template <class Enum>
std::string_view EnumName(Enum value) {
    return NamesOfEnum(value).NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    const std::optional<int> value = NamesOfEnum(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

} // namespace Quorvane

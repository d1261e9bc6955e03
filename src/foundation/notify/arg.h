#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/core/ref.h"

namespace Quorvane {

class Arg;

/// Several arguments by position: `ArgList{table, row}`.
using ArgList = std::vector<Arg>;

/// Several arguments by name: `ArgMap{{"tips", text}, {"callback", [] { ... }}}`.
using ArgMap = OrderedMap<Arg>;

/// One value of any kind, which comes out only as the kind that went in: an int is no float, no bool and no enum.
///
///     went in                       comes out as
///     a number, enum, text, vector  As<int>(), As<std::string>(), ...: an optional
///     a node or a component         As<Ref<Node>>(), As<Ref<ThiefCtrl>>(): false when it is of another class, or gone
///     a shared record, a row        As<std::shared_ptr<UStone>>(), As<const PBooth*>(): null for another kind
///     a callable                    As<Action>(), As<std::function<void(bool)>>(): empty for another kind
///     an ArgList or an ArgMap       arg[0], arg["key"]: an empty Arg when there is no such entry
class Arg {
public:
    Arg() = default;
    Arg(std::nullptr_t) {}
    Arg(const char* text) : value_(std::string(text)) {}
    Arg(std::string_view text) : value_(std::string(text)) {}

    template <class T>
    Arg(Ref<T> object) : value_(Ref<Object>(object)) {}

    template <class T>
        requires(!std::is_same_v<T, Arg>)
    Arg(T value) {
        static_assert(!std::is_same_v<T, double> && !std::is_same_v<T, size_t>, "send an int or a float");
        if constexpr (std::is_convertible_v<T, Object*>)
            value_ = Ref<Object>(value);
        else if constexpr (std::is_pointer_v<T>)
            value_ = static_cast<const std::remove_pointer_t<T>*>(value);
        else if constexpr (requires { &T::operator(); })
            value_ = std::function(std::move(value));
        else
            value_ = std::move(value);
    }

    bool IsEmpty() const { return !value_.has_value(); }

    template <class T>
    auto As() const {
        if constexpr (requires(T ref) { ref.template As<Object>(); }) {
            const auto* object = std::any_cast<Ref<Object>>(&value_);
            return object ? T(object->As<std::remove_pointer_t<decltype(T().Get())>>()) : T();
        } else if constexpr (std::is_convertible_v<std::nullptr_t, T> && std::is_constructible_v<bool, T>) {
            const T* value = std::any_cast<T>(&value_);
            return value ? *value : T();
        } else {
            const T* value = std::any_cast<T>(&value_);
            return value ? std::optional<T>(*value) : std::nullopt;
        }
    }

    /// Null when this is no list.
    const ArgList* List() const;

    const Arg& operator[](int index) const;
    const Arg& operator[](std::string_view key) const;

private:
    std::any value_;
};

} // namespace Quorvane

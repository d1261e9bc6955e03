/*
 * Reads the entries of a list or map held in an Arg, yielding one shared empty Arg when there is
 * none.
 */
#include "foundation/notify/arg.h"

namespace Quorvane {
namespace {

const Arg kNothing;

} // namespace

const ArgList* Arg::List() const {
    return std::any_cast<ArgList>(&value_);
}

const Arg& Arg::operator[](int index) const {
    const ArgList* list = List();
    // A negative index turns into a huge size_t and so fails the bounds check.
    return list && static_cast<size_t>(index) < list->size() ? (*list)[index] : kNothing;
}

const Arg& Arg::operator[](std::string_view key) const {
    const auto* map = std::any_cast<ArgMap>(&value_);
    const Arg* value = map ? map->Find(key) : nullptr;
    return value ? *value : kNothing;
}

} // namespace Quorvane

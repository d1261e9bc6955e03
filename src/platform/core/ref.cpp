/*
 * Gives each object a counter and notes its value; the object's end steps the counter, which turns
 * the handles that hold the old value false. The counter then serves a later object, which starts
 * from the stepped value, so old handles do not match it.
 */
#include "platform/core/ref.h"

#include <fmt/core.h>

#include <deque>
#include <vector>

#include "platform/core/type_name.h"

namespace Quorvane {
namespace {

/// The counters that lifelines watch. They are reused but never freed, so a stale handle can always be tested.
struct Counters {
    // A deque, since growing at its end leaves the counters already handed out at their addresses.
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> unused;

    static Counters& OfThisThread() {
        thread_local Counters counters;
        return counters;
    }
};

std::string DescribeDeadReference(const std::type_info& pointerType, bool wasEverSet) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    return fmt::format("followed a reference to {} {}", wasEverSet ? "a destroyed" : "a missing", name);
}

} // namespace

Object::Object() {
    Counters& counters = Counters::OfThisThread();
    if (counters.unused.empty())
        counters.unused.push_back(&counters.all.emplace_back());
    lifeline_ = {counters.unused.back(), *counters.unused.back()};
    counters.unused.pop_back();
}

Object::~Object() {
    MarkGone();
}

void Object::MarkGone() {
    // The destructor comes here again after an early call; without this check the counter would be
    // listed as unused twice and shared by two objects.
    if (!IsAlive())
        return;
    ++*lifeline_.counter;
    Counters::OfThisThread().unused.push_back(lifeline_.counter);
}

DeadReference::DeadReference(const std::type_info& pointerType, bool wasEverSet)
    : std::logic_error(DescribeDeadReference(pointerType, wasEverSet)) {}

} // namespace Quorvane

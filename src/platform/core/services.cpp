/*
 * Keeps a pointer for each type in a numbered slot and owns the services in the order they came.
 * The destructor gives up the thread's current place only after the last service is released, so
 * one that is being destroyed can still find older ones.
 */
#include "platform/core/services.h"

#include <atomic>
#include <stdexcept>

#include "platform/core/type_name.h"

namespace Quorvane {

Services::Services() {
    if (current_)
        throw std::logic_error("only one world can run at a time");
    current_ = this;
}

Services::~Services() {
    // Newest first, so that a service outlives those that were made with its help.
    while (!owned_.empty()) {
        const Owned last = std::move(owned_.back());
        owned_.pop_back();
        // Emptied before `last` lets go of the service, so a lookup from the service's own
        // destructor finds null.
        if (slots_[last.slot] == last.service.get())
            slots_[last.slot] = nullptr;
    }
    current_ = nullptr;
}

size_t Services::NextSlot() {
    static std::atomic<size_t> count = 0;
    return count++;
}

void Services::ThrowNoWorld() {
    throw std::logic_error("no world is running");
}

void Services::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("the host provides no " + TypeName(type));
}

void Services::Store(size_t slot, std::shared_ptr<void> service) {
    if (slot >= slots_.size())
        slots_.resize(slot + 1);
    slots_[slot] = service.get();
    // A replaced service stays owned until the end, so references to it hold.
    owned_.push_back({slot, std::move(service)});
}

} // namespace Quorvane

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/ref.h"

namespace Quorvane {

/// What a button, a routine or a request calls when it is done.
using Action = std::function<void()>;

/// Calls a copy of `callback`, when there is one: the call may replace or destroy the original.
template <class Signature, class... Args>
void CallIfSet(const std::function<Signature>& callback, Args&&... args) {
    if (const auto copy = callback)
        copy(std::forward<Args>(args)...);
}

/// A method as a callable that does nothing once its object has gone: `Bind(this, &Shop::OnBuy)`.
template <class T, class Base, class... Args>
auto Bind(T* object, void (Base::*method)(Args...)) {
    return [target = Ref<T>(object), method](Args... args) {
        if (target)
            (target.Get()->*method)(std::forward<Args>(args)...);
    };
}

/// A list of listeners. They may add or remove listeners, or destroy the event, while it is raised:
/// one added meanwhile waits for the next raising, and one removed meanwhile is not called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) { listeners_.push_back(std::make_shared<Listener>(Listener{std::move(handler)})); }

    /// Listens until `Remove(owner)`, or until the owner has gone.
    void Add(Object* owner, Handler handler) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->IsListening(); });
        listeners_.push_back(std::make_shared<Listener>(Listener{std::move(handler), owner, true}));
    }

    template <class T, class Base>
    void Add(T* owner, void (Base::*method)(Args...)) {
        Add(owner, Handler(Bind(owner, method)));
    }

    void Remove(const Object* owner) {
        std::erase_if(listeners_, [owner](const auto& listener) {
            listener->removed = listener->hasOwner && listener->owner.Get() == owner;
            return listener->removed;
        });
    }

    void Clear() {
        for (const auto& listener : listeners_)
            listener->removed = true;
        listeners_.clear();
    }

    bool IsEmpty() const { return listeners_.empty(); }

    /// Each listener is an error boundary.
    void Raise(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) {
            if (listener->IsListening())
                Guarded("event listener", [&] { listener->handler(args...); });
        }
    }

private:
    struct Listener {
        Handler handler;
        Ref<Object> owner;
        bool hasOwner = false;
        bool removed = false;

        bool IsListening() const { return !removed && (!hasOwner || owner); }
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

} // namespace Quorvane

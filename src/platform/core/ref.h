#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Quorvane {

/// Tells whether an object is still there. It watches a counter that outlives the object and steps when it goes.
struct Lifeline {
    std::uint64_t* counter = nullptr;
    std::uint64_t valueWhileAlive = 0;

    bool IsAlive() const { return counter && *counter == valueWhileAlive; }
};

/// Anything that a `Ref` can point at.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return lifeline_.IsAlive(); }
    const Lifeline& GetLifeline() const { return lifeline_; }

protected:
    /// Makes every `Ref` to this object false, ahead of its memory being freed.
    void MarkGone();

private:
    Lifeline lifeline_;
};

/// Thrown when an empty `Ref`, or one whose target has gone, is followed.
class DeadReference : public std::logic_error {
public:
    DeadReference(const std::type_info& pointerType, bool wasEverSet);
};

/// A weak handle: false once its target is gone. As cheap to copy as a pointer, and `T` may be incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : target_(target), lifeline_(target ? target->GetLifeline() : Lifeline{}) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target_(other.Get()), lifeline_(other.lifeline_) {}

    explicit operator bool() const { return lifeline_.IsAlive(); }

    /// The target, or null.
    T* Get() const { return lifeline_.IsAlive() ? target_ : nullptr; }

    T* operator->() const {
        if (!lifeline_.IsAlive())
            throw DeadReference(typeid(T*), lifeline_.counter != nullptr);
        return target_;
    }

    T& operator*() const { return *operator->(); }

    /// The target as another class, or nothing when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    template <class>
    friend class Ref;

    T* target_ = nullptr;
    Lifeline lifeline_;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Quorvane

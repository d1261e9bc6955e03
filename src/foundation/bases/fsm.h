#pragma once

#include <memory>
#include <typeinfo>

namespace Quorvane {

/// One state of a machine that works for a `T`.
template <class T>
class IFSMState {
public:
    virtual ~IFSMState() = default;

    virtual void Enter(T& /*owner*/) {}

    /// One frame of the state.
    virtual void Execute(T& /*owner*/) {}
    virtual void Exit(T& /*owner*/) {}
};

/// A state machine that its owner steps once a frame. From inside `Enter` or `Execute` a state may change the state,
/// however deeply, or have the owner drop the whole machine: each call keeps its own state alive.
template <class T>
class FSM {
public:
    using State = std::shared_ptr<IFSMState<T>>;

    explicit FSM(T& owner) : owner_(owner) {}

    const State& CurrentState() const { return current_; }
    const State& PreviousState() const { return previous_; }

    void ChangeState(State newState) {
        previous_ = current_;
        if (const State leaving = current_)
            leaving->Exit(owner_);
        current_ = newState;
        if (newState)
            newState->Enter(owner_);
    }

    template <class NewState, class... Args>
    void ChangeState(Args&&... args) {
        ChangeState(std::make_shared<NewState>(std::forward<Args>(args)...));
    }

    void Update() {
        if (const State running = current_)
            running->Execute(owner_);
    }

    void RevertState() { ChangeState(previous_); }

    template <class StateClass>
    bool IsCurrentState() const {
        const IFSMState<T>* state = current_.get();
        return state && typeid(*state) == typeid(StateClass);
    }

    /// Leaves the current state as it is, without its `Exit`: an owner that stops must not set off that state's
    /// effects.
    void Clear() {}

private:
    T& owner_;
    State current_;
    State previous_;
};

} // namespace Quorvane

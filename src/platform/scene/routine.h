#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Quorvane {

class RoutineRun;

/// Something that a routine waits for. Every wait lasts at least until the next frame, but that for `EndOfFrame`, and a
/// wait for time that follows another and whose moment the frame that ended the other has passed too.
struct Wait {
    enum class Kind { GameTime, Condition, EndOfFrame };

    Kind kind = Kind::GameTime;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}

/// Game time, which the time scale speeds up.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}

inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Names a routine or delayed call that has been started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;

    /// A routine that stops itself still runs to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineRun> run_;
};

/// A coroutine that `Component::StartRoutine` runs over several frames. It can `co_await` a `Wait`, another `Routine`
/// (run in its place), a `RoutineHandle`, or a `shared_ptr` to a request with `IsDone()`.
///
/// A routine outlives the call that made it, so it takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        std::suspend_always await_transform(Routine inner);
        std::suspend_always await_transform(RoutineHandle other);

        template <class Request>
        std::suspend_always await_transform(std::shared_ptr<Request> request) {
            return await_transform(Until([request] { return request->IsDone(); }));
        }

        RoutineRun* run = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_)
            frame_.destroy();
    }

private:
    friend class RoutineRun;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

} // namespace Quorvane

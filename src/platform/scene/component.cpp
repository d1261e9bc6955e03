/*
 * Moves a component through its life by comparing its flags with its node's state: Reconcile runs
 * the callbacks that a change calls for, and Finish ends it for good. Routines and delayed calls
 * both start in Launch but are kept in separate groups, because only routines stop when the node
 * becomes inactive.
 */
#include "platform/scene/component.h"

#include "platform/core/type_name.h"
#include "platform/scene/routine_run.h"
#include "platform/scene/world.h"

namespace Quorvane {
namespace {

// The action is taken by value, so that the coroutine owns it after the caller has returned.
Routine CallOnce(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

Routine CallForEver(float firstAfter, float interval, Action action) {
    // Each wait counts from the end of the last, so the rounding up to whole frames does not add up.
    co_await Seconds(firstAfter);
    while (true) {
        Guarded("repeating call", action);
        co_await Seconds(interval);
    }
}

void StopAll(std::vector<RoutineHandle>& group) {
    for (RoutineHandle& routine : group)
        routine.Stop();
    group.clear();
}

} // namespace

std::string Component::Describe() const {
    return fmt::format("{} on \"{}\"", TypeName(typeid(*this)), node_->Path());
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node_->IsActiveInScene()) {
        Log::Warning("{} is inactive and cannot start a routine", Describe());
        return {};
    }
    return Launch(std::move(routine), routines_);
}

void Component::StopAllRoutines() {
    StopAll(routines_);
}

RoutineHandle Component::CallLater(float seconds, Action action) {
    return Launch(CallOnce(seconds, std::move(action)), calls_);
}

RoutineHandle Component::CallRepeating(float firstAfter, float interval, Action action) {
    return Launch(CallForEver(firstAfter, interval, std::move(action)), calls_);
}

void Component::CancelCalls() {
    StopAll(calls_);
}

RoutineHandle Component::Launch(Routine routine, std::vector<RoutineHandle>& group) {
    if (finished_)
        return {};
    const auto run = std::make_shared<RoutineRun>(*this, std::move(routine));
    // Drops handles that have ended, or a component that keeps making calls would collect them
    // without limit.
    std::erase_if(group, [](const RoutineHandle& other) { return !other.IsRunning(); });
    group.emplace_back(run);
    World::Current().routines_.push_back(run);
    // Comes after both lists know the run, because the routine's first stretch may itself stop the
    // group or destroy the component.
    run->Resume();
    return RoutineHandle(run);
}

void Component::DestroyComponent() {
    World::Current().doomedComponents_.emplace_back(this);
}

void Component::DestroyComponentNow() {
    if (finished_)
        return;
    Finish();
    MarkGone();
    // Comes last, as the callbacks in Finish still read the node.
    node_->Release(*this);
}

void Component::ListFields(FieldList& fields) {
    fields.Add("enabled", enabled_);
}

void Component::Reconcile() {
    if (!node_->IsActiveInScene())
        StopAllRoutines();
    if (!created_ && !finished_ && node_->IsActiveInScene()) {
        // Set before the callback, so that an OnCreate that calls SetEnabled does not run again
        // from the nested Reconcile. A disabled component is created too.
        created_ = true;
        Call(&Component::OnCreate);
    }
    // Worked out only after OnCreate, which may have changed the flags: if it disables the
    // component, OnEnable is not called.
    const bool shouldRun = enabled_ && !finished_ && node_->IsActiveInScene();
    if (shouldRun == running_)
        return;
    running_ = shouldRun;
    if (running_)
        World::Current().Schedule(*this);
    Call(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
    if (finished_)
        return;
    // Set first, which makes Reconcile call OnDisable on a running component, keeps it from
    // creating one that never was, and makes Launch refuse new routines from the last callbacks.
    finished_ = true;
    Reconcile();
    if (created_)
        Call(&Component::OnDestroy);
    StopAllRoutines();
    CancelCalls();
}

void Component::Call(void (Component::*callback)()) {
    Guarded([this] { return Describe(); }, [&] { (this->*callback)(); });
}

} // namespace Quorvane

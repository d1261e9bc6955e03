#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/fields.h"
#include "platform/scene/node.h"
#include "platform/scene/routine.h"

/// Lists the fields that templates set and that copies inherit: `COMPONENT_FIELDS(Component, speed, target_)`.
#define COMPONENT_FIELDS(Base, ...)                                 \
    void ListFields(::Quorvane::FieldList& listOfFields) override { \
        Base::ListFields(listOfFields);                             \
        listOfFields.Add(#__VA_ARGS__, __VA_ARGS__);                \
    }

/// Lets templates name a component class. Goes in its .cpp, inside the namespace.
#define REGISTER_COMPONENT(Type)                               \
    [[maybe_unused]] static const bool k##Type##IsRegistered = \
        ::Quorvane::ComponentType::Register(#Type, ::Quorvane::ComponentType::Of<Type>())

namespace Quorvane {

/// A piece of behaviour or appearance on a node. Each of its callbacks is an error boundary.
class Component : public Object {
public:
    /// A class that needs a `LayoutRect` on its node says so by hiding this with true, and the node is given one.
    static constexpr bool kNeedsLayoutRect = false;

    Node& GetNode() const { return *node_; }
    const ComponentType& Type() const { return *type_; }

    /// The class and the node's path, for messages.
    std::string Describe() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Enabled, on a node that is active in the scene.
    bool IsRunning() const { return running_; }

    /// Shows or hides the whole node.
    void SetActive(bool active) { node_->SetActive(active); }

    template <class T>
    Ref<T> GetComponent() const {
        return node_->GetComponent<T>();
    }

    /// Runs the routine to its first wait. It ends when the node is deactivated or this component is destroyed;
    /// on a node that is inactive it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls after `seconds` of game time. Unlike a routine, the call also comes while the node is inactive.
    RoutineHandle CallLater(float seconds, Action action);
    RoutineHandle CallRepeating(float firstAfter, float interval, Action action);
    void CancelCalls();

    /// Takes this component off its node at the end of the frame, or at once.
    void DestroyComponent();
    void DestroyComponentNow();

    virtual void ListFields(FieldList& fields);

    /// Hears `Node::Send`: the named events of animations and the handlers that templates give to buttons.
    virtual void OnMessage(std::string_view /*message*/) {}

protected:
    /// Once, inside the call that first has it on an active node. Template fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, in the frame of its first `Update` and before it.
    virtual void OnStart() {}
    virtual void OnDisable() {}

    /// Only for a component that was created. It and its node can still be read.
    virtual void OnDestroy() {}

    /// The game goes to the background, or returns.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class World;

    enum Step { kFixedUpdate, kUpdate, kLateUpdate, kStepCount };

    // Those that are not overridden take the component off that step's list, so they cost one call in all.
    virtual void FixedUpdate() { ignoresStep_[kFixedUpdate] = true; }
    virtual void Update() { ignoresStep_[kUpdate] = true; }
    virtual void LateUpdate() { ignoresStep_[kLateUpdate] = true; }

    /// Runs whichever callbacks bring the component into line with its own and its node's flags.
    void Reconcile();
    void Finish();
    void Call(void (Component::*callback)());
    RoutineHandle Launch(Routine routine, std::vector<RoutineHandle>& group);

    Node* node_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::vector<RoutineHandle> routines_;
    std::vector<RoutineHandle> calls_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool ignoresStep_[kStepCount] = {};
    bool listedForStep_[kStepCount] = {};
};

} // namespace Quorvane

#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/services.h"
#include "platform/core/time.h"
#include "platform/scene/component.h"

namespace Quorvane {

/// Where in a frame a `System` is stepped. In order, a frame is:
///
///     Input, Replies, every OnStart, (every FixedUpdate, Physics) for each fixed step, every Update, routines,
///     Tweens, Animation, every LateUpdate, Layout, routines that wait for the end, EndOfFrame, destruction.
enum class FramePhase { Input, Replies, Physics, Tweens, Animation, Layout, EndOfFrame };

/// A service that works once in every frame (or fixed step), from its first use on.
class System {
public:
    explicit System(FramePhase phase);
    virtual ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    virtual void Step() = 0;

    FramePhase Phase() const { return phase_; }

private:
    FramePhase phase_;
};

/// One run of the game: the scene, its services and the frame that drives them. There is one at a time.
class World {
public:
    World();

    /// Destroys every node, with the usual callbacks, and then the services.
    ~World();

    static bool Exists() { return current_ != nullptr; }
    static World& Current();

    /// Runs one frame that comes `seconds` after the last. It draws nothing.
    void Step(double seconds);

    /// Runs `action` with the replies of the next frame.
    void Post(Action action);

    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();

    /// The game asks to end. The frame is finished first.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    /// True while the world is being torn down, when nothing should be made anew.
    bool IsEnding() const { return ending_; }

    /// Puts the children of `scene` at the top of the world, all before the first of them starts. Unless it is
    /// additive, whatever does not survive scene loads is destroyed first. Raises `sceneLoaded`.
    void LoadScene(std::string name, std::unique_ptr<Node> scene, bool additive = false);
    const std::string& SceneName() const { return sceneName_; }

    /// Puts a detached tree at the top of the scene, and starts it.
    Ref<Node> Adopt(std::unique_ptr<Node> node);

    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }

    /// The first `T` on an active node.
    template <class T>
    Ref<T> FindComponent() const {
        for (const auto& root : roots_) {
            if (const Ref<T> found = root->IsActive() ? root->FindInChildren<T>() : nullptr)
                return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> FindComponents() const {
        std::vector<Ref<T>> found;
        for (const auto& root : roots_) {
            if (root->IsActive())
                root->Collect(found, Inactive::Skip);
        }
        return found;
    }

    Event<const std::string&> sceneLoaded;

private:
    friend class Component;
    friend class Node;
    friend class System;

    struct TimedNode {
        Ref<Node> node;
        double dueAt;
    };

    void Schedule(Component& component);
    void StepSystems(FramePhase phase);
    void DeliverPosted();
    void StartComponents();
    void RunFixedSteps();
    void StepComponents(Component::Step step, void (Component::*callback)());
    void ResumeRoutines(bool atEndOfFrame);
    void DestroyDoomed();
    void DestroyRoots(bool evenSurvivors);
    void Broadcast(const std::function<void(Component&)>& send);

    static inline thread_local World* current_ = nullptr;

    std::unique_ptr<Services> services_;
    std::vector<System*> systems_;
    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<Action> posted_;
    std::vector<Ref<Component>> starting_;
    std::array<std::vector<Ref<Component>>, Component::kStepCount> stepping_;
    std::vector<std::shared_ptr<RoutineRun>> routines_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<TimedNode> timedNodes_;
    std::vector<std::unique_ptr<Object>> remains_;
    std::string sceneName_;
    double fixedTimeOwed_ = 0;
    bool quitRequested_ = false;
    bool ending_ = false;
};

} // namespace Quorvane

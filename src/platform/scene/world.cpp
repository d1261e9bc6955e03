/*
 * Drives one run of the game: Step advances the clock, then takes systems, queued actions,
 * components and routines through a fixed order and leaves destruction to the end. Components
 * enter through Schedule, which lists them first for their start and afterwards for the steps they
 * take part in. The lists hold references that are tested before use, since one callback may
 * destroy what a later entry names. Scene loads and teardown share DestroyRoots, which acts at
 * once instead of waiting for the end of the frame.
 */
#include "platform/scene/world.h"

#include "platform/core/type_name.h"
#include "platform/scene/routine_run.h"

namespace Quorvane {

// The world keeps a bare pointer, and within a phase systems step in the order of their
// construction.
System::System(FramePhase phase) : phase_(phase) {
    World::Current().systems_.push_back(this);
}

System::~System() {
    // With no world there is no list to leave, and Current() would throw.
    if (World::Exists())
        std::erase(World::Current().systems_, this);
}

World::World() : services_(std::make_unique<Services>()) {
    current_ = this;
}

World::~World() {
    ending_ = true;
    // A callback may put new roots into the world while the old ones go, so this repeats until
    // none is left.
    while (!roots_.empty())
        DestroyRoots(true);
    routines_.clear();
    posted_.clear();
    remains_.clear();
    // The services go while current_ is still set, so that a system among them can leave systems_.
    services_.reset();
    current_ = nullptr;
}

// current_ is thread-local, so a thread that has built no world of its own gets the exception.
World& World::Current() {
    if (!current_)
        throw std::logic_error("no world is running");
    return *current_;
}

void World::Step(double seconds) {
    Service<Clock>().Advance(seconds);
    StepSystems(FramePhase::Input);
    DeliverPosted();
    StepSystems(FramePhase::Replies);
    StartComponents();
    RunFixedSteps();
    StepComponents(Component::kUpdate, &Component::Update);
    ResumeRoutines(false);
    StepSystems(FramePhase::Tweens);
    StepSystems(FramePhase::Animation);
    StepComponents(Component::kLateUpdate, &Component::LateUpdate);
    StepSystems(FramePhase::Layout);
    ResumeRoutines(true);
    StepSystems(FramePhase::EndOfFrame);
    DestroyDoomed();
}

// An action posted by an Input system still runs in the same frame, because delivery follows that
// phase.
void World::Post(Action action) {
    posted_.push_back(std::move(action));
}

void World::SendPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void World::SendFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnFocus(focused); });
}

void World::SendQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void World::Broadcast(const std::function<void(Component&)>& send) {
    for (const Ref<Component>& receiver : FindComponents<Component>()) {
        if (Component* component = receiver.Get())
            Guarded([&] { return component->Describe(); }, [&] { send(*component); });
    }
}

void World::LoadScene(std::string name, std::unique_ptr<Node> scene, bool additive) {
    if (!additive) {
        DestroyRoots(false);
        sceneName_ = name;
        Service<Clock>().sceneLoadedAt = Time::Elapsed();
    }
    std::vector<Ref<Component>> affected;
    // Taking the children out first lets `scene` be freed on return without them.
    for (auto& node : std::exchange(scene->children_, {})) {
        node->parent_ = nullptr;
        node->atTopOfScene_ = true;
        node->MarkWorldStale();
        node->SpreadActivity(affected);
        roots_.push_back(std::move(node));
    }
    // This waits until all the trees are in roots_, so that a component reconciled early can
    // already find the rest of the scene.
    for (const Ref<Component>& component : affected) {
        if (component)
            component->Reconcile();
    }
    sceneLoaded.Raise(name);
}

Ref<Node> World::Adopt(std::unique_ptr<Node> node) {
    const Ref<Node> adopted = *roots_.emplace_back(std::move(node));
    adopted->atTopOfScene_ = true;
    adopted->RefreshActivity();
    return adopted;
}

void World::Schedule(Component& component) {
    if (!component.started_) {
        starting_.emplace_back(component);
        return;
    }
    for (int step = 0; step < Component::kStepCount; ++step) {
        // The flag keeps a component that is scheduled again while still listed from being called
        // twice in one step.
        if (!component.ignoresStep_[step] && !std::exchange(component.listedForStep_[step], true))
            stepping_[step].emplace_back(component);
    }
}

// The lists below are walked by position, because what they call may add to them.

void World::StepSystems(FramePhase phase) {
    for (size_t i = 0; i < systems_.size(); ++i) {
        System& system = *systems_[i];
        if (system.Phase() == phase)
            Guarded([&] { return TypeName(typeid(system)); }, [&] { system.Step(); });
    }
}

void World::DeliverPosted() {
    // The queue is taken whole, so an action posted by one of these waits for the next frame.
    for (const Action& action : std::exchange(posted_, {}))
        Guarded("queued reply", action);
}

void World::StartComponents() {
    for (size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].Get();
        if (!component || !component->running_ || component->started_)
            continue;
        // Set before Schedule, which would otherwise put the component back into starting_ and not
        // into its step lists.
        component->started_ = true;
        Schedule(*component);
        component->Call(&Component::OnStart);
    }
    starting_.clear();
}

void World::RunFixedSteps() {
    Clock& clock = Service<Clock>();
    // During the fixed steps clock.delta reads as the fixed step; the frame's own value is put
    // back afterwards.
    const float frameDelta = std::exchange(clock.delta, Clock::kFixedStep);
    // The remainder carries over. If the step were 0.02, a frame of 0.05 with nothing owed would
    // run two and leave 0.01 for the next.
    for (fixedTimeOwed_ += frameDelta; fixedTimeOwed_ >= Clock::kFixedStep; fixedTimeOwed_ -= Clock::kFixedStep) {
        StepComponents(Component::kFixedUpdate, &Component::FixedUpdate);
        StepSystems(FramePhase::Physics);
    }
    clock.delta = frameDelta;
}

void World::StepComponents(Component::Step step, void (Component::*callback)()) {
    std::vector<Ref<Component>>& list = stepping_[step];
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        if (component && component->running_)
            component->Call(callback);
    }
    // Entries go only after the walk, so positions hold during it. Clearing the flag of a dropped
    // component lets Schedule list it again.
    std::erase_if(list, [step](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component)
            return true;
        component->listedForStep_[step] = component->running_ && !component->ignoresStep_[step];
        return !component->listedForStep_[step];
    });
}

void World::ResumeRoutines(bool atEndOfFrame) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineRun& run = *routines_[i];
        // Stays empty when the condition throws, and the routine is then stopped.
        std::optional<bool> isDue;
        Guarded("condition of a routine", [&] { isDue = run.IsDue(atEndOfFrame); });
        if (!isDue)
            run.Stop();
        else if (*isDue)
            run.Resume();
    }
    std::erase_if(routines_, [](const auto& run) { return run->IsOver(); });
}

void World::DestroyDoomed() {
    std::erase_if(timedNodes_, [this](const TimedNode& timed) {
        const bool isDue = !timed.node || timed.dueAt <= Time::Elapsed();
        if (isDue)
            doomedNodes_.push_back(timed.node);
        return isDue;
    });
    // Destruction may doom more, so batches are taken until both lists stay empty.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component)
                component->DestroyComponentNow();
        }
        for (const Ref<Node>& node : std::exchange(doomedNodes_, {})) {
            if (node)
                node->DestroyNow();
        }
    }
    remains_.clear();
}

void World::DestroyRoots(bool evenSurvivors) {
    std::vector<Ref<Node>> doomed;
    for (const auto& root : roots_) {
        if (evenSurvivors || !root->survivesSceneLoads_)
            doomed.emplace_back(*root);
    }
    // The managers, which survive scene loads, go last: the others take leave of them.
    std::ranges::stable_partition(doomed, [](const Ref<Node>& root) { return !root->survivesSceneLoads_; });

    // All stay readable until the last callback has run.
    for (const auto step : {&Node::WindDown, &Node::Remove}) {
        for (const Ref<Node>& root : doomed) {
            if (root)
                (root.Get()->*step)();
        }
    }
}

} // namespace Quorvane

#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace Quorvane {

class Animator;
class Collider3D;
class SwimAgent;
class SwimArea;
class FishAI;

/// A place that a task may aim at. No task fills it yet.
struct TaskInfo {
    Vec3 TargetPoistion{0};
};

/// One run of something a koi does. A task is made for one run and never reused.
class FishAITask {
public:
    enum class TaskType { None = 0, Progress = 1, Complete = 2 };

    virtual ~FishAITask() = default;

    virtual void Start(FishAI& owner);
    /// Tests for completion first, then does the frame's work, then hands the koi its next task once complete.
    virtual void update();
    /// Runs when the task is replaced, finished or not.
    virtual void Complete() = 0;
    virtual bool CheckComplete() = 0;
    bool IsComplete() const { return curType == TaskType::Complete; }

    FishAI* Owner = nullptr;
    TaskInfo Info;
    TaskType curType = TaskType::None;
};

/// Swims to a random point of the water, for ten seconds at most.
class FishMoveto final : public FishAITask {
public:
    void Start(FishAI& owner) override;
    void update() override;
    void Complete() override;
    bool CheckComplete() override;

    float idelTime = 10;
    float curIdelTime = 0;
    Vec3 TargetPoistion{0};
    float fishdDir = 0;
};

/// Stays still for a second or two.
class FishIdel final : public FishAITask {
public:
    void Start(FishAI& owner) override;
    void update() override;
    void Complete() override {}
    bool CheckComplete() override;

    float idelTime = 0;
    float curIdelTime = 0;
};

/// Swims quickly to a point beside the food that has just fallen.
class FishMovetoEat final : public FishAITask {
public:
    void Start(FishAI& owner) override;
    void update() override;
    void Complete() override;
    bool CheckComplete() override;

    float fishdDir = 0;
};

/// Eats on the spot for two seconds.
class FishEating final : public FishAITask {
public:
    void Start(FishAI& owner) override;
    void update() override;
    void Complete() override;
    bool CheckComplete() override;

    float idelTime = 2;
    float curIdelTime = 0;
};

/// A koi of the pond: swims about, idles now and then, and gathers at the food. It only shows the feeding.
class FishAI final : public Component {
public:
    void Init(int id);
    void ChangeState(std::unique_ptr<FishAITask> task);
    /// A random point of the water's triangles.
    Vec3 GetRandomPoint() const;
    /// Where this koi eats the food that fell at `food`: on its own side, at most two units off.
    Vec3 EatPointBeside(Vec3 food) const;
    /// Eases `fishdDir` towards the turn the path asks for, and sets "Direction" to it.
    void SteerTurn(float& fishdDir);

    Ref<SwimAgent> agent;
    float radius = 0;
    Ref<Animator> animator;
    Ref<Collider3D> capsule;
    std::unique_ptr<FishAITask> CurrentTask;
    std::unique_ptr<FishAITask> PreviousTask;

    COMPONENT_FIELDS(Component, radius)

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void TakeParts();
    Ref<SwimArea> Water() const;
};

} // namespace Quorvane

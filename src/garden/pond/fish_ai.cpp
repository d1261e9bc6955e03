/*
 * Drives a koi as a chain of single-run tasks. Update calls the current task, which tests for
 * completion and, once complete, passes a new task to ChangeState; that runs Complete on the old
 * task and then Start on the new one. Left alone, a koi swims to random points with idle spells
 * between; feeding puts in FishMovetoEat from outside, which leads to FishEating and back to
 * FishMoveto. The tasks share the koi's agent, animator and capsule, so what one changes, its
 * Complete or a later task has to put back.
 */
#include "garden/pond/fish_ai.h"

#include <cmath>

#include "garden/pond/fish_pond_ctrl.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/navigation/swim_agent.h"
#include "platform/navigation/swim_area.h"
#include "platform/physics/collider_3d.h"

namespace Quorvane {
namespace {

constexpr float kArrived = 0.01f;
constexpr float kTurnFollow = 0.2f;
constexpr float kTurnDecay = 0.7f;
constexpr float kEatSpeed = 2;
constexpr float kEatAcceleration = 1.5f;
constexpr float kStalled = 0.1f;
constexpr int kEatAngleMin = -30;
constexpr int kEatAngleEnd = 30;
constexpr int kEatDistanceEnd = 3;

// Agent and animator get the same value, so the swimming animation keeps pace with the movement.
void SetSpeed(FishAI& fish, float speed) {
    fish.agent->speed = speed;
    fish.animator->SetFloat("Speed", speed);
}

void SetCapsule(FishAI& fish, bool enabled) {
    if (fish.capsule)
        fish.capsule->SetEnabled(enabled);
}

} // namespace

REGISTER_COMPONENT(FishAI);

void FishAITask::Start(FishAI& owner) {
    curType = TaskType::Progress;
    Owner = &owner;
}

void FishAITask::update() {
    if (curType == TaskType::Progress && CheckComplete())
        curType = TaskType::Complete;
}

void FishMoveto::Start(FishAI& owner) {
    FishAITask::Start(owner);
    TargetPoistion = owner.GetRandomPoint();
    curIdelTime = 0;
    // Gives 0.8 to 1.7 in steps of 0.1, so the koi do not all swim alike.
    SetSpeed(owner, float(Random::Range(0, 10)) / 10 + 0.8f);
    owner.agent->SetDestination(TargetPoistion);
}

void FishMoveto::update() {
    FishAITask::update();
    curIdelTime += Time::Delta();
    Owner->SteerTurn(fishdDir);
    if (!IsComplete())
        return;
    if (Random::Range(0, 2) == 0)
        Owner->ChangeState(std::make_unique<FishIdel>());
    else
        Owner->ChangeState(std::make_unique<FishMoveto>());
}

void FishMoveto::Complete() {
    SetSpeed(*Owner, 0);
    SetCapsule(*Owner, true);
}

bool FishMoveto::CheckComplete() {
    // The time limit frees a koi that cannot reach its point.
    return std::abs(Owner->agent->RemainingDistance()) < kArrived || curIdelTime >= idelTime;
}

void FishIdel::Start(FishAI& owner) {
    FishAITask::Start(owner);
    curIdelTime = 0;
    idelTime = float(Random::Range(1, 3));
    owner.animator->SetFloat("Speed", 0);
    owner.animator->SetFloat("Direction", 0);
}

void FishIdel::update() {
    FishAITask::update();
    curIdelTime += Time::Delta();
    if (IsComplete())
        Owner->ChangeState(std::make_unique<FishMoveto>());
}

bool FishIdel::CheckComplete() {
    return curIdelTime >= idelTime;
}

void FishMovetoEat::Start(FishAI& owner) {
    FishAITask::Start(owner);
    owner.agent->acceleration = kEatAcceleration;
    SetSpeed(owner, kEatSpeed);
    owner.agent->SetDestination(owner.EatPointBeside(FishPondCtrl::Instance().EatPoistion));
    // The capsule stays off through FishEating too; it comes back when the next FishMoveto is
    // replaced.
    SetCapsule(owner, false);
}

void FishMovetoEat::update() {
    FishAITask::update();
    Owner->SteerTurn(fishdDir);
    if (IsComplete())
        Owner->ChangeState(std::make_unique<FishEating>());
}

void FishMovetoEat::Complete() {
    // FishMoveto sets no acceleration of its own, so the ordinary value has to be restored here.
    Owner->agent->acceleration = 1;
    SetSpeed(*Owner, 0);
}

bool FishMovetoEat::CheckComplete() {
    return std::abs(Owner->agent->RemainingDistance()) < kArrived || Owner->agent->speed <= kStalled;
}

void FishEating::Start(FishAI& owner) {
    FishAITask::Start(owner);
    curIdelTime = 0;
    SetSpeed(owner, 0);
    owner.animator->SetBool("IsEating", true);
}

void FishEating::update() {
    FishAITask::update();
    curIdelTime += Time::Delta();
    if (IsComplete())
        Owner->ChangeState(std::make_unique<FishMoveto>());
}

void FishEating::Complete() {
    Owner->animator->SetBool("IsEating", false);
}

bool FishEating::CheckComplete() {
    return curIdelTime >= idelTime;
}

void FishAI::Init(int /*id*/) {
    TakeParts();
    agent->SetEnabled(true);
    ChangeState(std::make_unique<FishMoveto>());
}

void FishAI::ChangeState(std::unique_ptr<FishAITask> task) {
    // The running task may be the caller: it is kept as the previous one, so it outlives its own call.
    PreviousTask = std::move(CurrentTask);
    if (PreviousTask)
        PreviousTask->Complete();
    // Start comes after the old task's Complete so that its settings win: FishMoveto::Complete
    // sets the speed to 0 and enables the capsule, then FishMovetoEat::Start sets 2 and disables
    // it.
    CurrentTask = std::move(task);
    if (CurrentTask)
        CurrentTask->Start(*this);
}

Vec3 FishAI::GetRandomPoint() const {
    const Ref<SwimArea> water = Water();
    // Without water the koi's own position is the target, so it stays where it is.
    if (!water)
        return GetNode().Position();
    const std::vector<Vec3> vertices = water->Vertices();
    const std::vector<int> indices = water->Indices();
    // Not aligned to a triangle: a run of three indices may straddle two, and still lies in the convex water.
    const int i = Random::Range(0, std::max(1, int(indices.size()) - 3));
    // Six indices give an i of 0 to 2, and three give 0; with fewer than three, at() throws.
    const Vec3 a = vertices.at(indices.at(i));
    const Vec3 b = vertices.at(indices.at(i + 1));
    const Vec3 c = vertices.at(indices.at(i + 2));
    // First a point on the edge from a to b, then a point between that and c, which cannot leave
    // the triangle.
    const Vec3 p = a + (b - a) * Random::Value();
    return p + (c - p) * Random::Value();
}

Vec3 FishAI::EatPointBeside(Vec3 food) const {
    const float angle = float(Random::Range(kEatAngleMin, kEatAngleEnd));
    Vec3 away = GetNode().Position() - food;
    // Flattened so that the eating point keeps the food's height.
    away.y = 0;
    const float length = glm::length(away);
    // A koi exactly over the food has no side of its own, and dividing by the zero length would
    // spoil the vector.
    away = length > 0 ? away / length : Vec3(0, 0, -1);
    const Vec3 turned = AngleAxis(angle, Vec3(0, 1, 0)) * away;
    // With the food at the origin, the koi at (4, 0, 0), angle 0 and distance 2, the point is (2,
    // 0, 0).
    return food + turned * float(Random::Range(0, kEatDistanceEnd));
}

void FishAI::SteerTurn(float& fishdDir) {
    const Vec3 way = agent->RemainingWay();
    if (glm::length(way) > 0) {
        // The path over the convex water is straight: its two corners are the koi and its destination.
        const float target = glm::cross(GetNode().Forward(), way).y;
        // A fifth of the gap is closed per call: from 0 towards 1 it goes 0.2, then 0.36. This
        // keeps the animation from jerking at a new destination.
        fishdDir = kTurnFollow * target + (1 - kTurnFollow) * fishdDir;
    } else {
        fishdDir *= kTurnDecay;
    }
    animator->SetFloat("Direction", fishdDir);
}

void FishAI::OnCreate() {
    TakeParts();
}

void FishAI::OnStart() {
    ChangeState(std::make_unique<FishMoveto>());
}

void FishAI::Update() {
    if (CurrentTask)
        CurrentTask->update();
}

// Inactive children are searched as well, so a part that is switched off is still found.
void FishAI::TakeParts() {
    animator = GetNode().FindInChildren<Animator>(Inactive::Include);
    agent = GetNode().FindInChildren<SwimAgent>(Inactive::Include);
    capsule = GetNode().FindInChildren<Collider3D>(Inactive::Include);
}

Ref<SwimArea> FishAI::Water() const {
    return FishPondCtrl::Instance().GetNode().FindInChildren<SwimArea>();
}

} // namespace Quorvane

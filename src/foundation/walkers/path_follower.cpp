#include "foundation/walkers/path_follower.h"

#include "hall/arrow.h"
#include "hall/exhibition_ctrl.h"
#include "hall/exhibition_proxy.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/navigation/path_seeker.h"

namespace Quorvane {
namespace {

constexpr float kNextWaypointDistance = 0.1f;
constexpr float kLeastSquaredSpeed = 0.1f;
constexpr float kBoost = 1.5f;
constexpr size_t kLastStretchWaypoints = 4;
/// The longest step of game time in which a walker goes straight on.
constexpr float kLongestWalkStep = 1.0f / 30;

} // namespace

void PathFollower::OnCreate() {
    seeker = GetComponent<PathSeeker>();
    animator = GetNode().FindInChildren<Animator>();
}

void PathFollower::OnEnable() {
    seeker->completed.Add(this, &PathFollower::OnPathComplete);
}

void PathFollower::OnDisable() {
    if (seeker)
        seeker->completed.Remove(this);
}

void PathFollower::MoveDestination(const Node& destination, Vec2 rotation) {
    direction = rotation;
    path.clear();
    currentWaypoint = 0;
    reachedEndOfPath = false;
    seeker->Request(GetNode().Position(), destination.Position());
}

void PathFollower::WalkTo(const Arrow& seat) {
    MoveDestination(seat.GetNode(), seat.Forward());
}

void PathFollower::WalkToStreet(int expand) {
    MoveDestination(*ExhibitionCtrl::Instance().RandomStreetPoint(expand), Vec2(0));
}

void PathFollower::OnPathComplete(const WalkPath& found) {
    if (found.Failed())
        return;
    path = found.waypoints;
    currentWaypoint = 0;
}

float PathFollower::GetSpeed() const {
    return ExhibitionProxy::Instance().VisitorSpeedUpPower > 0 ? speed * kBoost : speed;
}

bool PathFollower::IsNearlyThere() const {
    return !path.empty() && path.size() - currentWaypoint <= kLastStretchWaypoints;
}

void PathFollower::Hide() {
    SetActive(false);
    GetNode().Destroy();
}

void PathFollower::LateUpdate() {
    if (path.empty())
        return;
    // A long frame is walked in the short steps that walking is made for, so that the walker keeps its pace past
    // waypoints that lie closer than a frame's walk, and still slows down onto its seat.
    Time::InShortSteps(Time::Delta(), kLongestWalkStep, [this](float seconds) { return Walk(seconds); });
}

bool PathFollower::Walk(float seconds) {
    const Vec3 position = GetNode().Position();
    const float distance = glm::distance(position, path[currentWaypoint]);
    if (distance <= kNextWaypointDistance) {
        if (currentWaypoint + 1 < path.size())
            ++currentWaypoint;
        else
            reachedEndOfPath = true;
    }

    const Vec3 ahead = path[currentWaypoint] - position;
    const float wayLeft = glm::length(ahead);
    const Vec3 heading = wayLeft > 0 ? ahead / wayLeft : Vec3(0);
    const float slowDown = reachedEndOfPath ? std::sqrt(distance / kNextWaypointDistance) : 1;
    const Vec3 velocity = heading * GetSpeed() * slowDown;
    const float squaredSpeed = glm::dot(velocity, velocity);

    if (paused) {
        ShowGait(velocity, 0);
        return false;
    }
    if (squaredSpeed < kLeastSquaredSpeed) {
        ShowGait(direction, 0);
        return false;
    }
    ShowGait(velocity, squaredSpeed);
    // No step passes its waypoint, or a fast walker would hop to and fro over its seat.
    GetNode().SetPosition(position + heading * std::min(std::sqrt(squaredSpeed) * seconds, wayLeft));
    return true;
}

void PathFollower::ShowGait(Vec2 look, float squaredSpeed) {
    animator->SetFloat("LookX", look.x);
    animator->SetFloat("LookY", look.y);
    animator->SetFloat("Speed", squaredSpeed);
}

} // namespace Quorvane

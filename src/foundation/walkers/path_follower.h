#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvane {

class Animator;
class Arrow;
class PathSeeker;
struct WalkPath;

/// The legs of all that walks the hall. A walker's states choose where to go and watch `reachedEndOfPath`; this asks
/// the node's `PathSeeker` for the way, follows it, and gives the figure's animator "LookX", "LookY" and "Speed".
class PathFollower : public Component {
public:
    /// Sets off, and faces along `rotation` once there. When there is no way it stands still.
    void MoveDestination(const Node& destination, Vec2 rotation);
    void WalkTo(const Arrow& seat);
    /// To a random end of the main (0) or the extended (1) street.
    void WalkToStreet(int expand);

    /// With the hall's visitor boost, while that runs.
    float GetSpeed() const;
    virtual void SetPauseMove(bool pause) { paused = pause; }
    /// Takes the walker out of the hall for good.
    virtual void Hide();

    float speed = 0.8f; ///< Below 0.32 it never moves.
    bool paused = false;
    bool reachedEndOfPath = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Whether it is heading for one of the last few waypoints.
    bool IsNearlyThere() const;

    Ref<Animator> animator;

private:
    void LateUpdate() final;
    /// Walks on for so long, or stands. Whether it walked.
    bool Walk(float seconds);
    void OnPathComplete(const WalkPath& found);
    void ShowGait(Vec2 look, float squaredSpeed);

    Ref<PathSeeker> seeker;
    std::vector<Vec3> path; ///< Empty until the way is found.
    size_t currentWaypoint = 0;
    Vec2 direction{0};
};

} // namespace Quorvane

#include "platform/navigation/swim_agent.h"

#include "platform/scene/world.h"

namespace Quorvane {
namespace {

/// The longest step of game time in which a koi swims straight on.
constexpr float kLongestSwimStep = 1.0f / 60;

} // namespace

REGISTER_COMPONENT(SwimAgent);

Vec3 SwimAgent::InWater(Vec3 point) {
    if (!water_)
        water_ = World::Current().FindComponent<SwimArea>();
    return water_ ? water_->Nearest(point) : point;
}

void SwimAgent::Place(Vec3 point) {
    GetNode().SetPosition(InWater(point));
    destination_.reset();
    currentSpeed_ = 0;
}

void SwimAgent::SetDestination(Vec3 point) {
    destination_ = InWater(point);
}

float SwimAgent::TurnTowards(Vec3 way, float seconds) {
    const Vec3 nose = GetNode().Forward();
    const float angle = std::atan2(glm::cross(nose, way).y, glm::dot(nose, way));
    const float turn = MoveTowards(0.0f, angle, glm::radians(turnSpeed) * seconds);
    GetNode().RotateWorld(kUp, glm::degrees(turn));
    return std::abs(angle - turn);
}

float SwimAgent::SafeSpeed(float distance, float angleOff) const {
    const float toStopInTime = std::sqrt(2 * acceleration * distance);
    // Any faster, and its turning circle would carry it round the destination for ever.
    const float toTurnInTime = angleOff > 0 ? glm::radians(turnSpeed) * distance / (2 * angleOff) : toStopInTime;
    return std::min(toStopInTime, toTurnInTime);
}

void SwimAgent::Update() {
    if (!destination_)
        return;
    // A long frame is swum in short steps, so that the curve and the slowing down onto the destination are those of
    // a quick frame.
    Time::InShortSteps(Time::Delta(), kLongestSwimStep, [this](float seconds) { return Swim(seconds); });
}

bool SwimAgent::Swim(float seconds) {
    const float distance = RemainingDistance();
    const float angleOff = TurnTowards(RemainingWay(), seconds);
    currentSpeed_ = std::min(MoveTowards(currentSpeed_, speed, acceleration * seconds), SafeSpeed(distance, angleOff));
    const float step = currentSpeed_ * seconds;
    if (step >= distance) {
        Place(*destination_);
        return false;
    }
    GetNode().SetPosition(InWater(GetNode().Position() + GetNode().Forward() * step));
    return true;
}

} // namespace Quorvane

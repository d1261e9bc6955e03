/*
 * Draws an effect from the clock and a seed, storing no particle. Play, Stop and the enabling
 * hooks only set or clear the start and stop times. Draw turns these into a Frame, DrawBirths
 * finds the births that may still be alive, and DrawParticle works out one particle and adds its
 * quad to the list. Since a particle is rolled afresh at every draw, the order in which its dice
 * are thrown is part of its look: a new throw in the middle changes all that follow.
 */
#include "platform/render/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/draw_list.h"
#include "platform/scene/node.h"

namespace Quorvane {
namespace {

/// The same draws for the same seed, so that a particle is the same one in every frame.
class Dice : public RandomGenerator {
public:
    using RandomGenerator::RandomGenerator;

    float Within(Vec2 range) { return Lerp(range.x, range.y, Value()); }
    template <class T>
    const T& OneOf(const std::vector<T>& choices) {
        // The choices must not be empty, as the remainder would divide by zero; the callers check
        // that first.
        return choices[Next() % choices.size()];
    }
};

template <class T>
T OverLife(const std::vector<T>& keys, float share, const T& absent) {
    if (keys.empty())
        return absent;
    // With three keys a share of 0.6 gives place 1.2, a fifth of the way from the second key to
    // the third. The min below keeps a single key, or a place on the last one, inside the list.
    const float place = share * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

Vec2 DirectionOf(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

} // namespace

REGISTER_COMPONENT(Particles);

/// What all particles of one drawing share.
struct Particles::Frame {
    DrawList& list;
    Mat4 localToWorld;
    /// The camera's axes in the world.
    Vec3 right;
    Vec3 up;
    float scale;
    /// Seconds since the first birth, and up to which of them particles were born.
    double elapsed;
    double lastBirth;
};

void Particles::Play() {
    startTime_ = Time::Elapsed();
    stopTime_.reset();
}

void Particles::Stop() {
    // Keeps the first stop time, as a later one would let the births between the two calls appear
    // after all.
    if (!stopTime_)
        stopTime_ = Time::Elapsed();
}

bool Particles::IsPlaying() const {
    if (!startTime_ || stopTime_)
        return false;
    const bool endless = duration <= 0 && (rate > 0 || interval > 0);
    // The end allows for the longest life: a delay of 0.5, a duration of 2 and a life of 0.4 to
    // 0.8 end 3.3 seconds after Play.
    return endless || Time::Elapsed() < *startTime_ + delay + duration + life.y;
}

void Particles::OnEnable() {
    Drawable::OnEnable();
    if (autoPlay)
        Play();
}

void Particles::OnDisable() {
    Drawable::OnDisable();
    startTime_.reset();
}

void Particles::Draw(DrawList& list) {
    if (!startTime_ || sprites.empty())
        return;
    const double firstBirth = *startTime_ + delay;
    // A stop freezes the last birth while the elapsed time runs on, so that living particles still
    // age. Stopped before the delay is over, this is negative and nothing is drawn.
    double lastBirth = stopTime_.value_or(Time::Elapsed()) - firstBirth;
    if (lastBirth < 0)
        return;
    if (duration > 0)
        lastBirth = std::min<double>(lastBirth, duration);

    const Mat4 localToWorld = GetNode().LocalToWorld();
    // The transpose of a rotation is its inverse, so its first two columns are the camera's right
    // and up in the world.
    const Mat4 cameraAxes = glm::transpose(list.View());
    const Frame frame{list,
                      localToWorld,
                      Vec3(cameraAxes[0]),
                      Vec3(cameraAxes[1]),
                      glm::length(Vec3(localToWorld[0])),
                      Time::Elapsed() - firstBirth,
                      lastBirth};
    Dice seeds(Sequence());
    // This seed is taken even when there is no burst, so that the stream's seed does not depend on
    // the bursts.
    DrawBirths(frame, interval, burst, seeds.Next());
    if (rate > 0)
        DrawBirths(frame, 1 / rate, 1, seeds.Next());
}

/// Draws what still lives of `count` particles born every `period` seconds, or only once when that is 0.
void Particles::DrawBirths(const Frame& frame, double period, int count, uint64_t seed) const {
    const bool repeats = period > 0;
    // Skips births older than the longest life, so that a long-running effect does not loop over
    // its whole past. With 5 seconds elapsed, a life up to 0.8 and a period of 0.5, it starts at
    // birth 8; that one is 1 second old, and DrawParticle drops it.
    const auto first = static_cast<uint32_t>(repeats ? std::max(0.0, frame.elapsed - life.y) / period : 0);
    const auto last = static_cast<uint32_t>(repeats ? frame.lastBirth / period : 0);
    for (uint32_t birth = first; birth <= last; ++birth) {
        // Subtracted as doubles, and made a float only once it is small.
        const auto age = static_cast<float>(frame.elapsed - birth * period);
        // Each particle of a burst has its own slice of the headings, so that no burst comes out lopsided.
        for (int i = 0; i < count; ++i)
            DrawParticle(frame, seed + birth * count + i, age, Vec2(i, i + 1) / static_cast<float>(count));
    }
}

void Particles::DrawParticle(const Frame& frame, uint64_t seed, float age, Vec2 slice) const {
    Dice dice(seed);
    const float share = age / dice.Within(life);
    const Sprite* sprite = dice.OneOf(sprites).get();
    // Written as a negation so that NaN, from a life and age of 0, is turned away too.
    if (!(share >= 0 && share < 1) || !sprite)
        return;

    const Vec2 lift = DirectionOf(dice.Within(pitch));
    // The slice narrows the heading: particle 1 of 4 has 0.25 to 0.5, which is 90 to 180 degrees
    // of a full circle.
    const Vec3 way(DirectionOf(Lerp(heading.x, heading.y, dice.Within(slice))) * lift.x, lift.y);
    const Vec3 launch = way * dice.Within(speed);
    // Braces throw the three dice from left to right; parentheses would leave the order to the
    // compiler.
    const Vec3 spot{dice.Value(), dice.Value(), dice.Value()};
    const float speedLeft = std::exp(-drag * age);
    // The integral of the fading speed: with a drag of 2, one second covers about 0.43 of the
    // launch speed. Without drag it would be 0 / 0, so the age stands in. Gravity is not slowed.
    const float coasted = drag > 0 ? (1 - speedLeft) / drag : age;
    const Vec3 position =
        (spot - 0.5f) * area + way * dice.Within(radius) + launch * coasted + gravity * (age * age / 2);

    const float fullWidth = dice.Within(width) * frame.scale;
    Vec2 size = sprite->size / sprite->size.x * fullWidth * OverLife(widths, share, 1.0f);
    const float birthAngle = dice.Within(angle);
    Vec2 across = DirectionOf(birthAngle + dice.Within(spin) * age);
    if (streak > 0) {
        // The derivative of the position above; the 0 in the fourth place keeps the node's
        // translation out of it.
        const Vec3 velocity(frame.localToWorld * Vec4(launch * speedLeft + gravity * age, 0));
        const Vec2 seen(glm::dot(velocity, frame.right), glm::dot(velocity, frame.up));
        across = DirectionOf(glm::degrees(std::atan2(seen.y, seen.x)));
        size.x += glm::length(seen) * streak;
    }

    Mat4 facing(1);
    facing[0] = Vec4(frame.right * across.x + frame.up * across.y, 0);
    facing[1] = Vec4(frame.up * across.x - frame.right * across.y, 0);
    facing[3] = frame.localToWorld * Vec4(position, 1);
    // The tint is thrown last, so that having tints or none changes nothing else about a particle.
    const Color color = OverLife(colors, share, kWhite) * (tints.empty() ? kWhite : dice.OneOf(tints));
    frame.list.AddQuad(sprite->texture, facing, sprite->AroundPivot(size), sprite->Uv(), color,
                       additive ? Blend::Additive : Blend::Alpha);
}

} // namespace Quorvane

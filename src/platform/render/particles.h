#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace Quorvane {

/// Sprites that are born, fly and fade in their node's space, facing the camera. Each particle is worked out from its
/// number and its age when it is drawn, so an effect costs the game's logic nothing, not even a random number.
/// A field of two numbers is a range, from which each particle takes its own value.
///
///     <Particles sprites="FxStar" additive="true" burst="12" life="0.4 0.8" speed="2 3" colors="#FFF6C8; #F2B93B00"/>
class Particles final : public Drawable {
public:
    /// Starts from the beginning. Being enabled does that too, unless `autoPlay` is off.
    void Play();
    /// No more are born; those in flight finish their lives.
    void Stop();
    /// Whether it was started, was not stopped and has not yet ended by itself.
    bool IsPlaying() const;
    void Draw(DrawList& list) override;

    /// Each particle is one of these.
    std::vector<std::shared_ptr<Sprite>> sprites;
    bool additive = false;
    bool autoPlay = true;

    /// Seconds before the first birth.
    float delay = 0;
    /// Particles born together, at the start and again every `interval` seconds when that is set.
    int burst = 0;
    float interval = 0;
    /// Particles born one by one, each second.
    float rate = 0;
    /// Seconds for which the stream and the repeated bursts last; 0 is until it is stopped.
    float duration = 0;
    Vec2 life{1, 1};

    /// The size of the box in which they are born.
    Vec3 area{0};
    /// How far along its way a particle is born.
    Vec2 radius{0};
    /// Degrees in the XY plane: 0 is to the right and 90 is up.
    Vec2 heading{0, 360};
    /// Degrees out of that plane, towards +Z.
    Vec2 pitch{0};
    Vec2 speed{0};
    Vec3 gravity{0};
    /// How fast the launch speed dies away, per second.
    float drag = 0;

    Vec2 width{1, 1};
    /// Factors of the width and colours, spaced evenly over a particle's life.
    std::vector<float> widths;
    std::vector<Color> colors;
    /// Each particle is tinted with one of these.
    std::vector<Color> tints;
    /// Degrees at birth, and degrees a second.
    Vec2 angle{0};
    Vec2 spin{0};
    /// Above 0, the sprite's right side leads and it is longer by the way it covers in this many seconds.
    float streak = 0;

    COMPONENT_FIELDS(Drawable, sprites, additive, autoPlay, delay, burst, interval, rate, duration, life, area, radius,
                     heading, pitch, speed, gravity, drag, width, widths, colors, tints, angle, spin, streak)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Frame;

    void DrawBirths(const Frame& frame, double period, int count, uint64_t seed) const;
    void DrawParticle(const Frame& frame, uint64_t seed, float age, Vec2 slice) const;

    std::optional<double> startTime_;
    std::optional<double> stopTime_;
};

} // namespace Quorvane

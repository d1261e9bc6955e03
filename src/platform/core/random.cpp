/*
 * The state steps by a fixed amount and a mixed copy of it is the draw, so the seed alone decides
 * the sequence; the free functions forward to the generator kept by the running game's services.
 */
#include "platform/core/random.h"

#include "platform/core/services.h"

namespace Quorvane {

// The SplitMix64 sequence.
std::uint64_t RandomGenerator::Next() {
    state_ += 0x9E3779B97F4A7C15;
    std::uint64_t mixed = state_;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min)
        return min;
    // Taken in 64 bits, since the gap between the two ends can be wider than an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomGenerator::Value() {
    constexpr int kFloatBits = 24;
    // 24 bits are as many as a float holds exactly, so the largest draw is 16777215/16777216, not
    // 1.
    return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

void Random::Seed(std::uint64_t seed) {
    Service<RandomGenerator>().Seed(seed);
}

int Random::Range(int min, int max) {
    return Service<RandomGenerator>().Range(min, max);
}

float Random::Range(float min, float max) {
    return Service<RandomGenerator>().Range(min, max);
}

float Random::Value() {
    return Service<RandomGenerator>().Value();
}

} // namespace Quorvane

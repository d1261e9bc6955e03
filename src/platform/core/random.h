#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace Quorvane {

/// A small generator whose draws are the same on every machine. Neighbouring seeds give unrelated draws.
/// What is only for show, such as particles, keeps one of its own and leaves the game's alone.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

    void Seed(std::uint64_t seed) { state_ = seed; }
    std::uint64_t Next();

    /// From `min` up to but not including `max`; `min` when there is no such number.
    int Range(int min, int max);
    float Range(float min, float max);

    /// From 0 up to 1.
    float Value();

private:
    std::uint64_t state_;
};

/// The generator that the whole game shares.
namespace Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `max`; `min` when there is no such number.
int Range(int min, int max);
float Range(float min, float max);
float Value();

/// One element of a list. Throws when the list is empty.
template <class List>
auto Pick(const List& list) {
    if (std::empty(list))
        throw std::out_of_range("picked from an empty list");
    return list[Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count)
        std::swap(list[count - 1], list[Range(0, count)]);
}

} // namespace Random
} // namespace Quorvane

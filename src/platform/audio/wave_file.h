#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {

/// Every sound is mono, 16 bits, at this rate.
inline constexpr int kSampleRate = 32000;

using Samples = std::vector<int16_t>;

std::string EncodeWave(const Samples& samples);
/// Reads what EncodeWave wrote, and throws on anything else.
Samples DecodeWave(std::string_view bytes);

} // namespace Quorvane

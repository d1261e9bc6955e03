/*
 * Converts samples to and from WAV files with one fixed header. DecodeWave does not parse that
 * header: it works out the sample count from the file's size and demands the very bytes that
 * EncodeWave would write for it, so a file with further chunks is refused.
 */
#include "platform/audio/wave_file.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace Quorvane {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read and written without swapping bytes");

// The order and sizes of the fields are the file's layout, and the header is copied out as raw
// bytes.
struct WaveHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t bytesAfterThis = 0;
    char waveAndFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t linearEncoding = 1;
    uint16_t channels = 1;
    uint32_t sampleRate = kSampleRate;
    uint32_t bytesPerSecond = kSampleRate * sizeof(int16_t);
    uint16_t bytesPerFrame = sizeof(int16_t);
    uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;
};
static_assert(sizeof(WaveHeader) == 44);

std::string HeaderFor(size_t sampleCount) {
    WaveHeader header;
    header.dataBytes = static_cast<uint32_t>(sampleCount * sizeof(int16_t));
    // Leaves out the first 8 bytes: 100 samples make 200 bytes of data and 236 here.
    header.bytesAfterThis =
        header.dataBytes + static_cast<uint32_t>(sizeof header - offsetof(WaveHeader, waveAndFormat));
    return {reinterpret_cast<const char*>(&header), sizeof header};
}

} // namespace

std::string EncodeWave(const Samples& samples) {
    return HeaderFor(samples.size())
        .append(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t));
}

Samples DecodeWave(std::string_view bytes) {
    const size_t count = bytes.size() > sizeof(WaveHeader) ? (bytes.size() - sizeof(WaveHeader)) / sizeof(int16_t) : 0;
    if (count == 0 || !bytes.starts_with(HeaderFor(count)))
        throw std::runtime_error("not a whole 16-bit mono WAV file at the game's rate");
    Samples samples(count);
    // Copied bytewise, as the text need not be aligned for 16-bit reads.
    std::memcpy(samples.data(), bytes.data() + sizeof(WaveHeader), count * sizeof(int16_t));
    return samples;
}

} // namespace Quorvane

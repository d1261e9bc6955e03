/*
 * Plays constant or slowly rising samples into a mixer, renders a second at a time and compares
 * the last value with the sum of the sounds that should be heard by then. Reading the end of the
 * block lets fades finish first, while the scan of the whole block catches a sound that starts or
 * stops abruptly. State carries over from one render to the next, so the order of the calls within
 * a test matters.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

namespace Quorvane {
namespace {

/// The sounds are steady levels, so the mix tells which of them are playing.
class MixerTest : public testing::Test {
protected:
    void Play(const SoundInfo& sound, float level, float seconds = 10) {
        // Level must stay below 1, as 32768 does not fit in an int16_t. The levels used are sums
        // of powers of two, which convert without rounding and can be compared exactly.
        const auto count = static_cast<size_t>(seconds * kSampleRate);
        mixer.Play(sound, std::make_shared<Samples>(count, static_cast<int16_t>(level * 32768)), nullptr);
    }

    /// Lets a second pass, in which the level must not jump.
    float SettledLevel() {
        std::vector<float> block(kSampleRate);
        mixer.Render(block);
        const auto jumps = [](float before, float after) { return std::abs(after - before) > 0.01f; };
        EXPECT_EQ(std::ranges::adjacent_find(block, jumps), block.end());
        return block.back();
    }

    const SoundInfo hall{"hall", SoundBus::Music, true};
    const SoundInfo garden{"garden", SoundBus::Music, true};
    const SoundInfo saw{"saw", SoundBus::Effects, true};
    Mixer mixer;
};

TEST_F(MixerTest, AMusicLoopReplacesTheLastButNeverDoublesItself) {
    // The loop is 0.3 s long and the block a second, so it must repeat to be heard at the end.
    // 0.125 + 0.0625 = 0.1875 shows one hall and the saw; a second hall would give 0.3125.
    Play(hall, 0.125f, 0.3f);
    Play(saw, 0.0625f);
    Play(hall, 0.125f, 0.3f);
    EXPECT_FLOAT_EQ(SettledLevel(), 0.1875f);
    Play(garden, 0.25f);
    EXPECT_FLOAT_EQ(SettledLevel(), 0.3125f);

    mixer.Stop([](const SoundInfo&, SoundEmitter) { return true; });
    Play(garden, 0.25f);
    EXPECT_FLOAT_EQ(SettledLevel(), 0.25f) << "a loop that is fading out can be called back";
}

TEST_F(MixerTest, MutedSoundsRunOnUnheard) {
    Play(hall, 0.125f);
    Play(saw, 0.25f);
    // The cases share one mixer. The last lifts the mutes and expects 0.125 + 0.25 again, which
    // shows that both sounds ran on while unheard.
    const std::pair<Mixer::Mutes, float> cases[] = {
        {{.music = true}, 0.25f}, {{.effects = true}, 0.125f}, {{.all = true}, 0.f}, {{}, 0.375f}};
    for (const auto& [mutes, level] : cases) {
        mixer.SetMutes(mutes);
        EXPECT_FLOAT_EQ(SettledLevel(), level);
    }
}

TEST_F(MixerTest, AShowerOfOneSoundIsThinnedAndNeverClips) {
    for (int coin = 0; coin < 50; ++coin)
        Play({"coin"}, 0.125f);
    std::vector<float> block(kSampleRate);
    mixer.Render(block);
    EXPECT_LE(std::ranges::max(block), 1.f);
    // Fifty coins at 0.125 would add up to 6.25; 0.375 means that three are left.
    EXPECT_FLOAT_EQ(block.back(), 0.375f);
}

TEST_F(MixerTest, TheMusicRateHurriesOnlyMusic) {
    // The ramp rises by one step in 32 samples, so the value heard tells how far a sound has
    // played. After a second the saw stands at 1000 and the music, at twice the rate, at 2000. The
    // four seconds of ramp leave room for the doubled rate.
    const auto ramp = std::make_shared<Samples>(kSampleRate * 4);
    for (size_t index = 0; index < ramp->size(); ++index)
        (*ramp)[index] = static_cast<int16_t>(index / 32);
    mixer.SetMusicRate(2);
    mixer.Play(hall, ramp, nullptr);
    mixer.Play(saw, ramp, nullptr);
    EXPECT_NEAR(SettledLevel() * 32768, 2000 + 1000, 3);
}

} // namespace
} // namespace Quorvane

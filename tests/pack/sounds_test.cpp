/*
 * Packs a sound recipe from a one-sound bank, decodes the wave that results and measures its
 * samples. Make does this for recipes that should pack, while the last test hands the same bank to
 * TryPack and reads the messages.
 */
#include "platform/audio/wave_file.h"
#include "support/content_test.h"

namespace Quorvane {
namespace {

class Sounds : public ContentTest {
protected:
    static Sources Bank(const std::string& sound) {
        return {{"sounds/a.xml", "<Bank name='B'>\n" + sound + "</Bank>"}};
    }

    // The recipe must name its sound S, as the result is loaded under that name.
    Samples Make(const std::string& sound) {
        MustPack(Bank(sound));
        return DecodeWave(Packaged().Load<TextAsset>("Sound/S")->text);
    }
};

TEST_F(Sounds, ANoteHasItsPitchAndTheRecipesLevel) {
    const Samples samples = Make("<Sound name='S' level='0.5' room='0'><Whistle notes='C#5:20'/></Sound>");
    int cyclesInASecond = 0;
    // A step from below zero to zero or above happens once a cycle, so counting over one second
    // gives the pitch: about 554 for C#5. The first half second is left out.
    for (size_t index = kSampleRate / 2; index < kSampleRate * 3 / 2; ++index)
        cyclesInASecond += samples[index] < 0 && samples[index + 1] >= 0;
    EXPECT_NEAR(cyclesInASecond, 554, 1);
    // Half of the 16 bit peak of 32768 is 16384.
    EXPECT_NEAR(std::ranges::max(samples), 16384, 20);
    EXPECT_EQ(samples.back(), 0);
}

TEST_F(Sounds, ALoopJoinsEvenWhenANoteRingsPastItsEnd) {
    const Samples samples = Make("<Sound name='S' loop='5'><Drum notes='-:4 103' ring='2'/></Sound>");
    // A rest of 4 and one drum note fill the loop of 5, so the ring must add no length. The
    // assertion stops the test before front() and back() could touch an empty list.
    ASSERT_EQ(samples.size(), kSampleRate / 2);
    // The end must still be loud, or two silent ends would pass as a join.
    EXPECT_GT(std::abs(samples.back()), 2000);
    EXPECT_NEAR(samples.back(), samples.front(), 200);
}

TEST_F(Sounds, AMistakeIsReportedAtItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Sound name='S'><Kazoo notes='C4'/></Sound>", "Kazoo"},
        {"<Sound name='S'><Pluck notes='H4'/></Sound>", "H4"},
        {"<Sound name='S'><Pluck notes='C4 C4 | C4'/></Sound>", "bar 2"},
        {"<Sound name='S'><Pluck notes='C4' rign='1'/></Sound>", "rign"},
        {"<Sound name='S'><Pluck notes='- -'/></Sound>", "silent"},
        {"<Sound name='S' level='1'><Pluck notes='C4'/></Sound>", "level"},
        {"<Sound name='S' stops='Gone'><Pluck notes='C4'/></Sound>", "Gone"},
    };
    // ElementsAre with a single matcher also demands that one mistake gives exactly one message.
    for (const auto& [sound, why] : cases)
        EXPECT_THAT(TryPack(Bank(sound)),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("a.xml:2"), testing::HasSubstr(why))));
}

} // namespace
} // namespace Quorvane

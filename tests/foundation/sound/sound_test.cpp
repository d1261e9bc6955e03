/*
 * Exercises sound from the posted event through the shipped banks and the mixer to an output
 * device, along with button sounds, the stored switches and vibration. The fixture spawns a sound
 * manager and a vibrator and initialises the manager, so a test body can post events at once. Two
 * tests decode the shipped waves through one shared walker and measure the samples; the others
 * judge by what was posted, logged, stored or counted. The first test also reads the source tree
 * that lies beside the packaged folder.
 */
#include <cmath>
#include <functional>
#include <regex>
#include <thread>

#include "foundation/game_setting.h"
#include "foundation/sound/sound_fac.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/vibrator.h"
#include "platform/audio/audio.h"
#include "platform/core/json.h"
#include "platform/host/files.h"
#include "platform/host/preferences.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "support/host_test.h"
#include "support/log_capture.h"

namespace Quorvane {
namespace {

class Sound : public HostTest {
protected:
    Sound() {
        Spawn("<QV_SoundManager name='Sound'/>");
        Spawn("<Vibrator name='Vibrator'/>");
        QV_SoundManager::Instance()->Init();
    }

    // Asks for a vibration before each frame and returns how many the desktop recorded. Taking the
    // count also sets it back to zero, so a second call in the same test starts afresh.
    int VibrationsOver(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Vibrator::Trigger();
            Frames(1);
        }
        return std::exchange(Service<RecordingDesktop>().vibrations, 0);
    }
};

TEST_F(Sound, EveryEventThatTheCodeOrATableNamesIsInABankThatOutlastsTheBootScene) {
    // Another scene is loaded before anything is posted, so a bank that lived only as long as the
    // boot scene would be gone by now and its events would be logged as missing.
    world.LoadScene("lobby", Node::CreateDetached("lobby"));
    const LogCapture log;
    const auto source = Service<Host>().PackagedFolder().parent_path() / "source";
    // A table's stop event is made from its play event's name, so the sound must be there to stop.
    const auto postAll = [](const std::filesystem::path& folder, const std::regex& quotedEvent) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // The first part of the path below `folder` decides: src/platform/x is left out, while
            // a folder named platform further down is still read. A directory yields empty text
            // and so no match.
            const bool isGameCode =
                entry.is_regular_file() && *entry.path().lexically_relative(folder).begin() != "platform";
            const std::string code = isGameCode ? Files::Read(entry) : "";
            for (auto match = std::sregex_iterator(code.begin(), code.end(), quotedEvent);
                 match != std::sregex_iterator(); ++match)
                PostSound("Play_" + match->str(1));
        }
    };
    // The closing quote must follow a letter or digit. "Play_UI_DianJi" yields UI_DianJi, whereas
    // a prefix such as "Play_DaiJi_", which is no whole event name, is passed over.
    postAll(source / "src", std::regex(R"re("Play_(\w*[^_\W])")re"));
    postAll(source / "content/tables", std::regex(R"re("(?:Play|Stop)_(\w*[^_\W])")re"));
    // The tiger challenge's hosts: a greeting, a reaction and congratulations.
    for (const char* remark : {"DaiJi", "CaiDui", "GongXi"}) {
        for (const char* host : {"Man01", "Man02", "Woman"})
            PostSound(fmt::format("Play_{}_{}", remark, host));
    }
    // An event without a sound shows that the log does report one. As this must be the only line,
    // all the posts before it have to have found their sounds.
    PostSound("Play_Nothing");
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("Play_Nothing")));
}

/// Calls `check` with every sound of every bank that the game loads, decoded from the built pack.
void ForEachShippedSound(const std::function<void(const SoundInfo&, std::shared_ptr<const Samples>)>& check) {
    for (const char* bank :
         {"SoundBank_Main", "SoundBank_YuYin", "SoundBank_ShangDian", "SoundBank_XinShouYinDao", "SoundBank_YuanLin"}) {
        const auto list = Service<Resources>().Load<TextAsset>(fmt::format("{}/{}", kSoundFolder, bank));
        // A failed ASSERT leaves this function but not the calling test, which goes on with the
        // remaining sounds unvisited.
        ASSERT_TRUE(list) << bank;
        std::vector<SoundInfo> entries;
        FromJson(list->text, entries);
        for (const SoundInfo& sound : entries) {
            const auto wave = Service<Resources>().Load<TextAsset>(fmt::format("{}/{}", kSoundFolder, sound.name));
            ASSERT_TRUE(wave) << sound.name;
            check(sound, std::make_shared<const Samples>(DecodeWave(wave->text)));
        }
    }
}

// The size of the lowest 16-bit sample, so dividing by it brings a sample into the range from -1
// to just under 1.
constexpr float kFullScale = 32768;

// Each sound's peak and RMS are kept as properties of the test: `--gtest_output=json:FILE` lists them.
TEST_F(Sound, EverySoundOfEveryBankIsHeardThroughTheMixerAndNoneClips) {
    // -34 dB at its loudest, and -50 dB on the whole, are as good as silent beside the music.
    constexpr float kQuietest = 0.02f;
    constexpr double kQuietestRms = 0.003;
    int sounds = 0;
    ForEachShippedSound([&](const SoundInfo& sound, std::shared_ptr<const Samples> samples) {
        const auto [lowest, highest] = std::ranges::minmax(*samples);
        // The loudest sample allowed is 32766 either way: one at the end of the 16-bit range
        // counts as cut off.
        EXPECT_LT(std::max(-static_cast<float>(lowest), static_cast<float>(highest)), kFullScale - 1) << sound.name;
        // Summed as a double because one square can reach 2^30, and two of those already overflow
        // an int. For samples 3000 and -4000 the mean square is 12,500,000 and the RMS 3535.5 /
        // 32768, about 0.108.
        double squares = 0;
        for (const int16_t sample : *samples)
            squares += static_cast<double>(sample) * sample;
        const double rms = std::sqrt(squares / static_cast<double>(samples->size())) / kFullScale;
        EXPECT_GT(rms, kQuietestRms) << sound.name << " is all but silent";

        // A new mixer for each sound keeps the one before out of the buffer.
        Mixer mixer;
        mixer.Play(sound, samples, nullptr);
        std::vector<float> heard(samples->size());
        mixer.Render(heard);
        // The projection only guides the comparison; the result is the element itself, sign
        // included. From 0.2 and -0.5 comes -0.5, hence the further `abs` in the checks.
        const float peak = std::ranges::max(heard, {}, [](float level) { return std::abs(level); });
        EXPECT_GT(std::abs(peak), kQuietest) << sound.name << " is all but silent";
        EXPECT_LT(std::abs(peak), 1) << sound.name << " clips";
        RecordProperty(sound.name, fmt::format("peak {:.3f}, rms {:.4f}", std::abs(peak), rms));
        ++sounds;
    });
    // Guards against a walk that ended early or met nearly empty banks, which would otherwise pass
    // with little checked.
    EXPECT_GE(sounds, 100);
}

// The seam of each loop is kept as a property of the test, with the share of the loop's own steps that are as large.
TEST_F(Sound, EveryLoopJoinsWithoutAClickAndEveryTuneLastsHalfAMinute) {
    constexpr double kShortestTuneSeconds = 30;
    // A click is a jump that the sound itself takes less than once in a thousand steps.
    constexpr double kSeamAmongTheSteps = 0.001;
    int loops = 0;
    ForEachShippedSound([&](const SoundInfo& sound, std::shared_ptr<const Samples> samples) {
        if (!sound.loops)
            return;
        const Samples& wave = *samples;
        // The jump from the last sample back to the first. For 0, 5, 3, 4 it is 4, and of the
        // steps 5, 2 and 1 one is as large, a share of 0.333. A seam of 0 gives a share of 1.
        const int seam = std::abs(wave.front() - wave.back());
        size_t asLarge = 0;
        for (size_t index = 1; index < wave.size(); ++index)
            asLarge += std::abs(wave[index] - wave[index - 1]) >= seam;
        const double share = static_cast<double>(asLarge) / static_cast<double>(wave.size() - 1);
        EXPECT_GE(share, kSeamAmongTheSteps) << sound.name << " clicks where it starts again";
        const double seconds = static_cast<double>(wave.size()) / kSampleRate;
        if (sound.bus == SoundBus::Music)
            EXPECT_GE(seconds, kShortestTuneSeconds) << sound.name;
        RecordProperty(sound.name, fmt::format("{:.1f} s, seam {:.4f}, {:.3f} of steps as large", seconds,
                                               seam / kFullScale, share));
        ++loops;
    });
    EXPECT_GE(loops, 5);
}

TEST_F(Sound, AButtonWithItsOwnSoundPlaysItOrNothingOnceTheUtilitiesWireIt) {
    std::vector<std::string> posted;
    Service<Audio>().posted.Add([&](std::string_view event) { posted.emplace_back(event); });
    // Clears the list after the button is made and wired, so what comes back is a copy of the
    // events of this one click.
    const auto clicks = [&](const char* xml, bool wired) {
        const Ref<Button> button = Spawn(xml)->GetComponent<Button>();
        if (wired)
            UIHelper::AddButtonClick(button, [] {});
        posted.clear();
        button->Click();
        return posted;
    };
    using testing::ElementsAre;
    EXPECT_THAT(clicks("<Button name='Plain'/>", true), ElementsAre("Play_UI_DianJi"));
    // A SoundFac with nothing set silences the button rather than leaving it the default sound.
    EXPECT_THAT(clicks("<Button name='Quiet'><SoundFac/></Button>", true), ElementsAre());
    EXPECT_THAT(clicks("<Button name='Up'><SoundFac ShengJi='true'/></Button>", true), ElementsAre("Play_ShengJi"));
    EXPECT_THAT(clicks("<Button name='Unwired'><SoundFac ShengJi='true'/></Button>", false),
                ElementsAre("Play_UI_DianJi"));
}

TEST_F(Sound, MusicReachesADeviceAndAMissingDeviceIsOnlyAWarning) {
    const LogCapture log;
    setenv("SDL_AUDIODRIVER", "nonesuch", true);
    Service<Audio>().OpenDevice();
    PostSound("Play_BGM_Main");
    // Exactly one line is allowed, so posting music without a device must not add a complaint of
    // its own.
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("no sound device")));

    const auto recording = data / "recording.raw";
    // SDL's disk driver writes the output to a file instead of a device, which lets the test read
    // what was played.
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    Service<Audio>().OpenDevice();
    unsetenv("SDL_AUDIODRIVER");
    PostSound("Play_BGM_Main");
    EXPECT_TRUE(RunUntil([&] {
        // The device runs on real time, so each try waits a little before it reads the file again.
        // Zero bytes are taken for silence, and the first other byte ends the wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Files::Read(recording).find_first_not_of('\0') != std::string::npos;
    }));
}

TEST_F(Sound, TheStoredSwitchesApplyAtStartAndAVideoDoesNotUndoThem) {
    Service<Preferences>().SetInt("enable_music", -1);
    GameSetting::Init();
    PostSound("MuteAll");
    PostSound("UnMuteAll");
    // Held by reference because the later checks expect this same object to follow the switches.
    const Mixer::Mutes& mutes = Service<Audio>().Mutes();
    EXPECT_TRUE(mutes.music && !mutes.effects && !mutes.all);

    GameSetting::MusicEnabled(true);
    GameSetting::SoundEnabled(false);
    EXPECT_TRUE(!mutes.music && mutes.effects);
    EXPECT_EQ(Service<Preferences>().GetInt("enable_music"), 1);
    EXPECT_EQ(Service<Preferences>().GetInt("enable_sound"), -1);
}

TEST_F(Sound, VibrationsAreThinnedInRealTimeAndSurviveADuplicateVibrator) {
    const Ref<Node> duplicate = Spawn("<Vibrator name='Second'/>");
    // Game time now runs at double speed, which would show in the count if the thinning went by
    // it.
    Time::SetScale(2);
    EXPECT_EQ(VibrationsOver(59), 5);
    EXPECT_FALSE(duplicate);

    GameSetting::ShakeEnabled(false);
    EXPECT_EQ(VibrationsOver(59), 0);
    GameSetting::ShakeEnabled(true);
    EXPECT_GT(VibrationsOver(14), 0);
}

} // namespace
} // namespace Quorvane

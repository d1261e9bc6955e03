/*
 * Plays a rewarded video of the local publisher once for each way it can end, and checks the order
 * and the pace of its reports. Each round resets the settings, makes a new publisher, loads a
 * video and shows it once it is cached. The callbacks add their words to one list, whose growth is
 * measured frame by frame.
 */
#include "platform/publisher/local_publisher.h"

#include "platform/host/settings.h"
#include "platform/publisher/placeholder_video.h"
#include "support/world_test.h"

namespace Quorvane {
namespace {

using PlaceholderVideoTest = WorldTest;

TEST_F(PlaceholderVideoTest, ReportsComeOneAFrameInOrderAndEveryShowEndsClosed) {
    // With a load error the list stops at one entry, so it does not reach the two that lead to
    // Show.
    const struct {
        const char* setting;
        bool skipped;
        std::vector<std::string> reports;
    } cases[] = {
        {"video.ending=complete", false, {"loaded", "cached", "shown", "completed", "reward 5 jade", "closed"}},
        {"video.ending=skip", false, {"loaded", "cached", "shown", "skipped", "closed"}},
        {"video.ending=error", false, {"loaded", "cached", "shown", "error", "closed"}},
        {"video.ending=complete", true, {"loaded", "cached", "shown", "skipped", "closed"}},
        {"video.load_error=40", false, {"failed 40"}},
    };
    for (const auto& [setting, skipped, expected] : cases) {
        SCOPED_TRACE(setting);
        Service<Settings>() = {};
        Service<Settings>().Assign(setting);
        LocalPublisher publisher("device", testing::TempDir() + "analytics.txt");
        const auto video = publisher.CreateRewardedVideo();
        std::vector<std::string> heard;
        std::vector<size_t> heardByFrame;
        // The report is copied into the callback because that runs after note has returned; the
        // list is shared by reference.
        const auto note = [&heard](std::string report) { return [&heard, report] { heard.push_back(report); }; };
        video->Load({.rewardName = "jade", .rewardAmount = 5},
                    {.failed = [&](int code, const std::string&) { heard.push_back(fmt::format("failed {}", code)); },
                     .loaded = note("loaded"),
                     .cached = note("cached")});
        bool shown = false;
        for (int frame = 0; frame < 5 * 60; ++frame) {
            // Two entries stand for "loaded" and "cached". The flag keeps Show from being called
            // again while the list still holds two.
            if (!shown && heard.size() == 2) {
                shown = true;
                video->Show({.shown = note("shown"),
                             .closed = note("closed"),
                             .videoError = note("error"),
                             .rewardVerified =
                                 [&](bool verified, float amount, const std::string& name) {
                                     heard.push_back(
                                         fmt::format("reward{} {} {}", verified ? "" : " unverified", amount, name));
                                 },
                             .clicked = note("clicked"),
                             .skipped = note("skipped"),
                             .completed = note("completed")});
                // The skip comes before a frame has run since Show, yet "shown" has to be reported
                // ahead of "skipped".
                if (skipped)
                    static_cast<PlaceholderVideo&>(*video).Skip();
            }
            const size_t before = heard.size();
            Frames(1);
            heardByFrame.push_back(heard.size() - before);
        }
        // A click is noted too but expected in no case, so one reported by mistake would fail
        // here.
        EXPECT_EQ(heard, expected);
        EXPECT_LE(std::ranges::max(heardByFrame), 1u);
    }
}

} // namespace
} // namespace Quorvane

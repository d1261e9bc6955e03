/*
 * Checks how a failed start is reported: whether a message box can be shown, judged by environment
 * variables, and which text goes to the standard error and which to the box. The environment is
 * passed in as a function over a map, so the tests do not depend on the machine's real display.
 */
#include "platform/host/start_refusal.h"

#include <gtest/gtest.h>

#include <map>

namespace Quorvane {
namespace {

using Environment = std::map<std::string, std::string>;

// The reader keeps a reference and returns pointers into the map, so the map must outlive it. A
// missing variable gives null and an empty one an empty string, as with getenv.
EnvironmentReader Reader(const Environment& environment) {
    return [&environment](const char* name) {
        const auto variable = environment.find(name);
        return variable == environment.end() ? nullptr : variable->second.c_str();
    };
}

TEST(StartRefusal, ABoxIsShownOnlyWhereADisplayWouldShowIt) {
    // An empty variable counts as unset. A driver name does not replace a display: x11 alone shows
    // nothing, and offscreen or dummy, in any case of letters, rules the box out even where a
    // display is named.
    const struct {
        Environment environment;
        bool shown;
    } cases[] = {
        {{{"DISPLAY", ":0"}}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true},
        {{{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "x11"}}, true},
        {{{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", ""}}, true},
        {{}, false},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false},
        {{{"SDL_VIDEODRIVER", "x11"}}, false},
        {{{"DISPLAY", ":0"}, {"SDL_VIDEODRIVER", "offscreen"}}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"SDL_VIDEODRIVER", "Dummy"}}, false},
    };
    for (const auto& [environment, shown] : cases) {
        std::string named;
        for (const auto& [name, value] : environment)
            named += name + "=" + value + " ";
        EXPECT_EQ(HasVisibleDisplay(Reader(environment)), shown) << named;
        // Without a display DesktopMessageBox returns an empty function, which RefuseToStart has
        // to accept.
        EXPECT_EQ(static_cast<bool>(DesktopMessageBox("title", Reader(environment))), shown) << named;
    }
}

// A failure that was not foreseen has no text of its own for the box, which shows the sentence under a line of its own.
TEST(StartRefusal, TheSentenceGoesToTheStandardErrorAndTheBoxTextToTheBoxWhereThereIsOne) {
    std::vector<std::string> shown;
    const MessageBox box = [&shown](const std::string& text) { shown.push_back(text); };
    // The second round passes an empty box. The standard error must read the same in both rounds,
    // while the box's texts are those of the first alone.
    for (const MessageBox& used : {box, MessageBox()}) {
        testing::internal::CaptureStderr();
        EXPECT_NE(RefuseToStart("quorvane", StartRefused("another copy of the game is running on /d", "箱"), used), 0);
        EXPECT_NE(RefuseToStart("quorvane", std::runtime_error("out of memory"), used), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "quorvane: another copy of the game is running on /d\nquorvane: out of memory\n");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"箱", "游戏没有启动，原因如下：\nout of memory"}));
}

} // namespace
} // namespace Quorvane

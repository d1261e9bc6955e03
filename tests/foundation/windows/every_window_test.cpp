#include "activity_halls/tiger/tiger_game_ctrl.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/ui/text.h"
#include "support/game_test.h"
#include "support/log_capture.h"

namespace Quorvane {
namespace {

/// Every name in the game's list of windows.
std::vector<std::string> WindowNames() {
    std::vector<std::string> names;
    const std::vector<std::string> pieces =
        Split(Files::Read(SourceFolder() / "src/foundation/ui/window_names.h"), '"');
    for (size_t quoted = 1; quoted < pieces.size(); quoted += 2)
        names.push_back(pieces[quoted]);
    return names;
}

void ExpectReadable(const Node& window) {
    for (const Ref<Text>& text : window.FindAllInChildren<Text>()) {
        const std::string& words = text->GetText();
        const std::string place = text->GetNode().Path() + ": " + words;
        EXPECT_TRUE(text->Lines().fits) << "too long for its box: " << place;
        for (const char* raw : {"{0", "cs_", "prefab_text", "string_"})
            EXPECT_FALSE(Contains(words, raw)) << "a key or a placeholder shows: " << place;
    }
}

using EveryWindow = GameTest;

// Most windows are filled by a notification. This sees them as they are before it, and closes them at once.
TEST_F(EveryWindow, WakesWithAllItsWidgetsAndTexts) {
    Play("hall");
    UIManager& windows = UIManager::Instance();
    for (const std::string& name : WindowNames()) {
        SCOPED_TRACE(name);
        windows.CloseWndBy(name);
        // The challenge's windows read a stage in play. This one is the first of them.
        if (name == Wnd::TigerGame)
            TigerGameCtrl::Instance().Init(Rows<PTigerActivity>().front());

        LogCapture log;
        const Ref<Node> window = windows.OpenWndBy(name);
        if (!window) {
            ADD_FAILURE() << "nothing opens under this name";
            continue;
        }
        std::erase_if(log.lines, [](const std::string& line) { return Contains(line, "Using instance already"); });
        EXPECT_THAT(log.lines, testing::IsEmpty());
        ExpectReadable(*window);
        windows.CloseWndBy(name);
        driver.Frames(1);
    }
}

} // namespace
} // namespace Quorvane

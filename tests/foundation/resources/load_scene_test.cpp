/*
 * Replaces one scene by another from packed bundles and listens to the notifications sent on the
 * way. The fixture packs a loading scene, a lobby and the objects the UI needs, then starts the
 * managers and runs two frames for the manifest to be ready. NotificationLog records ids and
 * arguments in the order of arrival, which the tests compare with the frames run.
 */
#include "foundation/resources/load_scene_manager.h"

#include "foundation/resources/bundle_manager.h"
#include "foundation/ui/ui_manager.h"
#include "support/content_test.h"
#include "support/log_capture.h"
#include "support/save_test.h"

namespace Quorvane {
namespace {

class SceneLoading : public ContentTest {
protected:
    SceneLoading() {
        MustPack({{"scenes/s.xml", R"(<Assets><Scene name="loading" bundle="builtin"/>
                                      <Scene name="lobby"><Node name="Hall"/></Scene></Assets>)"},
                  {"objects/o.xml", R"(<Assets bundle="builtin"><Node name="EventSystem"/>
                                       <Node name="Canvas"><Camera name="BGCamera"/></Node></Assets>)"}});
        BundleManager::Instance().Initialize({});
        LoadSceneManager::Instance().Startup();
        UIManager::Instance().Startup();
        Frames(2);
    }

    NotificationLog heard{C_SCENE_LOADING_PROGRESS, C_SCENE_LOAD_FINISHED, C_BUNDLE_DOWNLOAD_ERROR};
};

TEST_F(SceneLoading, ReplacesTheSceneAndReportsTheEndTwoFramesLater) {
    const Ref<Node> boot = Node::Create("Boot");
    LoadSceneManager::Instance().LoadScene("lobby");
    // The old scene is gone as soon as the call returns, before any frame has run.
    EXPECT_FALSE(boot);
    Frames(2);
    EXPECT_TRUE(Node::FindInScene("Hall"));
    EXPECT_FLOAT_EQ(heard.args.at(0).As<float>().value(), kFrame);
    // After two frames the new scene is there but only one progress report has come, with one
    // frame's time as its value. The third frame reports 1.
    EXPECT_EQ(heard.ids.size(), 1);
    Frames(1);
    EXPECT_EQ(heard.args.at(1).As<float>(), 1.0f);
    // The additional frames show that the end is reported once and that no progress follows it.
    Frames(5);
    EXPECT_THAT(heard.ids,
                testing::ElementsAre(C_SCENE_LOADING_PROGRESS, C_SCENE_LOADING_PROGRESS, C_SCENE_LOAD_FINISHED));
}

TEST_F(SceneLoading, AnUnreadableSceneAsksToRetryOrQuitInsteadOfFinishing) {
    const std::filesystem::path lobby = BundleFile("single/scenes/lobby.ab");
    const std::string good = Files::Read(lobby);
    // Half a bundle still exists as a file but cannot be read, which is a different case from a
    // missing one.
    Files::Write(lobby, good.substr(0, good.size() / 2));
    const LogCapture log;
    LoadSceneManager::Instance().LoadScene("lobby");
    Frames(10);
    ASSERT_EQ(heard.ids.back(), C_BUNDLE_DOWNLOAD_ERROR);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("lobby.ab is not a valid asset bundle")));

    // The callback is copied out now, because args.back() will be another notification's argument
    // after the retry.
    const auto choose = heard.args.back()["callback"].As<std::function<void(bool)>>();
    // The file is repaired before the choice is made, since choosing true starts the loading
    // again.
    Files::Write(lobby, good);
    choose(true);
    Frames(10);
    EXPECT_EQ(heard.ids.back(), C_SCENE_LOAD_FINISHED);
    EXPECT_TRUE(Node::FindInScene("Hall"));
    // The same callback with false asks the world to quit.
    choose(false);
    EXPECT_TRUE(world.QuitRequested());
}

} // namespace
} // namespace Quorvane

/*
 * Moves between scenes in steps driven by events and frames. LoadScene stores the target's name
 * and loads the loading scene, whose sceneLoaded event then starts the asynchronous load of the
 * target. The end of that load either sets the flag for completion or sends an error that carries
 * a retry callback. Update turns the flags into notifications, and Startup must have subscribed
 * first.
 */
#include "foundation/resources/load_scene_manager.h"

#include <fmt/format.h>

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/resources/bundle_registry.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "platform/resources/bundle_manifest.h"
#include "platform/resources/resources.h"
#include "platform/scene/world.h"

namespace Quorvane {
namespace {

constexpr const char* kLoadingScene = "loading";
/// The new scene's components have had their first frame by then.
constexpr int kFramesBeforeFinish = 2;

} // namespace

REGISTER_COMPONENT(LoadSceneManager);

void LoadSceneManager::Startup() {
    World::Current().sceneLoaded.Add(this, &LoadSceneManager::OnSceneLoaded);
}

void LoadSceneManager::LoadScene(std::string sceneName) {
    SceneName = std::move(sceneName);
    Log::Info("//// Start LoadScene:{}", SceneName);
    UIManager::Instance().SetBGCamera(true);
    Service<Resources>().LoadBuiltInScene(kLoadingScene);
}

void LoadSceneManager::OnSceneLoaded(const std::string& loadedName) {
    if (loadedName != kLoadingScene)
        return;
    Util::ClearMemory();
    waitFrameCount = 0;
    progress = 0;
    bLoading = true;
    bLoadSceneFinished = false;
    BundleManager::Instance().LoadLevelAsync(BundleNameFor(Const::SINGLE_SCENE_PATH, SceneName), SceneName, false,
                                             Bind(this, &LoadSceneManager::OnLevelLoadEnded));
}

void LoadSceneManager::OnLevelLoadEnded(const std::string& levelName) {
    bLoading = false;
    // An empty name is the sign of a failed load, so the message takes the name from SceneName.
    if (levelName.empty()) {
        const std::string error = fmt::format("The scene \"{}\" cannot be loaded", SceneName);
        Log::Error("{}", error);
        const std::function<void(bool)> choice = Bind(this, &LoadSceneManager::OnRetryChoice);
        SendNotification(C_BUNDLE_DOWNLOAD_ERROR, ArgMap{{"error", error}, {"callback", choice}});
        // The background camera that LoadScene switched on stays on here, as only success switches
        // it off.
        return;
    }
    bLoadSceneFinished = true;
    UIManager::Instance().SetBGCamera(false);
}

void LoadSceneManager::OnRetryChoice(bool retry) {
    if (!retry)
        return World::Current().RequestQuit();
    BundleRegistry::Instance().ForgetFailure(BundleNameFor(Const::SINGLE_SCENE_PATH, SceneName));
    LoadScene(SceneName);
}

void LoadSceneManager::Update() {
    if (bLoading) {
        // A ramp of one second, whatever the load really takes.
        progress = std::min(1.0f, progress + Time::Delta());
        // With frames of 0.4 s this sends 0.4, 0.8, 1 and then 1 again until the load ends, so 1
        // alone does not mean finished.
        SendNotification(C_SCENE_LOADING_PROGRESS, progress);
    }
    // Frames count only once the flag is set: the first Update makes it 1, the second 2, which
    // finishes.
    if (bLoadSceneFinished && ++waitFrameCount >= kFramesBeforeFinish) {
        bLoadSceneFinished = false;
        SendNotification(C_SCENE_LOADING_PROGRESS, 1.0f);
        SendNotification(C_SCENE_LOAD_FINISHED);
        Util::ClearMemory();
    }
}

} // namespace Quorvane

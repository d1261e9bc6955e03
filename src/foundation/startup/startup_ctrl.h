#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/bases/fsm.h"
#include "platform/scene/component.h"

namespace Quorvane {

/// The player's answer to a prompt of the loading window: true for update or retry, false for continue or quit.
using StartupChoice = std::function<void(bool)>;

/// Takes the game from its version file to the lobby. Its states bring the resources up to date; then it starts the
/// data managers, preloads the lobby's atlases and loads the scene. The loading window shows how far it is.
class StartupCtrl final : public Component {
public:
    void Startup();

    /// Does nothing once the resources are ready.
    template <class State>
    void ChangeState() {
        if (FSM)
            FSM->ChangeState<State>();
    }

    void SetProgress(float progress, const std::string& desc);
    void SetVersion();
    void OnHaveNewVersion();

    /// Start-up goes on without the server, and without a word to the player.
    void OnReadServerFileError();
    void OnDownloadBundleError(const std::string& error, StartupChoice callback);
    void OnDownloadFinished();

    /// Start-up cannot go on. The loading window stays and names the file at fault; the log has the details.
    void Halt(const std::exception& error);

    bool UsePatchUpdate = false;
    std::string BigVersionDownUrl;
    int ServerVersion = 0;
    int StreamingVersion = 0;
    std::string ServerVersionName;
    std::string StreamingVersionName;

    /// Every request goes to the last of them.
    std::vector<std::string> DownloadServerUrls;

    /// Appended to addresses, so that no cache on the way answers with an older file.
    std::string Random;

private:
    static constexpr int kNotPreloading = -1;

    void Update() override;
    void OnAllFinished();
    void Clear();
    void StartData();
    void TellOfDamagedFiles();
    void PreLoadingBundle();
    void CheckPreloadFinished();

    std::unique_ptr<Quorvane::FSM<StartupCtrl>> FSM;
    int preloadFinishedCount = kNotPreloading;
    int preloadTotalCount = 0;
};

} // namespace Quorvane

#pragma once

#include <string>

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// Enters a scene by way of the empty "loading" scene, and reports progress and completion on the bus.
class LoadSceneManager final : public SingletonForMono<LoadSceneManager> {
public:
    void Startup() override;
    void LoadScene(std::string sceneName);

private:
    void Update() override;

    void OnSceneLoaded(const std::string& loadedName);
    void OnLevelLoadEnded(const std::string& levelName);
    void OnRetryChoice(bool retry);

    std::string SceneName;
    int waitFrameCount = 0;
    bool bLoading = false;
    bool bLoadSceneFinished = false;
    float progress = 0;
};

} // namespace Quorvane

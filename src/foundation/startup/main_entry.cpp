#include "channel/platform_sdk_manager.h"
#include "foundation/game_setting.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/resources/load_scene_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/startup/startup_ctrl.h"
#include "foundation/ui/ui_manager.h"
#include "platform/host/settings.h"

namespace Quorvane {

/// The first of the game's code to run: it starts the lasting managers, shows the loading window and, once the
/// publisher's SDK has logged in, hands over to the `StartupCtrl` beside it.
class MainEntry final : public Component {
    static constexpr float kSecondsBeforeSdk = 3;

    struct Once {
        bool bInitSuccess = false;
    };

    void OnStart() override {
        if (!std::exchange(Service<Once>().bInitSuccess, true))
            StartManagers();
        UIManager::Instance().OpenWndByRootFlag(Wnd::Loading);
        StartRoutine(StartUp());
    }

    static void StartManagers() {
        Log::Info("开始游戏初始化");
        UIManager::Instance().Startup();
        BundleManager::Instance().Startup();
        LoadSceneManager::Instance().Startup();
        QV_SoundManager::Instance()->Init();
        GameSetting::Init();
    }

    Routine StartUp() {
        co_await Seconds(kSecondsBeforeSdk);
        PlatformSDKManager::Instance().Init(Bind(this, &MainEntry::HandOver));
    }

    void HandOver() {
        const Settings::Update& update = Service<Settings>().update;
        const Ref<StartupCtrl> startup = GetComponent<StartupCtrl>();
        startup->UsePatchUpdate = update.enabled;
        startup->BigVersionDownUrl = update.downloadUrl;
        startup->Startup();
    }
};
REGISTER_COMPONENT(MainEntry);

} // namespace Quorvane

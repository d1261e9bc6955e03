#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/startup/startup_ctrl.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_Loading : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_Version;
    Ref<Node> m_Loading;
    Ref<Text> m_Desc;
    Ref<Image> m_Progress;
    Ref<Text> m_ProgressText;
    Ref<Node> m_NewVersion;
    Ref<Button> m_LaterBtn;
    Ref<Button> m_UpdateBtn;
    Ref<Node> m_UpdateError;
    Ref<Button> m_RetryBtn;
    Ref<Button> m_CancelBtn;
};

/// Covers the screen from the first frame until the lobby is ready, with the progress and prompts of the start-up.
class UI_LoadingLogic final : public UI_Loading {
    void SetInterestNotify() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;

    void SetBundleProgress(float progress, std::string desc);
    void SetDeltaProgress(float delta);
    void ShowProgress(float fill);
    void SetVersion(const std::string& version);
    void ShowNewVersion(const StartupChoice& callback);
    void ShowUpdateError(const StartupChoice& callback);
    Routine EnterLobby();
};

class LoadingProxy final : public ProxyBase<LoadingProxy> {};

/// Sets the loading window's coin spinning after a moment.
class Anim_loading final : public Component {
public:
    std::string playAnim;
    float startTime = 1.5f;

    COMPONENT_FIELDS(Component, playAnim, startTime)

private:
    void OnCreate() override;
};

} // namespace Quorvane

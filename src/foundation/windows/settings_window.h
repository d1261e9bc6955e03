/*
 * Declares the settings window in two layers: a base class that holds the widget handles, and a
 * final logic class that adds the behaviour. The handles are protected, so the logic class uses
 * them directly without accessors.
 */
#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class TextField;

class UI_PopSetup : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_btnDebug;
    Ref<Button> m_btnClose;
    Ref<Button> m_JoinQQ;
    Ref<TextField> m_editName;
    Ref<Button> m_btnMusic;
    Ref<Button> m_btnSound;
    Ref<Button> m_btnShake;
    Ref<Text> m_UserID;
    Ref<Text> m_OpenID;
    Ref<Button> m_CopyBut;
    Ref<Button> m_btnDuiHuan;
    Ref<Button> m_ageTipBtn;
    Ref<Button> m_feedBackBtn;
    Ref<Button> m_privacyTerms;
    Ref<Button> m_userAgreement;
};

/// The settings: three switches, the museum's name, the player's ids, and the ways to the service windows.
class UI_PopSetupLogic final : public UI_PopSetup {
    void Ready() override;
    void OnInitEvent();
    void OnInitContext();
    void OnNameEdited(const std::string& text);
    void OnAgeTipClick();
    void GiveWayTo(std::string_view window);
};

// The proxy passes itself as the template argument, so the base is instantiated separately for
// this window.
class PopSetupProxy final : public ProxyBase<PopSetupProxy> {};

} // namespace Quorvane

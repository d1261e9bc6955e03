#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class TextField;

class UI_GMTool : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_GameVersion;
    Ref<Text> m_DataVersion;
    Ref<Text> m_Tips;
    Ref<TextField> m_InputField;
    Ref<Button> m_AddCoinBtn;
    Ref<Button> m_AddDiamondBtn;
    Ref<Button> m_AddEssce;
    Ref<Button> m_OpenRoomBtn;
    Ref<Button> m_ToggleUIBtn;
    Ref<Button> m_ToggleADBtn;
    Ref<Button> m_ToggleABBtn;
    Ref<Button> m_ChangeDevice;
    Ref<Button> m_uploadArchive;
    Ref<Button> m_HelpCountBtn;
    Ref<Button> m_TigerHelpCountBtn;
    Ref<Button> m_SetNoviceMissionBtn;
    Ref<Button> m_vip;
    Ref<Button> m_ExitBtn;
    Ref<Button> m_AddFishFoodBtn;
    Ref<Button> m_AddStart;
};

/// The developers' cheats. It opens only while `GameSetting::OpenGM` is on, which the game never sets.
class UI_GMToolLogic final : public UI_GMTool {
    void Ready() override;
    void OnInitEvent();
    void UpdateLabels();

    void OnAddCoinBtnClick();
    void OnAddDiamondBtnClick();
    void OnAddEssBtnClick();
    void OnOpenRoomBtnClick();
    void OnToggleUIBtnClick();
    void OnToggleADBtnClick();
    void OnToggleABBtnClick();
    void OnClickChangeDevice();
    void OnClickUploadArchive();
    void OnHelpCountBtnClick();
    void OnTigerHelpCountBtnClick();
    void OnSetNoviceMissionBtnClick();
    void OnSetVipBtnClick();
    void OnExitBtnClick();
    void OnAddFishFoodBtnClick();
    void OnAddStartBtnClick();

    /// The trimmed input. When it is empty, or not what is wanted, the tip says so and there is nothing.
    std::optional<std::string> InputText(std::string emptyTip);
    std::optional<int> InputNumber(std::string emptyTip, std::string numberTip);

    void ReportSuccess();
    void ReportSuccessAndCloseSoon();
    Routine DelayFinish();

    /// Shows a tip for as long as the window is there to show it.
    std::function<void(const std::string&)> TipWriter() const;

    RoutineHandle delayedClose_;
};

class GMToolProxy final : public ProxyBase<GMToolProxy> {};

} // namespace Quorvane

/*
 * Runs the cheat window: Init finds the widgets, Ready wires the buttons to their handlers and
 * fills in the labels, and after that the work starts from clicks. Handlers that need a value read
 * it from one shared input field through InputText or InputNumber, which show the tip for bad
 * input themselves, so the handler has only to stop. Results go to m_Tips, and the handlers that
 * add an amount also close the window a few seconds later. Network jobs are given a tip writer
 * instead of the window, which may be gone when they answer.
 */
#include "channel/gm/gm_tool_window.h"

#include <limits>

#include "activity_halls/tiger/tiger_game_ctrl.h"
#include "channel/backend/network_helper.h"
#include "channel/gm/change_device.h"
#include "foundation/game_setting.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "guide/missions/novice_mission_proxy.h"
#include "platform/core/text.h"
#include "platform/host/host.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {
namespace {

constexpr float kSecondsBeforeClosing = 3;

/// Leaves room for the sums and products that stars go into.
constexpr std::int64_t kMostStars = 100'000;

void SetLabel(Ref<Button> button, std::string label) {
    button->GetNode().Find<Text>("Text")->SetText(std::move(label));
}

// Accepts the number or the name, matched exactly: "-1" and "easy" both give "easy", while "2" or
// "Easy" gives nothing.
std::optional<std::string> DataVersionNamed(std::string_view input) {
    static constexpr std::pair<const char*, const char*> kVersions[] = {{"-1", "easy"}, {"0", "normal"}, {"1", "hard"}};
    for (const auto& [number, name] : kVersions) {
        if (input == number || input == name)
            return name;
    }
    return std::nullopt;
}

} // namespace

REGISTER_COMPONENT(UI_GMToolLogic);

// The paths must match the node names in the window's layout, so a renamed node has to be renamed
// here too. Ready and the handlers use these references, so the lookups come first.
void UI_GMTool::Init() {
    FindWidget(m_GameVersion, "Root/Details/m_GameVersion");
    FindWidget(m_DataVersion, "Root/Details/m_DataVersion");
    FindWidget(m_Tips, "Root/m_Tips");
    FindWidget(m_InputField, "Root/m_InputField");
    FindWidget(m_AddCoinBtn, "Root/m_Buttons/m_AddCoinBtn");
    FindWidget(m_AddDiamondBtn, "Root/m_Buttons/m_AddDiamondBtn");
    FindWidget(m_AddEssce, "Root/m_Buttons/m_AddEssce");
    FindWidget(m_OpenRoomBtn, "Root/m_Buttons/m_OpenRoomBtn");
    FindWidget(m_ToggleUIBtn, "Root/m_Buttons/m_ToggleUIBtn");
    FindWidget(m_ToggleADBtn, "Root/m_Buttons/m_ToggleADBtn");
    FindWidget(m_ToggleABBtn, "Root/m_Buttons/m_ToggleABBtn");
    FindWidget(m_ChangeDevice, "Root/m_Buttons/m_ChangeDevice");
    FindWidget(m_uploadArchive, "Root/m_Buttons/m_uploadArchive");
    FindWidget(m_HelpCountBtn, "Root/m_Buttons/m_HelpCountBtn");
    FindWidget(m_TigerHelpCountBtn, "Root/m_Buttons/m_TigerHelpCountBtn");
    FindWidget(m_SetNoviceMissionBtn, "Root/m_Buttons/m_SetNoviceMissionBtn");
    FindWidget(m_vip, "Root/m_Buttons/m_vip");
    FindWidget(m_ExitBtn, "Root/m_Buttons/m_ExitBtn");
    FindWidget(m_AddFishFoodBtn, "Root/m_Buttons/m_AddFishFoodBtn");
    FindWidget(m_AddStart, "Root/m_Buttons/m_AddStart");
}

void UI_GMToolLogic::Ready() {
    OnInitEvent();
    m_InputField->SetText("");
    m_Tips->SetText("");
    m_GameVersion->SetText("游戏版本：" + GameSetting::GameVersion());
    m_DataVersion->SetText("数据版本: " + GameSetting::Difficulty());
    UpdateLabels();
}

void UI_GMToolLogic::OnInitEvent() {
    UIHelper::AddButtonClick(m_AddCoinBtn, this, &UI_GMToolLogic::OnAddCoinBtnClick);
    UIHelper::AddButtonClick(m_AddDiamondBtn, this, &UI_GMToolLogic::OnAddDiamondBtnClick);
    UIHelper::AddButtonClick(m_AddEssce, this, &UI_GMToolLogic::OnAddEssBtnClick);
    UIHelper::AddButtonClick(m_OpenRoomBtn, this, &UI_GMToolLogic::OnOpenRoomBtnClick);
    UIHelper::AddButtonClick(m_ToggleUIBtn, this, &UI_GMToolLogic::OnToggleUIBtnClick);
    UIHelper::AddButtonClick(m_ToggleADBtn, this, &UI_GMToolLogic::OnToggleADBtnClick);
    UIHelper::AddButtonClick(m_ToggleABBtn, this, &UI_GMToolLogic::OnToggleABBtnClick);
    UIHelper::AddButtonClick(m_ChangeDevice, this, &UI_GMToolLogic::OnClickChangeDevice);
    UIHelper::AddButtonClick(m_uploadArchive, this, &UI_GMToolLogic::OnClickUploadArchive);
    UIHelper::AddButtonClick(m_HelpCountBtn, this, &UI_GMToolLogic::OnHelpCountBtnClick);
    UIHelper::AddButtonClick(m_TigerHelpCountBtn, this, &UI_GMToolLogic::OnTigerHelpCountBtnClick);
    UIHelper::AddButtonClick(m_SetNoviceMissionBtn, this, &UI_GMToolLogic::OnSetNoviceMissionBtnClick);
    UIHelper::AddButtonClick(m_vip, this, &UI_GMToolLogic::OnSetVipBtnClick);
    UIHelper::AddButtonClick(m_ExitBtn, this, &UI_GMToolLogic::OnExitBtnClick);
    UIHelper::AddButtonClick(m_AddFishFoodBtn, this, &UI_GMToolLogic::OnAddFishFoodBtnClick);
    UIHelper::AddButtonClick(m_AddStart, this, &UI_GMToolLogic::OnAddStartBtnClick);
}

// A label names what the next press will do, not the present state: while HideUI is true the
// button offers to show the UI. A help count below zero stands for unlimited help, so that button
// then offers to turn it off.
void UI_GMToolLogic::UpdateLabels() {
    SetLabel(m_ToggleUIBtn, UIManager::Instance().HideUI ? "显示UI" : "关闭UI");
    SetLabel(m_ToggleADBtn, Util::IgnoreAd() ? "打开广告" : "关闭广告");
    SetLabel(m_HelpCountBtn, Player().iHelpStoneCount < 0 ? "关闭无限帮选" : "开启无限帮选");
}

void UI_GMToolLogic::OnAddCoinBtnClick() {
    // Nothing is left to do when there is no number, because InputNumber has already put the
    // reason in m_Tips.
    if (const auto gold = InputNumber("请输入金币数量！", "金币数量错误！")) {
        Hall().AddCoin(*gold, UExhibition::kGoldWithExp);
        MarkSaveChanged();
        // Sent after the coins are added, so that a listener reading the balance finds the new
        // amount.
        SendNotification(GOLD_CHANGED);
        ReportSuccessAndCloseSoon();
    }
}

void UI_GMToolLogic::OnAddDiamondBtnClick() {
    if (const auto diamonds = InputNumber("请输入钻石数量！", "钻石数量错误！")) {
        Hall().AddDiamond(*diamonds);
        SendNotification(DIAMOND_CHANGED);
        ReportSuccessAndCloseSoon();
    }
}

void UI_GMToolLogic::OnAddEssBtnClick() {
    if (const auto essence = InputNumber("请输入天地精华数量！", "天地精华数量错误！")) {
        Hall().AddEssence(*essence);
        SendNotification(VILLA_ESSENCE_CHANGED);
        ReportSuccessAndCloseSoon();
    }
}

void UI_GMToolLogic::OnAddFishFoodBtnClick() {
    if (const auto food = InputNumber("请输入鱼食数量！", "数量错误！")) {
        Hall().AddFishFood(*food);
        ReportSuccessAndCloseSoon();
    }
}

void UI_GMToolLogic::OnAddStartBtnClick() {
    if (const auto stars = InputNumber("请输数量！", "数量错误！")) {
        // The sum is taken in 64 bits because a typed number near the limit of int would overflow
        // it. The clamp then brings it back into range for the cast: 99,990 stars plus 50 gives
        // 100,000.
        Hall().StarNum = static_cast<int>(std::clamp(std::int64_t{Hall().StarNum} + *stars, -kMostStars, kMostStars));
        SendNotification(STAR_CHANGED);
        ReportSuccessAndCloseSoon();
    }
}

void UI_GMToolLogic::OnOpenRoomBtnClick() {
    const std::optional<int> id = InputNumber("请输入展厅编号！", "展厅编号错误！");
    if (!id)
        return;
    const PExhibitionRoom* room = FindRow<PExhibitionRoom>(*id);
    // Two refusals share this branch. An unknown number has no table row, so `room` is null and
    // the tip says that the hall does not exist; otherwise the row was found and the hall is
    // already unlocked.
    if (!room || Hall().GetRoomByProtoId(*id)) {
        m_Tips->SetText(room ? "展厅已解锁！" : "展厅不存在！");
        return;
    }
    Hall().UnlockRoom(*room);
    MarkSaveChanged();
    SendNotification(OPEN_DOOR_BEGIN);
    ReportSuccess();
}

void UI_GMToolLogic::OnSetNoviceMissionBtnClick() {
    if (const auto id = InputNumber("请输入任务跳转编号！", "编号错误！")) {
        NoviceMissionProxy::Instance().SetMission(*id);
        ReportSuccess();
    }
}

void UI_GMToolLogic::OnSetVipBtnClick() {
    if (const auto level = InputNumber("请输入任务跳转编号！", "编号错误！")) {
        Player().NewVipSystemBook.CurrentLevel = *level;
        SendNotification(VIP_SYSTEM_CHANGED);
        VipSystemProxy::Instance().CurrentVipLevelStatus();
        ReportSuccess();
    }
}

void UI_GMToolLogic::OnToggleUIBtnClick() {
    UIManager& windows = UIManager::Instance();
    windows.HideUI = !windows.HideUI;
    // A scale of zero makes a window invisible without closing it, so it keeps its state and the
    // next press brings it back at scale one.
    for (const Ref<Node>& root : {windows.RootA, windows.RootB, windows.RootC}) {
        for (const Ref<Node>& window : root->Children())
            window->SetLocalScale(windows.HideUI ? 0.0f : 1.0f);
    }
    UpdateLabels();
    CloseSelf();
}

void UI_GMToolLogic::OnToggleADBtnClick() {
    // IgnoreAd returns a reference to the flag, so this assignment flips the setting itself.
    Util::IgnoreAd() = !Util::IgnoreAd();
    UpdateLabels();
    ReportSuccess();
}

// Switches between two values and does not remember the earlier count: from 3 a press stores the
// lowest int, and the next press stores 0.
void UI_GMToolLogic::OnHelpCountBtnClick() {
    // So far below zero that no daily cap is ever reached.
    Player().iHelpStoneCount = Player().iHelpStoneCount < 0 ? 0 : std::numeric_limits<int>::min();
    MarkSaveChanged();
    UpdateLabels();
    ReportSuccess();
}

// The flag lives in TigerGameCtrl, so it outlasts this window. The label is set here because
// UpdateLabels does not cover this button.
void UI_GMToolLogic::OnTigerHelpCountBtnClick() {
    bool& unlimited = TigerGameCtrl::Instance().MGHelp;
    unlimited = !unlimited;
    SetLabel(m_TigerHelpCountBtn, unlimited ? "关闭无限伏虎厅帮选" : "开启无限伏虎厅帮选");
    ReportSuccess();
}

void UI_GMToolLogic::OnToggleABBtnClick() {
    const std::string choices = "\n -1=easy, 0=normal, 1=hard";
    const std::optional<std::string> input = InputText("请输入数据版本名称或编号！" + choices);
    if (!input)
        return;
    // The name is checked before anything is touched, since the steps further down change the
    // setting, delete the save and quit the game.
    const std::optional<std::string> version = DataVersionNamed(*input);
    if (!version) {
        m_Tips->SetText("数据版本名称或编号错误！" + choices);
        return;
    }
    GameSetting::Difficulty(*version);
    // First, or a write that is pending would bring the save back before the game has quit.
    UserManager::Instance().StopWriteArchive = true;
    // A save that does not exist is no error here: remove just returns false for a missing file.
    std::filesystem::remove(Service<Host>().PersistentFolder() / UserManager::SaveFileName);
    World::Current().RequestQuit();
    ReportSuccess();
}

void UI_GMToolLogic::OnClickChangeDevice() {
    // On the save manager, because a window that closes halfway must not leave the save unwritten for good.
    if (const auto userId = InputText("请输入目标的userID"))
        UserManager::Instance().StartRoutine(ChangeDevice(*userId, TipWriter()));
}

// This routine runs on the window, unlike the change of device, so the exit button stops it. The
// tip says that the upload has ended, not that it succeeded.
void UI_GMToolLogic::OnClickUploadArchive() {
    StartRoutine(NetworkHelper::UploadArchives([tip = TipWriter()] { tip("上传结束"); }));
}

// Stops this window's own routines before closing, among them a pending delayed close and a
// running upload. A change of device goes on, as it was started on UserManager.
void UI_GMToolLogic::OnExitBtnClick() {
    StopAllRoutines();
    CloseSelf();
}

// Input of nothing but blanks counts as empty, and " 42 " is handed on as "42".
std::optional<std::string> UI_GMToolLogic::InputText(std::string emptyTip) {
    const std::string text(Trim(m_InputField->GetText()));
    if (!text.empty())
        return text;
    m_Tips->SetText(std::move(emptyTip));
    return std::nullopt;
}

std::optional<int> UI_GMToolLogic::InputNumber(std::string emptyTip, std::string numberTip) {
    const std::optional<std::string> text = InputText(std::move(emptyTip));
    const std::optional<int> number = text ? TryParseInt(*text) : std::nullopt;
    // Empty input leaves `text` unset, and InputText has then shown its own tip, which must not be
    // overwritten. Only text that is there but is no number, such as "abc", gets the second tip.
    if (text && !number)
        m_Tips->SetText(std::move(numberTip));
    return number;
}

void UI_GMToolLogic::ReportSuccess() {
    m_Tips->SetText("操作成功!");
}

void UI_GMToolLogic::ReportSuccessAndCloseSoon() {
    ReportSuccess();
    // Each success restarts the countdown, so that an earlier one cannot close the window too
    // soon: after presses at 0 and 2 seconds it closes at 5, not at 3.
    delayedClose_.Stop();
    delayedClose_ = StartRoutine(DelayFinish());
}

Routine UI_GMToolLogic::DelayFinish() {
    co_await Seconds(kSecondsBeforeClosing);
    CloseSelf();
}

// The function holds its own reference to the text widget and not `this`, because a network reply
// may call it after the window has closed. The check then makes the call do nothing.
std::function<void(const std::string&)> UI_GMToolLogic::TipWriter() const {
    return [tips = m_Tips](const std::string& tip) {
        if (tips)
            tips->SetText(tip);
    };
}

} // namespace Quorvane

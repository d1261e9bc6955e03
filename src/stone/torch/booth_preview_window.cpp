/*
 * Runs the window in which a stone is searched with the torch. While the search is on, each frame
 * takes power from the booth's pool and redraws the bar. The end of the search arrives as a
 * notification and starts a routine that books the find, shows it and, for a may-core stone, hears
 * the rich buyer before the buttons return. A stone that already has a result costs no more power
 * and has its verdict shown again on opening.
 */
#include "stone/torch/booth_preview_window.h"

#include "foundation/effects/vfx_tools.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/core/format.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/quests/quest_manager.h"
#include "stone/booth/booth_manager.h"
#include "stone/torch/torch_ctrl.h"
#include "stone/windows/rich_buyer.h"

namespace Quorvane {
namespace {

constexpr float kLowPowerShare = 0.4f;
constexpr float kGuidedSearchSeconds = 3;

Verdict VerdictOf(const UStone& stone) {
    // Comes first, so a stone with a rich buyer reads as Maybe whatever the torch found. Otherwise
    // a spot above 0 is Jade, and -1 is Nothing.
    if (stone.IsTuhao)
        return Verdict::Maybe;
    return stone.iIdentifiedTorchPosIndex > 0 ? Verdict::Jade : Verdict::Nothing;
}

void FlashHint(const Node& lamp, Verdict verdict) {
    if (verdict == Verdict::Jade)
        VFXTools::Play0008(lamp.Parent(), lamp.Position());
    else if (verdict == Verdict::Nothing)
        VFXTools::Play0009(lamp.Parent(), lamp.Position());
    else
        VFXTools::Play0011(lamp.Parent(), lamp.Position());
}

} // namespace

REGISTER_COMPONENT(UI_BoothPreviewLogic);

void UI_BoothPreview::Init() {
    InspectionWindow::Init();
    FindWidget(m_lowPowerWarning, "m_Preview/m_lowPowerWarning");
    FindWidget(m_txtTop, "m_Preview/m_Top/m_txtTop");
}

void UI_BoothPreviewLogic::SetInterestNotify() {
    mNotificationList = {TORCH_IDENTIFY_END, BUY_STONE_CLOSE_PREVIEW, ADD_SLICE_LIFE, GUIDE_TORCH_CHECK_START};
}

void UI_BoothPreviewLogic::Ready() {
    UIHelper::AddButtonClick(m_btnBack, this, &UI_BoothPreviewLogic::OnBackClick);
    UIHelper::AddButtonClick(m_btnBuy, this, &UI_BoothPreviewLogic::OnBuyClick);
    UIHelper::AddButtonClick(m_btnLife, this, &UI_BoothPreviewLogic::OnLifeClick);
    // Everything below reads the current stone or its booth, so without a stone only the buttons
    // are wired.
    if (!BoothManager::Instance().CurrentUStone())
        return;

    m_txtExpendNum->SetText(std::to_string(BoothManager::Instance().pBooth->identify_consume_power));
    ShowPower();
    ShowResult();
    ShowNavBtns(true, true);
    PulseLifeButton();
}

void UI_BoothPreviewLogic::HandleNotification(const NotifyArgs& args) {
    // The counterpart of the test in the gap saw's window: ids that both listen for are handled by
    // the one whose tool is in use.
    if (BoothManager::Instance().bIdentifyByJMJ)
        return;
    if (args.NotifyID == TORCH_IDENTIFY_END) {
        StartRoutine(TourchIdentifyEnd());
    } else if (args.NotifyID == BUY_STONE_CLOSE_PREVIEW) {
        OnBack();
    } else if (args.NotifyID == ADD_SLICE_LIFE) {
        UIHelper::SetActive(false, m_txtNO, m_btnLife);
        BoothManager::Instance().uTorch.realTorchPower += static_cast<float>(ConfigInt(Const::KEY_AD_TORCH_LIFE));
        ShowPower();
    } else if (std::exchange(isBeginnerGuide, false)) {
        // Of the listed ids only GUIDE_TORCH_CHECK_START gets this far. The exchange clears the
        // flag, so a repeated notification does not start a second timer.
        StartRoutine(GuideCheckIdentify());
    }
}

void UI_BoothPreviewLogic::Update() {
    const TorchCtrl& torch = *Scene().torchCtrl;
    // Power drains only while the torch can be dragged, its consumption has begun and the stone
    // has no result yet.
    if (!torch.dragTourchEnable || !torch.BeginConsumePower || Stone().TorchIdentified())
        return;
    BoothManager& booth = BoothManager::Instance();
    // The cost is per second: at 5 a second, a frame of 0.02 seconds takes 0.1.
    const float spent = Time::Delta() * static_cast<float>(booth.pBooth->identify_consume_power);
    booth.uTorch.realTorchPower = std::max(0.0f, booth.uTorch.realTorchPower - spent);
    ShowPower();
}

void UI_BoothPreviewLogic::ShowPower() {
    const UTorch& power = BoothManager::Instance().uTorch;
    // The pool must have been filled before this, as the share is divided by its maximum.
    const float share = power.realTorchPower / power.realMaxTorchPower;
    m_progress->fillAmount = share;
    m_txtSurplusNum->SetText(Format("{0}", RoundToInt(power.realTorchPower)));
    // The warning covers the range above 0 up to and including 40 percent: 40 of 100 shows it,
    // while 0 hides it and leaves the word to m_txtNO.
    UIHelper::SetActive(share > 0 && share <= kLowPowerShare, m_txtTop, m_lowPowerWarning);
    // Once the stone has a result, an empty pool no longer matters and no refill is offered.
    const bool isSpent = share <= 0 && !Stone().TorchIdentified();
    m_txtNO->SetActive(isSpent);
    // Only the refill and the way back take the button away again.
    if (isSpent)
        m_btnLife->SetActive(true);
}

void UI_BoothPreviewLogic::ShowResult() {
    if (!Stone().TorchIdentified())
        return;
    const Verdict verdict = VerdictOf(Stone());
    // SetHint hands back the lamp it set, which gives the flash its place. The torch has a single
    // result, so it uses the first hint.
    FlashHint(*SetHint(1, verdict), verdict);
    ShowVerdict(verdict);
}

Routine UI_BoothPreviewLogic::TourchIdentifyEnd() {
    UStone& stone = Stone();
    const bool foundCore = stone.iIdentifiedTorchPosIndex > 0;
    // Must be set before ShowResult, whose verdict depends on IsTuhao; later, the streaks could be
    // shown as jade or as nothing.
    if (stone.IsMayStoneCore)
        stone.IsTuhao = true;
    else if (foundCore)
        BoothManager::Instance().bIsCutCore = true;
    if (stone.IsMayStoneCore || foundCore)
        QuestManager::Instance().Validate(Quest::Condition::Identification2, 1);

    ShowPower();
    ShowResult();
    PostSound(foundCore ? "Play_JianDingChengGong" : "Play_JianDingShiBai");
    if (stone.IsTuhao) {
        ShowNavBtns(false, false);
        co_await HearBuyer();
        if (m_SellAnim->HasBought())
            co_return;
    }
    ShowNavBtns(true, true);
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_ShouDian_TIP4, {m_btnBuy});
}

Routine UI_BoothPreviewLogic::GuideCheckIdentify() {
    co_await Seconds(kGuidedSearchSeconds);
    // The player may have finished the search during the wait, and then that result stands.
    if (!Stone().TorchIdentified())
        Scene().torchCtrl->SetIdentifyCore();
}

void UI_BoothPreviewLogic::OnBackClick() {
    ShowNavBtns(false, false);
    UIHelper::SetActive(false, m_SellAnim, m_btnLife);
    SendNotification(BOOTH_GOBACK);
}

void UI_BoothPreviewLogic::OnBuyClick() {
    CloseSelf();
    TakeStoneToWorkshop();
}

void UI_BoothPreviewLogic::OnLifeClick() {
    UIManager::Instance().OpenWndBy(Wnd::PopTorchAddLife);
}

} // namespace Quorvane

/*
 * Supplies what the inspection windows share: finding their widgets, showing hints and a verdict,
 * and leaving. A visit can end in two ways. OnBack returns the stone to the stall and reopens the
 * booth's window, while a sale through HearBuyer runs EnterBooth and then ReturnToHall, which
 * leaves the booth altogether.
 */
#include "stone/windows/inspection_window.h"

#include <array>

#include "foundation/cameras/module_ctrl.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/windows/transition_panel.h"
#include "platform/animation/tween.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "stone/booth/booth_ctrl.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "stone/windows/booth_area_window.h"
#include "stone/windows/rich_buyer.h"

namespace Quorvane {
namespace {

/// In the order of `Verdict`.
constexpr std::array<std::string_view, 4> kHintLamps = {"no", "red", "green", "yellow"};

constexpr float kPulseScale = 2;
constexpr float kPulseSeconds = 1;

} // namespace

// A subclass that overrides this has to call it as well, or the widgets used below stay unset.
void InspectionWindow::Init() {
    FindWidget(m_Top, "m_Preview/m_Top");
    FindWidget(m_progress, "m_Preview/m_Top/m_progress_bg/m_progress");
    FindWidget(m_txtSurplusNum, "m_Preview/m_Top/m_txtSurplusNum");
    FindWidget(m_txtExpendNum, "m_Preview/m_Top/m_txtExpendNum");
    FindWidget(m_txtNO, "m_Preview/m_Top/m_txtNO");
    FindWidget(m_txtHint, "m_Preview/m_txtHint");
    FindWidget(m_Win, "m_Preview/m_Win");
    FindWidget(m_Fail, "m_Preview/m_Fail");
    FindWidget(m_MayHave, "m_Preview/m_MayHave");
    FindWidget(m_btnBack, "m_Preview/m_btnBack");
    FindWidget(m_btnBuy, "m_Preview/m_btnBuy");
    FindWidget(m_btnLife, "m_Preview/m_btnLife");
    FindWidget(m_SellAnim, "m_Preview/m_SellAnim");
}

UStone& InspectionWindow::Stone() {
    return *BoothManager::Instance().CurrentStoneCtrl()->uStone;
}

BoothCtrl& InspectionWindow::Scene() {
    return *BoothManager::Instance().pBoothCtrl;
}

void InspectionWindow::ShowNavBtns(bool isBack, bool isBuy) {
    m_btnBack->SetActive(isBack);
    m_btnBuy->SetActive(isBuy);
}

// SetHint(2, Verdict::Jade) looks under m_hint2, lights "green", the entry at index 2, and
// switches the other three lamps off. A verdict without an entry makes at() throw.
Ref<Node> InspectionWindow::SetHint(int index, Verdict verdict) {
    const Ref<Node> hint = m_Top->Find(Format("m_hint{0}", index));
    const std::string_view lit = kHintLamps.at(static_cast<size_t>(verdict));
    for (const std::string_view lamp : kHintLamps)
        hint->Find(lamp)->SetActive(lamp == lit);
    return hint->Find(lit);
}

// Each verdict has one node of its own, so exactly one of the four is shown.
void InspectionWindow::ShowVerdict(Verdict verdict) {
    m_txtHint->SetActive(verdict == Verdict::Unknown);
    m_Win->SetActive(verdict == Verdict::Jade);
    m_Fail->SetActive(verdict == Verdict::Nothing);
    m_MayHave->SetActive(verdict == Verdict::Maybe);
}

void InspectionWindow::PulseLifeButton() {
    const Ref<Node> button = &m_btnLife->GetNode();
    // A pulse that is already running is stopped and its scale undone first; otherwise two would
    // run at once, or the new one would start from a half-grown button. One round takes two
    // seconds, from 1 to 2 and back.
    Tween::KillAllOf(button);
    button->SetLocalScale(1);
    Tween::Sequence(button)
        .Append(Tween::Scale(button, kPulseScale, kPulseSeconds))
        .Append(Tween::Scale(button, 1, kPulseSeconds))
        .SetLoops(Tween::kForever);
}

Routine InspectionWindow::HearBuyer() {
    return m_SellAnim->MakeOffer(Bind(this, &InspectionWindow::EnterBooth));
}

void InspectionWindow::EnterBooth() {
    // The change of area is handed over as a callback, so this window has to stay open until then;
    // ReturnToHall closes it.
    ChangeAreaBehindPanel(Bind(this, &InspectionWindow::ReturnToHall));
}

void InspectionWindow::ReturnToHall() {
    SendNotification(MODULE_HIDE, ModuleType::Booth);
    UIManager::Instance().OpenWndBy(Wnd::Exhibition);
    CloseSelf();
    SendNotification(BOOTH_CLOSE);
}

void InspectionWindow::OnBack() {
    PostSound("Stop_ShouDianDianLiang");
    Stone().currentStage = StoneStage::BuyArea;
    CloseSelf();
    // Stone() still works after CloseSelf, as it is static and asks BoothManager. UpdateInfo fills
    // in the title and the offer of help, which the reopened window does not do in its Ready.
    UIManager::Instance().OpenWndBy(Wnd::BoothArea)->GetComponent<UI_BoothAreaLogic>()->UpdateInfo(Stone().BoothId);
}

} // namespace Quorvane

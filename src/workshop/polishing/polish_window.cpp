/*
 * Runs the polishing window as a chain of button presses and callbacks around the PolisherV2 found
 * in the scene. The first notification that carries pieces fills the stage and picks a path.
 * Without an exhibition piece, the sale button flies the coins, pays and leaves. With one, the
 * polish button flies the coins, pays and starts the polishing, whose progress leads to
 * CompletePolishing and the finish button. Both paths end in Leave, and the button handlers clear
 * `interactable` first, so that a repeated press neither pays nor leaves twice.
 */
#include "workshop/polishing/polish_window.h"

#include "foundation/cameras/rt_camera.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/windows/transition_panel.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/exhibition_proxy.h"
#include "platform/animation/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "workshop/polishing/jadeware.h"
#include "workshop/polishing/polisher.h"

namespace Quorvane {
namespace {

// Indexed by stage - 1, so it needs one key for each window that GetStage knows.
constexpr std::string_view kStageKeys[] = {"cs_text_26", "cs_text_27", "cs_text_28", "cs_text_29"};
constexpr float kPopSeconds = 0.5f;
/// The coins land this much further from their camera than the counter is from the windows' camera.
constexpr Vec3 kCoinDepth{0, 0, 2};

} // namespace

REGISTER_COMPONENT(UI_PolishLogicV2);

void UI_PolishLogicV2::Ready() {
    UI_Polishing::Ready();
    if (const Ref<Node> polisher = Node::FindInScene("Polisher")) {
        m_Polisher = polisher->GetComponent<PolisherV2>();
        m_Polisher->Active();
    }
}

// Notifications without pieces leave `initialized` untouched, because that test comes first. After
// one with pieces, later ones are ignored.
void UI_PolishLogicV2::HandleNotification(const NotifyArgs& args) {
    const auto pieces = args.Args.As<std::vector<UJade>>();
    if (!pieces || std::exchange(initialized, true) || !m_Polisher)
        return;
    m_Polisher->InitData(*pieces);
    m_Polisher->ShowJades();
    m_Polisher->SetBackground(INIT_BACKGROUND);

    if (const UJade* exhibit = m_Polisher->Exhibition()) {
        m_PaoGuangBtn->SetActive(true);
        BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_ClickPolish, {*exhibit, m_PaoGuangBtn});
    } else {
        OfferSale(m_Polisher->TotalPrice());
    }
}

// The callback is bound to this window, while the polisher is a component in the scene that may
// outlive it.
void UI_PolishLogicV2::OnDestroy() {
    if (m_Polisher)
        m_Polisher->onProgress = nullptr;
}

// Goes through screen coordinates because the counter and the coins are seen by different cameras.
Vec3 UI_PolishLogicV2::CoinTarget() const {
    const Vec3 onScreen = UIManager::Instance().UICamera()->WorldToScreen(m_GoldNumText->GetNode().Position());
    return RTCamera::CameraOf(RTCameraType::Polishing).ScreenToWorld(onScreen + kCoinDepth);
}

void UI_PolishLogicV2::OnShouChuBtnClick() {
    if (!std::exchange(m_ShouChuBtn->interactable, false))
        return;
    m_ShouChuBtn->SetActive(false);
    m_Polisher->PlayGoldAnimator(CoinTarget(), Bind(this, &UI_PolishLogicV2::CompleteSale));
}

void UI_PolishLogicV2::CompleteSale() {
    UpdateOwnerGold(m_Polisher->TotalPrice());
    ExitPolish();
}

void UI_PolishLogicV2::OnPaoGuangBtnClick() {
    // The guide presses this button from code, which a disabled button does not prevent.
    if (std::exchange(m_PaoGuangBtn->interactable, false))
        m_Polisher->PlayGoldAnimator(CoinTarget(), Bind(this, &UI_PolishLogicV2::BeginPolishing));
}

void UI_PolishLogicV2::BeginPolishing() {
    m_PaoGuangBtn->SetActive(false);
    m_JinDuImgA->SetActive(true);
    UpdateOwnerGold(m_Polisher->TotalPrice());

    m_Polisher->onProgress = Bind(this, &UI_PolishLogicV2::OnPolishingProgress);
    m_Polisher->SetBackground(POLISH_BACKGROUND);
    m_Polisher->StartPolishing();
    // The dereference needs no check: HandleNotification shows the polish button only when there
    // is an exhibition piece.
    const UJade& exhibit = *m_Polisher->Exhibition();
    ReportPolishStart(exhibit);
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_PolishBegin, {exhibit, m_PaoGuangBtn});
}

// The cast truncates, so 0.999 reads as 99%. The exact comparison with 1 works because
// PolishProgress returns or clamps to that very value.
void UI_PolishLogicV2::OnPolishingProgress(float ratio, float progress) {
    m_percentage->SetText(ToText(ratio));
    m_JinDuImgB->fillAmount = progress;
    PlayProgressText(GetStage(progress));
    m_BaiFenBi->SetText(fmt::format("{}%", static_cast<int>(progress * 100)));
    if (progress == 1)
        CompletePolishing();
}

// Progress arrives many times within one window: 0.26 and 0.28 are both stage 1, and the second
// returns early instead of restarting the pop.
void UI_PolishLogicV2::PlayProgressText(int stage) {
    if (std::exchange(m_Stage, stage) == stage)
        return;
    if (stage > 0)
        m_JinDuText->SetText(LocaleManager::GetString(kStageKeys[stage - 1]));
    const Ref<Node> text = &m_JinDuText->GetNode();
    // A pop that is still running would drive the scale against the new one.
    Tween::KillAllOf(text);
    text->SetLocalScale(0);
    Tween::Scale(text, 1, kPopSeconds).SetEase(Ease::OutBack);
}

void UI_PolishLogicV2::CompletePolishing() {
    m_Polisher->onProgress = nullptr;
    m_Polisher->SetBackground(RESULT_BACKGROUND);
    m_Polisher->FinishPolish();
    OfferFinish();
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_PolishEnd, {*m_Polisher->Exhibition(), m_WanChengBtn});
}

void UI_PolishLogicV2::OnWanChengBtnClick() {
    if (!std::exchange(m_WanChengBtn->interactable, false))
        return;
    ReportPolishEnd(*m_Polisher->Exhibition());
    ExitPolish();
}

void UI_PolishLogicV2::ExitPolish() {
    ChangeAreaBehindPanel(Bind(this, &UI_PolishLogicV2::Leave));
}

// The piece goes to ExhibitionProxy before Exit, which empties the list that `exhibit` points
// into.
void UI_PolishLogicV2::Leave() {
    if (const UJade* exhibit = m_Polisher->Exhibition()) {
        UJade placed = *exhibit;
        ExhibitionProxy::Instance().SetJade(placed);
    }
    SendNotification(BOOTH_CLOSE);
    m_Polisher->Exit();
    ReturnToHall();
}

} // namespace Quorvane

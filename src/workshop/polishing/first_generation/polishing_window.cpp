/*
 * Takes a batch of jade pieces from the workshop to sale or display. The first notification copies
 * the stage from the scene and lays the pieces in its slots. If one is an exhibition piece, the
 * polish button pays out and starts the stage, which reports progress back here until the piece is
 * done and can go to the booth. If none is, the batch is offered for sale at once. Flags and
 * button states are swapped as they are read, so that a second tap does not repeat a step.
 */
#include "workshop/polishing/first_generation/polishing_window.h"

#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/effects/anim_fac.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/jade_price.h"
#include "foundation/util/util.h"
#include "foundation/windows/transition_panel.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/exhibition_proxy.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "workshop/backdrop.h"
#include "workshop/polishing/first_generation/mesh_rotate.h"
#include "workshop/polishing/first_generation/polishing_stage.h"
#include "workshop/polishing/jadeware.h"
#include "workshop/records/workshop_rows.h"

namespace Quorvane {
namespace {

constexpr const char* kPraise[] = {"有点亮", "光可鉴人", "流光溢彩", "光芒万丈"};
constexpr float kPopStepSeconds = 0.2f;
constexpr float kPopLowScale = 0.8f;
constexpr int kPopBounces = 3;

constexpr float kCommonPieceScale = 2;
constexpr float kCoinEffectScale = 0.1f;
constexpr float kCoinEffectSeconds = 17;
constexpr float kPolishDelaySeconds = 1;
constexpr float kSaleSeconds = 2;

constexpr int kPercentPerGain = 4;
constexpr int kLeastGain = 3;
constexpr int kMostGain = 9;

} // namespace

REGISTER_COMPONENT(UI_PolishingLogic);

void UI_PolishingLogic::HandleNotification(const NotifyArgs& args) {
    jade = args.Args.As<std::vector<UJade>>().value();
    // Only the first notification builds the stage; a second pass would add the prices to
    // SellPrice again.
    if (!std::exchange(BInit, false))
        return;
    CopyStage();
    InitJadeMesh();
    if (HasExhibit())
        m_PaoGuangBtn->SetActive(true);
    else
        OfferSale(SellPrice);
    const Arg exhibit = HasExhibit() ? Arg(jade[BEx]) : Arg();
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_ClickPolish, {exhibit, m_PaoGuangBtn});
}

void UI_PolishingLogic::OnClear() {
    // The copy hangs under a scene node and not under this window, so it is destroyed by hand. It
    // is null if no notification came.
    if (RootGo)
        RootGo->Destroy();
}

void UI_PolishingLogic::CopyStage() {
    const Ref<Node> holder = Node::FindInScene("PolishIng");
    RootGo = Instantiate(*holder->Find("Root"), holder);
    SetBackdrop(INIT_BACKGROUND);
    RootGo->SetActive(true);
    RTCamera::CameraOf(RTCameraType::Polishing).SetEnabled(true);

    stage = RootGo->GetComponent<CPolishIng>();
    // Fingers stay unheard until PaoGuangCaoZuo enables the stage, since their handlers need the
    // progress bar handed over there.
    stage->SetEnabled(false);
    stage->SetAnimSlotAct(true);
    stage->stoneModelB = stage->tsSlot->Child(0);
    animatorsArr = stage->AnimSlot->FindAllInChildren<Animator>();
}

void UI_PolishingLogic::SetBackdrop(std::string_view textureName) {
    SetStageBackdrop(*RootGo->Find<MeshRenderer>("Select_Stone_Plane_01"), textureName);
}

void UI_PolishingLogic::InitJadeMesh() {
    for (int index = 0; index < std::ssize(jade); ++index) {
        const UJade& piece = jade[index];
        // Only the first exhibition piece is polished; a further one is laid among the common
        // pieces.
        if (piece.IsExhibition && !HasExhibit()) {
            ShowExhibit(piece);
            BEx = index;
        } else {
            ShowCommonPiece(piece);
        }
        SellPrice += static_cast<float>(SalePriceOf(piece));
    }
}

void UI_PolishingLogic::ShowExhibit(const UJade& piece) {
    Node& slot = animatorsArr.front()->GetNode();
    stage->gO = CreateJadeware(&slot, piece);
    // The display slot gets a skin of its own, because stoneModelB stays in its place for the
    // polishing. The copy's MeshRotate is off, so it does not turn apart from the piece.
    const Ref<Node> skin = Instantiate(*stage->stoneModelB, &slot);
    FitSkin(*skin->Child(0)->GetComponent<MeshRenderer>(), *stage->gO);
    skin->Child(0)->GetComponent<MeshRotate>()->SetEnabled(false);
    SetScaleByModel(slot, GetRow<PJade>(piece.ProtoId).model);
    skin->SetActive(true);
}

void UI_PolishingLogic::ShowCommonPiece(const UJade& piece) {
    // Slot 0 is kept for the exhibit even when there is none. With four slots the third common
    // piece takes slot 3; a fourth is not shown, but still counts in SellPrice.
    const size_t slotIndex = jadeGoList.size() + 1;
    if (slotIndex >= animatorsArr.size())
        return;
    const Ref<Node> jadeware = CreateJadeware(&animatorsArr[slotIndex]->GetNode(), piece);
    jadeware->SetLocalScale(kCommonPieceScale);
    jadeGoList.push_back(jadeware);
}

void UI_PolishingLogic::OnPaoGuangBtnClick() {
    if (std::exchange(BPaoGuangClick, false))
        JinBiAnim();
}

void UI_PolishingLogic::JinBiAnim() {
    AnimFac& effects = *m_AnimWnd->GetComponent<AnimFac>();
    for (const Ref<Node>& sold : jadeGoList) {
        effects.PlayAnim(effects.FX_JinBi, sold->Parent(), Vec3(0), m_GoldNumText->GetNode().Position(),
                         Vec3(kCoinEffectScale), kCoinEffectSeconds, true);
        sold->Destroy();
    }
    // If pieces were sold, polishing waits a second for their coins, because PaoGuangCaoZuo hides
    // the slots they start from.
    if (jadeGoList.empty())
        PaoGuangCaoZuo();
    else
        CallLater(kPolishDelaySeconds, [this] { PaoGuangCaoZuo(); });

    UpdateOwnerGold(SellPrice);
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_PolishBegin, {jade[BEx], m_PaoGuangBtn});
}

void UI_PolishingLogic::PaoGuangCaoZuo() {
    stage->SetAnimSlotAct(false);
    m_PaoGuangBtn->SetActive(false);
    m_JinDuImgA->SetActive(true);
    // The order matters: the stage needs the bar and this window before it hears fingers, and
    // GetDistance needs the copy that PaoGuangStartClick makes.
    stage->GetJinDuImgB_UIPolishingLogic(m_JinDuImgB, this);
    stage->PaoGuangStartClick(jade[BEx]);
    stage->SetEnabled(true);
    stage->GetDistance(true);
}

float UI_PolishingLogic::GetPercentage() const {
    return ShareToPolish(jade.at(BEx));
}

void UI_PolishingLogic::Setm_BaiFenBi(float SetBaiFenBi) {
    const auto percent = static_cast<int>(std::lround(SetBaiFenBi));
    m_BaiFenBi->SetText(fmt::format("{}%", percent));
    // The exchange comes last, so QiuYu changes only at a percentage that can give a label. On the
    // way up 11.6 rounds to 12 and shows one, 12.3 is 12 again and shows none, and a jump from 11
    // to 13 skips it.
    if (percent % kPercentPerGain == 0 && percent < 100 && std::exchange(QiuYu, percent) != percent)
        ShowFloatingGain();
}

// The number is drawn at random and does not measure the progress made.
void UI_PolishingLogic::ShowFloatingGain() {
    const Ref<Node> label = BundleManager::Instance().InstantiateFrom(Const::SINGLE_UI_COMMON_PATH, "m_FillText");
    Util::SetParent(label, &m_JinDuImgA->GetNode());
    label->FindInChildren<Text>()->SetText(fmt::format("+{}", Random::Range(kLeastGain, kMostGain + 1)));

    // The wheel's head is in the stage's world and the label in the UI, so the point goes by way
    // of the screen: out through the polishing camera, back through the UI camera. Without a hit
    // on the bar's plane the label keeps its position.
    const Vec3 head = stage->tsTorchSelf->Child(0)->Position();
    const Vec2 onScreen = RTCamera::CameraOf(RTCameraType::Polishing).WorldToScreen(head);
    if (const auto onBar = UIManager::Instance().UICamera()->ScreenToPlane(onScreen, m_JinDuImgA->GetNode()))
        label->SetPosition(*onBar);
}

void UI_PolishingLogic::SetGuangZeDuText(int praise) {
    // Finger moves repeat the same praise, which must not restart its pop.
    if (std::exchange(Count, praise) == praise)
        return;
    m_JinDuText->SetText(kPraise[praise]);
    Tween::RestartAll();
    const Ref<Node> text = &m_JinDuText->GetNode();
    const auto step = [&](float scale) { return Tween::Scale(text, scale, kPopStepSeconds).SetEase(Ease::OutBack); };
    Tween::Sequence(text)
        .Append(step(0))
        .Append(step(kPopLowScale))
        .Append(step(1).SetLoops(kPopBounces, LoopStyle::BackAndForth));
}

void UI_PolishingLogic::SetVFXAct(bool SetAct) {
    BGetVFXAct = SetAct;
    stage->ShowDust(SetAct);
}

void UI_PolishingLogic::DaMoWanCheng() {
    SetBackdrop(RESULT_BACKGROUND);
    // The finger may still be down; clearing the grinding flag stops its further moves from
    // counting.
    stage->EnableDaMo(false);
    OfferFinish();
}

void UI_PolishingLogic::OnShouChuBtnClick() {
    if (!std::exchange(m_ShouChuBtn->interactable, false))
        return;
    PostSound("Play_QiePingJinBi");
    const Ref<Node> goldRain =
        BundleManager::Instance().InstantiateFrom(fmt::format("{}/PolishIngGold", Const::SINGLE_UI_SKELETAL_PATH),
                                                  fmt::format("Gold_{0}", Util::GetSaleAnimType(SellPrice)));
    // The gold is credited below without waiting for the rain, whose callback then leaves the
    // window. It goes through the finish handler, so m_WanChengBtn must be interactable although
    // nobody pressed it.
    UIHelper::PlayVFX(goldRain, kSaleSeconds, Bind(this, &UI_PolishingLogic::OnWanChengBtnClick));

    // This sale goes unreported: it counts for no quest.
    Hall().Gold = SaturatedSum(Hall().Gold, TruncatedInt(SellPrice));
    MarkSaveChanged();
    // Sent here because EnterBooth sends it only when there is an exhibit.
    SendNotification(BOOTH_CLOSE);
}

void UI_PolishingLogic::OnWanChengBtnClick() {
    if (!std::exchange(m_WanChengBtn->interactable, false))
        return;
    if (HasExhibit())
        ReportPolishEnd(jade[BEx]);
    ChangeAreaBehindPanel(Bind(this, &UI_PolishingLogic::EnterBooth));
}

void UI_PolishingLogic::EnterBooth() {
    if (HasExhibit()) {
        // The piece is handed over before the notification, so that listeners can already find it.
        ExhibitionProxy::Instance().SetJade(jade[BEx]);
        SendNotification(BOOTH_CLOSE);
    }
    ReturnToHall();
}

} // namespace Quorvane

/*
 * Keeps the pieces in a sorted list and moves them through slots, coins and a turning rotator as
 * its caller asks. Slot 0 belongs to the exhibition piece and the others to the pieces for sale, a
 * split that ShowJades and PlayGoldAnimator both rely on. The calls build on each other: InitData,
 * then ShowJades, which names the parts, then StartPolishing, which finds them by those names.
 * From then until FinishPolish, finger movement reads the paint's remaining share and passes
 * changes to onProgress.
 */
#include "workshop/polishing/polisher.h"

#include <algorithm>

#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/effects/vfx_tools.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/tables/table_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/input/finger_listening.h"
#include "platform/physics/collider_3d.h"
#include "platform/scene/template.h"
#include "workshop/backdrop.h"
#include "workshop/polishing/jadeware.h"
#include "workshop/records/workshop_rows.h"

namespace Quorvane {
namespace {

constexpr const char* kJadeName = "Internal";
constexpr const char* kSkinName = "Surface";
constexpr float kCommonPieceScale = 1.5f;
constexpr float kCoinScale = 0.1f;
constexpr float kCoinSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(PolisherV2);

void PolisherV2::OnEnable() {
    ListenToFingers(this, &PolisherV2::OnFingerDown, &PolisherV2::OnFingerHeld, &PolisherV2::OnFingerUp);
}

void PolisherV2::OnDisable() {
    StopListeningToFingers(this);
}

void PolisherV2::Active() {
    m_Root->SetActive(true);
    RTCamera::CameraOf(RTCameraType::Polishing).SetEnabled(true);
}

void PolisherV2::InitData(std::vector<UJade> dataList) {
    m_DataList = std::move(dataList);
    // False sorts before true, so the negation puts the exhibition piece in front: ids 3, 5 and
    // exhibit 7 become 7, 3, 5. Exhibition looks at the front element alone and depends on this.
    std::ranges::sort(m_DataList, {}, [](const UJade& piece) { return std::pair(!piece.IsExhibition, piece.Id); });
}

const UJade* PolisherV2::Exhibition() const {
    return !m_DataList.empty() && m_DataList.front().IsExhibition ? &m_DataList.front() : nullptr;
}

float PolisherV2::TotalPrice() const {
    float total = 0;
    for (const UJade& piece : m_DataList)
        total += static_cast<float>(SalePriceOf(piece));
    return total;
}

std::vector<Ref<Animator>> PolisherV2::Slots() const {
    return m_Slots->FindAllInChildren<Animator>(Inactive::Include);
}

void PolisherV2::ShowJades() {
    const std::vector<Ref<Animator>> slots = Slots();
    // Slot 0 stays empty when there is no exhibition piece. Pieces beyond the last slot are not
    // shown, yet TotalPrice still counts them.
    size_t next = Exhibition() ? 0 : 1;
    for (const UJade& piece : m_DataList) {
        if (next < slots.size())
            ShowJade(*slots[next++], piece);
    }
}

void PolisherV2::ShowJade(Animator& slot, const UJade& piece) {
    const Ref<Node> jadeware = CreateJadeware(&slot.GetNode(), piece);
    jadeware->SetName(kJadeName);
    // Compares addresses, so `piece` must be a reference into m_DataList and not a copy.
    if (&piece == Exhibition()) {
        const Ref<Node> skin = Instantiate(*m_SkinTemplate, &slot.GetNode());
        FitSkin(*skin->GetComponent<MeshRenderer>(), *jadeware);
        skin->SetName(kSkinName);
        skin->SetActive(true);
        SetScaleByModel(slot.GetNode(), GetRow<PJade>(piece.ProtoId).model);
    } else {
        jadeware->SetLocalScale(kCommonPieceScale);
    }
    slot.SetActive(true);
    slot.SetEnabled(true);
}

void PolisherV2::SetBackground(std::string_view background) {
    SetStageBackdrop(*m_Background, background);
}

void PolisherV2::PlayGoldAnimator(Vec3 toPosition, Action onCompleted) {
    const std::vector<Ref<Animator>> slots = Slots();
    Tween lastFlight;
    for (size_t index = 1; index < slots.size(); ++index) {
        slots[index]->SetEnabled(false);
        if (const Ref<Node> coin = ReplaceWithCoin(slots[index]->GetNode())) {
            lastFlight = Tween::Move(coin, toPosition, kCoinSeconds).SetEase(Ease::OutSine);
            lastFlight.OnComplete([coin] { coin->Destroy(); });
        }
    }
    // The flights start together and last equally long, so the last one stands for all. With no
    // coin, lastFlight was never set and the callback runs at once.
    if (lastFlight.IsRunning())
        CallLater(kCoinSeconds, std::move(onCompleted));
    else
        CallIfSet(onCompleted);
}

Ref<Node> PolisherV2::ReplaceWithCoin(Node& slot) const {
    if (slot.ChildCount() == 0)
        return {};
    slot.Child(0)->SetActive(false);
    slot.SetLocalRotation(kNoRotation);
    slot.SetLocalScale(1);
    const Ref<Node> coin = Instantiate(*m_CoinTemplate, &slot);
    coin->SetLocalScale(kCoinScale);
    coin->SetActive(true);
    return coin;
}

void PolisherV2::StartPolishing() {
    m_Polishing = true;
    const std::vector<Ref<Animator>> slots = Slots();
    if (!m_Rotator || slots.empty())
        return;
    Animator& slot = *slots.front();
    Node& rotator = m_Rotator->GetNode();
    slot.SetEnabled(false);
    rotator.SetActive(true);
    rotator.SetRotation(slot.GetNode().Rotation());

    const Ref<Node> skin = slot.GetNode().Find(kSkinName);
    for (const Ref<Node>& part : {slot.GetNode().Find(kJadeName), skin}) {
        // Keep::World preserves the size that the slot's scale gave the parts. The zero local
        // position then centres them on the rotator, so they turn in place.
        part->SetParent(&rotator, Keep::World);
        part->SetLocalPosition({0, 0, 0});
    }
    skin->SetLayer(Const::LAYER_JADE);
    skin->AddComponent<MeshCollider>();

    m_Rotator->Play();
    // The slot can be hidden only now that the parts have left it, or they would vanish with it.
    slot.SetActive(false);
    m_Paint->SetActive(true);
}

void PolisherV2::OnFingerDown(const Finger& finger) {
    if (!m_Polishing || !Service<Input>().OnlyFinger())
        return;
    ShowGrinderAt(finger.position);
    SendNotification(GUIDE_POLISHING_MOVE);
}

void PolisherV2::OnFingerHeld(const Finger& finger) {
    if (!m_Polishing || !Service<Input>().OnlyFinger() || finger.ScaledDelta() == Vec2(0))
        return;
    ShowGrinderAt(finger.position);
    const float shareLeft = m_Paint->ShareLeft();
    // m_RatioA starts at 0, so a first reading above 0 counts as a change. After that, a stroke
    // that removes nothing moves the tool but neither grinds nor reports. With 0.8 left and 0.5 to
    // polish, the callback gets 0.2 and 0.4.
    if (std::exchange(m_RatioA, shareLeft) == shareLeft)
        return;
    m_Grinder->PlayPolishing(&m_Rotator->GetNode());
    CallIfSet(onProgress, 1 - shareLeft, PolishProgress(shareLeft, ShareToPolish(*Exhibition())));
}

void PolisherV2::OnFingerUp(const Finger&) {
    if (m_Polishing)
        HideGrinder();
}

void PolisherV2::ShowGrinderAt(Vec2 point) {
    m_Grinder->SetActive(true);
    m_Grinder->Move(point);
}

void PolisherV2::HideGrinder() {
    m_Grinder->StopPolishing();
    m_Grinder->SetActive(false);
}

// Clearing m_Polishing makes the finger handlers ignore input. The skin is sought under the
// rotator, where StartPolishing put it; hiding it bares the jade, which keeps turning.
void PolisherV2::FinishPolish() {
    m_Polishing = false;
    HideGrinder();
    m_Rotator->GetNode().Find(kSkinName)->SetActive(false);
    VFXTools::Play0007(m_Main);
}

// Children are destroyed under both the slots and the rotator, because StartPolishing moves the
// exhibition parts from one to the other. Pointers obtained from Exhibition are invalid once the
// list is cleared.
void PolisherV2::Exit() {
    m_RatioA = 0;
    m_DataList.clear();
    for (const Ref<Animator>& slot : Slots()) {
        slot->GetNode().DestroyChildren();
        slot->SetActive(false);
    }
    m_Rotator->GetNode().DestroyChildren();
    m_Rotator->SetActive(false);
    m_Paint->SetActive(false);
    m_Root->SetActive(false);
}

} // namespace Quorvane

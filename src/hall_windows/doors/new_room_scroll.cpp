/*
 * Shows a newly opened room on an animated scroll and then closes itself. InitViews sets the
 * folded pose, and a notification with the room's id fills in the texts and starts the animation,
 * the fireworks and the sound. When the animation ends, OnUnrolled enables the button and starts a
 * timer, so the window closes on a click or after three seconds. Both ways lead through
 * OnCloseWindow, which informs the guide and may ask for a rating.
 */
#include "hall_windows/doors/new_room_scroll.h"

#include "channel/windows/rating_tools.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/fireworks.h"
#include "platform/animation/tween.h"
#include "platform/scene/layout_rect.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr Vec2 kPaperSize{996, 405};
constexpr float kSecondsToClose = 3;
constexpr int kRoomThatAsksForRating = 4;

} // namespace

REGISTER_COMPONENT(UI_DoorJuanZhouLogic);

void UI_DoorJuanZhou::Init() {
    FindWidget(m_Halo, "m_Halo");
    FindWidget(m_Cong, "m_Cong");
    FindWidget(m_Reel, "m_Reel");
    FindWidget(m_Title, "m_Reel/m_Title");
    FindWidget(m_Star, "m_Reel/m_Title/m_Star");
    FindWidget(m_Desc, "m_Reel/m_Desc");
    FindWidget(m_Name, "m_Reel/m_Name");
    FindWidget(m_Flag, "m_Reel/m_Flag");
}

// The debug run does its own setup and passes an empty callback, so the button stays disabled and
// the scroll does not close by itself.
void UI_DoorJuanZhouLogic::OnEnable() {
    if (!m_DebugMode)
        return;
    Init();
    InitViews();
    UpdateView(1);
    PlayAnimation({});
}

void UI_DoorJuanZhouLogic::InitViews() {
    m_Halo->SetLocalRotation(kNoRotation);
    m_Halo->SetActive(false);
    m_Reel->SetActive(false);
    // The paper starts at full height and no width, so the resize unrolls it sideways.
    m_Reel->Layout()->SetSize({0, kPaperSize.y});
    for (Node* part : {m_Cong.Get(), m_Title.Get(), &m_Desc->GetNode(), &m_Name->GetNode(), m_Flag.Get()})
        part->SetLocalScale(0);

    const Ref<Button> back = GetComponent<Button>();
    // InitViews can run from both Ready and OnEnable; clearing first keeps a click from being
    // handled twice.
    back->clicked.Clear();
    back->clicked.Add(this, &UI_DoorJuanZhouLogic::OnBackButtonClicked);
    back->interactable = false;
}

void UI_DoorJuanZhouLogic::HandleNotification(const NotifyArgs& args) {
    const std::optional<int> roomId = args.Args.As<int>();
    if (!roomId)
        return;
    UpdateView(*roomId);
    PlayAnimation(Bind(this, &UI_DoorJuanZhouLogic::OnUnrolled));
    // A second notification replaces the running fireworks instead of adding another set.
    fireworks_.Stop();
    fireworks_ = StartRoutine(LaunchFireworks());
    PostSound("Play_JuanZhou");
}

void UI_DoorJuanZhouLogic::UpdateView(int roomId) {
    // The argument is the id of a room in the save, while m_RoomId keeps its row id. An unknown
    // room leaves the previous texts and m_RoomId in place.
    const auto room = Hall().GetRoomById(roomId);
    if (!room)
        return;
    m_RoomId = room->ProtoId;
    const PExhibitionRoom& row = GetRow<PExhibitionRoom>(m_RoomId);
    m_Name->SetText(LocaleManager::GetTableTranslateString(row, "name"));
    m_Desc->SetText(LocaleManager::GetTableTranslateString(row, "desc"));
    m_Star->SetText(ToText(row.unlock_require_star));
}

// With the default times the roller grows from 0 to 0.5 s. The paper unrolls from 0.5 to 0.8, name
// and flag grow from 0.5 to 0.7, and title and description from 0.6 to 0.8, when the callback
// runs.
void UI_DoorJuanZhouLogic::PlayAnimation(Action callback) {
    const auto grow = [this](Ref<Node> part) { return Tween::Scale(part, 1, m_ContentTime); };
    Tween::Sequence(&GetNode())
        .Append(Tween::Scale(m_Cong, 1, m_CongTime).SetEase(Ease::InSine))
        .AppendCall(Bind(this, &UI_DoorJuanZhouLogic::ShowPaperAndHalo))
        .Append(Tween::Resize(m_Reel, kPaperSize, m_ReelTime).SetEase(Ease::OutBack))
        .Join(grow(m_Title).SetDelay(m_ContentDelay))
        .Join(grow(&m_Desc->GetNode()).SetDelay(m_ContentDelay))
        .Join(grow(&m_Name->GetNode()))
        .Join(grow(m_Flag))
        .OnComplete(std::move(callback));
}

void UI_DoorJuanZhouLogic::ShowPaperAndHalo() {
    m_Halo->SetActive(true);
    // The halo's turn repeats forever, so an earlier one has to be ended before a new one starts.
    Tween::KillAllOf(m_Halo);
    Tween::RotateBy(m_Halo, {0, 0, 360}, m_HaloTime).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    m_Reel->SetActive(true);
}

void UI_DoorJuanZhouLogic::OnUnrolled() {
    GetComponent<Button>()->interactable = true;
    // Drops a countdown left from an earlier showing, which would close this one too soon.
    closing_.Stop();
    closing_ = StartRoutine(DelayCloseWindow());
}

Routine UI_DoorJuanZhouLogic::DelayCloseWindow() {
    co_await Seconds(kSecondsToClose);
    OnCloseWindow();
}

void UI_DoorJuanZhouLogic::OnBackButtonClicked() {
    // Cancels the pending countdown, so that OnCloseWindow does not run a second time after the
    // click. The fireworks routine ends with it.
    StopAllRoutines();
    OnCloseWindow();
}

void UI_DoorJuanZhouLogic::OnCloseWindow() {
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_UnlockNewRoom, {m_RoomId});
    CloseSelf();
    // Compares the row id, not the id that came with the notification.
    if (m_RoomId == kRoomThatAsksForRating)
        RatingTools::OpenRating();
}

} // namespace Quorvane

// What the save makes happen in the hall: doors open, and sweeper bots, the blessing bag and the tour bus arrive.

#include "channel/backend/network_helper.h"
#include "channel/event_tracking.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/game_setting.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/bots/sweep_bot_ctrl.h"
#include "hall/bus/tour_bus_ctrl.h"
#include "hall/exhibition_ctrl.h"
#include "hall/records/upgrade_rows.h"
#include "hall/rooms/exhibition_door_ctrl.h"
#include "hall/rooms/exhibition_room_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/animation/skeleton.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

// How long WaitAndOpenNewRoomVFX lets the door move before the guide or the window comes up.
constexpr float kDoorOpeningSeconds = 2;
constexpr int kFirstBagLevel = 5;
constexpr int kFirstBagSeconds = 10;
constexpr float kUploadSeconds = 3600;
constexpr float kGmUploadSeconds = 180;

// The numbers are sent as they are with the lucky gift events, so changing one changes what is
// reported.
enum LuckyGiftAction { kBagAppeared = 1, kBagTapped = 2, kBagWindowShown = 3 };

// Takes the room with the following id as the next goal. After the last room there is no such row,
// and both numbers are reported as 0.
void ReportNextGoal(int pRoomId) {
    const auto* next = FindRow<PExhibitionRoom>(pRoomId + 1);
    const int goal = next ? next->unlock_require_star : 0;
    const int left = next ? Hall().GetStars() - goal : 0;
    EventTracking::PostSceneMapEvent(pRoomId, std::to_string(goal), std::to_string(left));
}

void PlayFuDaiAnim(Ref<Node> bag) {
    constexpr int kTrack = 3;
    constexpr int kIdleClip = 2;
    constexpr int kFallClip = 3;
    const Ref<Skeleton> skeleton = UIHelper::Get<Skeleton>(bag, "m_FudaiAnim/FuDai");
    skeleton->SetActive(true);
    skeleton->Play(kTrack, kFallClip, Skeleton::Once);
    // Queued on the same track, the idle clip begins when the fall has ended and then loops.
    skeleton->Queue(kTrack, kIdleClip, Skeleton::Looping);
}

} // namespace

// Called at the start, when the stars change and when a door begins to open. It can be repeated
// freely, because a waiting door is marked open in the same pass.
void ExhibitionCtrl::SetDoorState() {
    for (const std::shared_ptr<UExhibitionRoom>& room : Hall().RoomList) {
        // Comes before the state changes, so a waiting door is shown as about to open and not as
        // already open.
        PlayDoorStateAnim(*room);
        if (room->DoorState != UExhibitionRoom::kDoorToOpen)
            continue;
        // Without this step the sound, the unlock event and the routine would be repeated at the
        // next call.
        room->DoorState = UExhibitionRoom::kDoorOpen;
        MarkSaveChanged();
        PostSound("Play_KaiMen");
        EventTracking::OnUnlockEvent("展厅解锁", std::to_string(room->ProtoId),
                                     GetRow<PExhibitionRoom>(room->ProtoId).name, 0);
        StartRoutine(WaitAndOpenNewRoomVFX(room));
        ReportNextGoal(room->ProtoId);
    }
}

void ExhibitionCtrl::PlayDoorStateAnim(const UExhibitionRoom& room) const {
    // A room of the save that has no node in the scene has no doors to show.
    if (const Ref<Node> node = FindRoom(room.ProtoId)) {
        for (const Ref<ExhibitionDoorCtrl>& door : node->FindAllInChildren<ExhibitionDoorCtrl>())
            door->ShowState(room.DoorState);
    }
}

// Takes the record by value, so that the shared pointer keeps it alive through the wait.
Routine ExhibitionCtrl::WaitAndOpenNewRoomVFX(std::shared_ptr<UExhibitionRoom> room) {
    co_await Seconds(kDoorOpeningSeconds);
    // The guide's first room leads on to the guide's next step. Other rooms open a window and
    // announce that the door is open.
    if (room->ProtoId == Const::GUIDE_FIRST_ROOM) {
        BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_OpenTable);
    } else {
        UIManager::Instance().OpenWndBy(Wnd::DoorJuanZhou);
        SendNotification(OPEN_DOOR_END, room->Id);
    }
}

// Adds the bots that are missing and leaves the others alone, so it can run at each level-up. The
// count is included in the range: with a SweepBotNum of 2, ids 0, 1 and 2 are looked at.
void ExhibitionCtrl::UpdateSweepBots() {
    for (int id = 0; id <= Hall().SweepBotNum; ++id) {
        const auto* row = FindRow<PSweepBot>(id);
        const auto isThisBot = [id](const Ref<SweepBotCtrl>& bot) { return bot->pSweepBot->id == id; };
        if (!row || row->sweep_room_ids.empty() || std::ranges::any_of(SweepBotList, isThisBot))
            continue;
        // A bot starts in the first room of its list: "3,4" gives 3. The list was checked for
        // being empty above, so there is a first entry.
        const int firstRoom = ParseInts(row->sweep_room_ids, ',').at(0);
        // The first listed table of that room stands for the whole room. If it is a five-bull
        // table, or the room has none, no bot is made this time.
        const auto table =
            std::ranges::find(TableList, firstRoom, [](const auto& ctrl) { return ctrl->pTable->exhibition_room; });
        if (table != TableList.end() && (*table)->pTable->special != PExhibitionTable::kFiveBull)
            NewSweepBot(*row, **table);
    }
}

void ExhibitionCtrl::NewSweepBot(const PSweepBot& pSweepBot, const ExhibitionTableCtrl& tableCtrl) {
    const Ref<Arrow> seat = tableCtrl.RandomVisitSeat();
    const Ref<Node> node = BundleManager::Instance().InstantiateFrom(Const::SINGLE_UI_SHARE_COMMON_PATH, "SweepBot");
    Util::SetParent(node, VisitorEnv());
    // The bot starts at a random seat of the table.
    node->SetPosition(seat->GetNode().Position());
    node->SetName(fmt::format("SweepBot-{}", pSweepBot.id));
    const Ref<SweepBotCtrl> bot = node->AddComponent<SweepBotCtrl>();
    bot->Init(pSweepBot);
    // The list is what keeps the next UpdateSweepBots from making a second bot with this id.
    SweepBotList.push_back(bot);
}

void ExhibitionCtrl::InitBless() {
    // Below level 5 nothing is marked, so a later level-up tries again. From then on the flag lets
    // the timer start just once.
    if (Hall().Level < kFirstBagLevel || InitBlessingBag)
        return;
    InitBlessingBag = true;
    StartRoutine(BlessingBagWaitForSeconds(kFirstBagSeconds));
}

Routine ExhibitionCtrl::BlessingBagWaitForSeconds(int time) {
    co_await Seconds(time);
    UpdateBlessingBag();
}

// Places at most one bag at a time. When it gives up it starts no new timer, and the next try
// comes with BLESSINGBAG_SPAWN.
void ExhibitionCtrl::UpdateBlessingBag() {
    if (BlessingBag || !Player().DailyVariableCount(Const::KEY_BLESSING_COUN) || Hall().RoomList.empty())
        return;
    // The draw is made among the rooms of the save, and the room's controller is then looked up by
    // that record. If the room drawn has no controller, no bag comes this time.
    const auto room =
        std::ranges::find(RoomList, Random::Pick(Hall().RoomList), [](const auto& ctrl) { return ctrl->room; });
    // The slot's children are the places where a bag can lie, and one is drawn at random.
    if (room != RoomList.end())
        NewBlessingBag(Random::Pick((*room)->BlessingBagSlot->Children()));
}

void ExhibitionCtrl::NewBlessingBag(Ref<Node> slot) {
    Appear();
    // Keeping the node here blocks further bags while this one exists.
    BlessingBag = BundleManager::Instance().InstantiateFrom(Const::SINGLE_UI_SHARE_COMMON_PATH, "BlessingBag");
    Util::SetParent(BlessingBag, slot);
    BlessingBag->SetName("BlessingBag");
    PlayFuDaiAnim(BlessingBag);
    // The bag falls whether or not it is seen, but it is heard only while the hall is on camera.
    if (RTCamera::IsOn(RTCameraType::Exhibition))
        PostSound("Play_FuDaiFallDown");
}

void ExhibitionCtrl::Appear() {
    EventTracking::OnClickLuckyGiftEvent(kBagAppeared);
}

// A tap is reported together with the window it opens, as two events in this order.
void ExhibitionCtrl::Click_InterfaceDisplay() {
    EventTracking::OnClickLuckyGiftEvent(kBagTapped);
    EventTracking::OnClickLuckyGiftEvent(kBagWindowShown);
}

void ExhibitionCtrl::NewTourBus() {
    const Ref<Node> bus = BundleManager::Instance().InstantiateFrom(Const::SINGLE_UI_COMMON_PATH, "TourBus");
    // The bus goes directly under the hall's node, not under VisitorEnv like the bots.
    Util::SetParent(bus, &GetNode());
    bus->GetComponent<TourBusCtrl>()->Init();
}

// Uploads at once and then sets a timer for its own next call: 3600 seconds, or 180 when OpenGM is
// on. Each outside call begins a chain of its own, so one is enough.
void ExhibitionCtrl::FixedUploadTime() {
    StartRoutine(NetworkHelper::UploadArchives({}));
    const float fixedUploadArchiveTime = GameSetting::OpenGM() ? kGmUploadSeconds : kUploadSeconds;
    CallLater(fixedUploadArchiveTime, Bind(this, &ExhibitionCtrl::FixedUploadTime));
}

} // namespace Quorvane

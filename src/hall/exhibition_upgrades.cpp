// The hall's six upgrade tracks.

#include <array>

#include "channel/event_tracking.h"
#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "guide/missions/novice_mission_proxy.h"
#include "hall/exhibition_proxy.h"
#include "hall/records/upgrade_rows.h"

namespace Quorvane {
namespace {

// The steps that follow a level change; a track lists them in the order it needs.
enum Deed { kPay, kNotify, kReport };

// What differs between the tracks, so that one StepUp can serve them all. The level is a pointer
// to a member of the hall record, and the report a pointer to a method of the proxy.
struct Track {
    int UExhibition::*level;
    CLIENT_NOTIFI_ID notification;
    void (ExhibitionProxy::*report)(int, int) const;
    /// What follows the new level. The listeners of a track that notifies first see the price still unpaid.
    std::array<Deed, 3> order = {kPay, kNotify, kReport};
    bool countsForMissions = true;
};

constexpr Track kTicket{&UExhibition::TicketLevel, TICKET_LEVEL_UP, &ExhibitionProxy::TicketPostLevelUpEvent};
constexpr Track kVisitor{.level = &UExhibition::VisitorLevel,
                         .notification = VISITOR_LEVEL_UP,
                         .report = &ExhibitionProxy::VisitorPostLevelUpEvent,
                         .order = {kNotify, kPay, kReport}};
// Here the report also comes before the payment, so both listeners and analytics run while the old
// balance still stands.
constexpr Track kTorch{.level = &UExhibition::TorchLevel,
                       .notification = TORCH_LEVEL_UP,
                       .report = &ExhibitionProxy::TorchPostLevelUpEvent,
                       .order = {kNotify, kReport, kPay}};
constexpr Track kTourBus{.level = &UExhibition::TourBusLevel,
                         .notification = TOUR_BUS_LEVEL_UP,
                         .report = &ExhibitionProxy::TourBusPostLevelUpEvent,
                         .order = {kNotify, kPay, kReport}};
// Keeps the default order, so its listeners already see the reduced balance.
constexpr Track kRealTorch{.level = &UExhibition::RealTorchLevel,
                           .notification = REAL_TORCH_LEVEL_UP,
                           .report = &ExhibitionProxy::RealTorchLevelUpEvent,
                           .countsForMissions = false};
constexpr Track kSweepBot{.level = &UExhibition::SweepBotNum,
                          .notification = SWEEP_BOT_LEVEL_UP,
                          .report = &ExhibitionProxy::SweepBotLevelUpEvent,
                          .countsForMissions = false};

// Moves a track up one row. Row must offer level, consume_type and consume_count. Nothing changes
// when the step is refused, and the caller gets no sign of it.
template <class Row>
void StepUp(ExhibitionProxy& proxy, const Track& track, bool adv) {
    // A reference into the hall record, so the exchange below writes the saved level itself.
    int& level = Hall().*track.level;
    // No row for the next level means that the track is at its top.
    const Row* next = FindRow<Row>(level + 1);
    if (!next || (!adv && proxy.GetCurrencyCount(next->consume_type) < next->consume_count))
        return;

    // The level is raised before any deed, so listeners and reports find the new one in place.
    // From level 3, before is 3 and the record already holds 4.
    const int before = std::exchange(level, next->level);
    for (const Deed deed : track.order) {
        if (deed == kPay)
            proxy.ChangeCurrency(adv ? Const::REWARD_ITEM_VIDEO : next->consume_type, -next->consume_count);
        else if (deed == kNotify)
            SendNotification(track.notification);
        else
            (proxy.*track.report)(before, next->level);
    }
    // Missions are checked last, when the step is paid, announced and reported.
    if (track.countsForMissions)
        NoviceMissionProxy::Instance().CheckMission(UNoviceMission::EType::LevelUp, 0);
}

void Report(std::string_view name, std::string_view type, int id, int before, int after) {
    EventTracking::PostOtherLevelupEvent(name, type, id, name, before, after, 0, 0, "金币");
}

} // namespace

void ExhibitionProxy::TicketLevelUp(bool adv) {
    StepUp<PTicketFeeLevel>(*this, kTicket, adv);
}

void ExhibitionProxy::VisitorLevelUp(bool adv) {
    StepUp<PVistorNumLevel>(*this, kVisitor, adv);
}

void ExhibitionProxy::TorchLevelUp(bool adv) {
    StepUp<PTorchPowerLevel>(*this, kTorch, adv);
}

void ExhibitionProxy::TourBusLevelUp(bool adv) {
    StepUp<PTourBusLevel>(*this, kTourBus, adv);
}

void ExhibitionProxy::RealTorchLevelUp(bool adv) {
    StepUp<PRealTorchPowerLevel>(*this, kRealTorch, adv);
}

void ExhibitionProxy::SweepBotLevelUp() {
    // SweepBotNum serves as the level and starts at 0, so the first bot is row 1.
    const auto* next = FindRow<PSweepBot>(Hall().SweepBotNum + 1);
    // Bots have a condition that StepUp does not know: the room named in the row must be unlocked.
    // StepUp then finds the row again and tests the price. As adv is false, the row's price always
    // applies.
    if (next && Hall().GetRoomByProtoId(next->room_unlocked))
        StepUp<PSweepBot>(*this, kSweepBot, /*adv=*/false);
}

// These six methods are what the tracks' report pointers refer to. They only supply the labels and
// the id; the levels come from StepUp.
void ExhibitionProxy::TicketPostLevelUpEvent(int beforeLevel, int level) const {
    Report("收益率", "收益率升级", 2, beforeLevel, level);
}

void ExhibitionProxy::VisitorPostLevelUpEvent(int beforeLevel, int level) const {
    Report("浏览量", "浏览量升级", 1, beforeLevel, level);
}

void ExhibitionProxy::TorchPostLevelUpEvent(int beforeLevel, int level) const {
    Report("锯片寿命", "锯片寿命升级", 3, beforeLevel, level);
}

void ExhibitionProxy::TourBusPostLevelUpEvent(int beforeLevel, int level) const {
    Report("观光人数", "观光人数升级", 4, beforeLevel, level);
}

void ExhibitionProxy::RealTorchLevelUpEvent(int beforeLevel, int level) const {
    Report("手电筒电量", "手电筒电量", 4, beforeLevel, level);
}

void ExhibitionProxy::SweepBotLevelUpEvent(int beforeLevel, int level) const {
    Report("扫地机器人数", "扫地机器人升级", 4, beforeLevel, level);
}

} // namespace Quorvane

/*
 * Takes a player from a booth's cell into the booth, by ticket or by video, with both ways meeting
 * in EnterBooth. That method reports the choice if asked to, then swaps the windows behind the
 * transition. The amount travels along as realCostMoney: positive after a ticket, minus the
 * player's gold after a video.
 */
#include "hall_windows/table_options/booth_entry.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/windows/transition_panel.h"
#include "hall/exhibition_proxy.h"
#include "hall/tables/exhibit_table_options_proxy.h"
#include "hall_windows/price_look.h"
#include "hall_windows/table_options/booth_cell.h"
#include "stone/records/stone_rows.h"
#include "workshop/records/workshop_rows.h"

namespace Quorvane {
namespace {

void ReportChoice(const PExhibitionTable& row, const std::string& grade) {
    const int mapchapter = row.exhibition_room;
    const int mapid = JadeOf(row).id;
    // Rooms count from 1, so room 3 is RoomList[2]. With two rooms in the hall, a choice for room
    // 3 sends a single event as not passed and no choose event.
    if (std::ssize(Hall().RoomList) < mapchapter) {
        EventTracking::PostBattleMapEvent(mapchapter, mapid, /*passed=*/0);
        return;
    }
    for (const auto& table : Hall().RoomList[mapchapter - 1]->TableList)
        EventTracking::PostBattleMapEvent(mapchapter, mapid, table->HasJade(mapid));
    EventTracking::PostBattleChooseEvent(grade, mapchapter, mapid);
}

} // namespace

int AdThreshold(const PBooth& booth) {
    return AdThreshold(booth.require_gold, booth.adv_show_rate);
}

void BoothEntry::PayAndEnter() const {
    if (const int paid = ExhibitTableOptionsProxy::Instance().PayBoothTicket(boothId); paid >= 1)
        EnterBooth(paid);
}

void BoothEntry::OfferVideo(Vec3 buttonPosition) const {
    if (const int threshold = AdThreshold(GetRow<PBooth>(boothId)); Hall().Gold < threshold) {
        // The window is opened first, because position and amount reach it through the
        // notification, in this order.
        UIManager::Instance().OpenWndBy(Wnd::PriceDiffTip);
        SendNotification(PRICE_TIP, ArgList{buttonPosition, threshold});
        return;
    }
    // Copies the entry, and reads the gold when the reward comes, as it may have changed since the
    // tap.
    PlayAdAndReport(AdPlacement::RuChangJiHui, GrantOn::Reward, [entry = *this] {
        const int allGold = Hall().Gold;
        ExhibitionProxy::Instance().AdvAddCoin(-allGold);
        entry.EnterBooth(-allGold);
    });
}

void BoothEntry::EnterBooth(int realCostMoney) const {
    if (reportedTable)
        ReportChoice(*reportedTable, grade);
    // Captures copies, so the change does not depend on this entry living on.
    ChangeAreaBehindPanel([window = window, boothId = boothId, realCostMoney] {
        UIManager& windows = UIManager::Instance();
        windows.OpenWndBy(window);
        SendNotification(BOOTH_INIT, ArgMap{{"boothId", boothId}, {"realCostMoney", realCostMoney}});
        windows.CloseWndBy(Wnd::ExhibitTableOptions);
        windows.CloseWndBy(Wnd::Exhibition);
    });
}

} // namespace Quorvane

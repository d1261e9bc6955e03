#include "drive/command.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"

namespace Quorvane {
namespace {

bool IsOfKind(const UStone& stone, std::string_view kind) {
    if (kind == "maybe")
        return stone.IsMayStoneCore;
    if (kind == "jade")
        return stone.IsHaveCore;
    return kind == "plain" && !stone.IsHaveCore && !stone.IsMayStoneCore;
}

} // namespace

/// A real tap, by a player who can see into the stones.
DRIVE_COMMAND(TapStone, "tap-stone jade|plain|maybe") {
    for (const auto& [slot, stone] : BoothManager::Instance().stoneCtrlDict) {
        if (IsOfKind(*stone->uStone, words[0])) {
            driver.Tap(RTCamera::CameraOf(RTCameraType::Booth).WorldToScreen(stone->GetNode().Position()));
            return;
        }
    }
    throw DriveError("the booth has no such stone");
}

/// Goes from the hall into any booth as its table's option would, but without the table or the ticket.
/// "paired" makes a booth that can have a may-core pair have one.
DRIVE_COMMAND(EnterBooth, "enter-booth ID [paired]") {
    if (words.Count() > 1)
        BoothManager::Instance().iMayStoneCoreProtectCount = Const::PROTECT_MAYSTONECORE_COUNT;
    const auto& booth = GetRow<PBooth>(static_cast<int>(words.Number(0)));
    const bool isPriced = GetRow<PExhibitionTable>(booth.exhibition_table).HasPricedBooth();
    UIManager::Instance().OpenWndBy(isPriced ? Wnd::ChargeBoothArea : Wnd::BoothArea);
    SendNotification(BOOTH_INIT, ArgMap{{"boothId", booth.id}, {"realCostMoney", isPriced ? 0 : booth.require_gold}});
    UIManager::Instance().CloseWndBy(Wnd::Exhibition);
    driver.Frames(2);
}

} // namespace Quorvane

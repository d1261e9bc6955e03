#include "garden/pond/windows/offline_essence_window.h"

#include <algorithm>

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/window_names.h"
#include "hall/records/exhibition.h"
#include "hall/wall_timers.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {
namespace {

void CloseWnd() {
    UIManager::Instance().CloseWndBy(Wnd::VillaOfflineIncome);
}

} // namespace

REGISTER_COMPONENT(UI_VillaOfflineIncomeLogic);

int OfflineEssenceOf(int minutes) {
    const UExhibition& hall = Hall();
    int total = 0;
    const int ofOneTable = minutes * ConfigInt(Const::KEY_OFFLINE_INCOME_PRODUCE_GOLD_SPEED);
    for (const auto& room : hall.RoomList) {
        for (const auto& table : room->TableList) {
            if (table->Level >= 1)
                total += ofOneTable;
        }
    }
    Log::Info("normal totalEnssence={}", total);
    if (hall.DigShop.Id > 0)
        total += minutes * GetRow<PDigShop>(hall.DigShop.Level).output_gold;
    Log::Info("digshop totalEssence={}", total);
    if (hall.WuNiuRoom.Status == UWuNiuRoom::kOpen)
        total += minutes * ConfigInt(Const::KEY_WUNIU_MAX_JADES) * ConfigInt(Const::KEY_WUNIU_TICKET_INCOME);
    Log::Info("wuniu totalEssence={}", total);
    for (const auto& skin : hall.BuildingSkins) {
        if (skin->State == UBuildingSkin::kInUse)
            total += minutes * GetRow<PBuildingSkin>(skin->ProtoId).offline_income;
    }
    return total;
}

void VillaOfflineIncomeProxy::ClaimOfflineIncome(int essence) {
    Hall().AddEssence(essence);
    UserManager::Instance().MaybeChanged(false);
    SendNotification(VILLA_ESSENCE_CHANGED);
}

void UI_VillaOfflineIncome::Init() {
    FindWidget(m_IncomeText, "Root/Content/Income/Value/m_IncomeText");
    FindWidget(m_IncomeText2, "Root/Content2/Income/Value/m_IncomeText2");
    FindWidget(m_AdvClaimBtn, "Root/Content2/m_AdvClaimBtn");
    FindWidget(m_ClaimBtn, "Root/m_ClaimBtn");
}

void UI_VillaOfflineIncomeLogic::Ready() {
    UIHelper::AddButtonClick(m_ClaimBtn, this, &UI_VillaOfflineIncomeLogic::OnClaim);
    UIHelper::AddButtonClick(m_AdvClaimBtn, this, &UI_VillaOfflineIncomeLogic::OnAdvClaim);
    const int minutes = int(std::min<double>(MinutesAway(), ConfigInt(Const::KEY_OFFLINE_INCOME_MAX_TIME)));
    const int total = OfflineEssenceOf(minutes);
    totalEssence = total + total * VipSystemProxy::Instance().VipSystemRewards(VipSystemProxy::kOfflinePercent) / 100;
    MoretotalEssence = 2 * totalEssence;
    m_IncomeText->SetText(Format("x {0}", totalEssence));
    m_IncomeText2->SetText(Format("x {0}", MoretotalEssence));
    EventTracking::OnAdButtonEvent(AdPlacement::VillaLiXian);
}

void UI_VillaOfflineIncomeLogic::OnClaim() {
    VillaOfflineIncomeProxy::Instance().ClaimOfflineIncome(totalEssence);
    CloseWnd();
}

void UI_VillaOfflineIncomeLogic::OnAdvClaim() {
    PlayAdAndReport(
        AdPlacement::VillaLiXian, GrantOn::Reward,
        [essence = 2 * totalEssence] {
            VillaOfflineIncomeProxy::Instance().ClaimOfflineIncome(essence);
            CloseWnd();
        },
        CountsFor::QuestsOnly);
}

} // namespace Quorvane

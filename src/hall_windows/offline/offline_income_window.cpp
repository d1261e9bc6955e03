#include "hall_windows/offline/offline_income_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "hall/wall_timers.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {
namespace {

void CloseWnd() {
    SendNotification(VILLA_BEGINNER_STAER);
    UIManager::Instance().CloseWndBy(Wnd::OfflineIncome);
}

void PayUpTo(int gold, int& paid) {
    if (gold > paid)
        OfflineIncomeProxy::Instance().ClaimOfflineIncome(gold - std::exchange(paid, gold));
}

} // namespace

REGISTER_COMPONENT(UI_OfflineIncomeLogic);

void OfflineIncomeProxy::ClaimOfflineIncome(int gold) {
    Hall().AddCoin(gold);
    MarkSaveChanged();
    SendNotification(GOLD_CHANGED);
}

void UI_OfflineIncome::Init() {
    FindWidget(m_IncomeText, "Root/Content/Income/Value/m_IncomeText");
    FindWidget(m_IncomeText2, "Root/Content2/Income/Value/m_IncomeText2");
    FindWidget(m_AdvClaimBtn, "Root/Content2/m_AdvClaimBtn");
    FindWidget(m_ClaimBtn, "Root/m_ClaimBtn");
}

void UI_OfflineIncomeLogic::Ready() {
    UIHelper::AddButtonClick(m_ClaimBtn, this, &UI_OfflineIncomeLogic::OnClaimBtnClick);
    UIHelper::AddButtonClick(m_AdvClaimBtn, this, &UI_OfflineIncomeLogic::OnAdvClaimBtnClick);
    OnInitContext();
}

void UI_OfflineIncomeLogic::HandleNotification(const NotifyArgs& /*args*/) {
    // The save that follows a pause forgets this absence, and the game may be closing for good.
    PayUpTo(totalGold, *paid_);
}

void UI_OfflineIncomeLogic::OnInitContext() {
    const int minute = static_cast<int>(std::min<double>(MinutesAway(), ConfigInt(Const::KEY_OFFLINE_INCOME_MAX_TIME)));
    totalGold = 0;
    CalcNormalOfflineIncome(minute);
    CalcDigShopOfflineIncome(minute);
    CalcWuNiuOfflineIncome(minute);
    CalcBuildingOfflineIncome(minute);
    totalGold += totalGold * VipSystemProxy::Instance().VipSystemRewards(VipSystemProxy::kOfflinePercent) / 100;
    MoretotalGold = 2 * totalGold;

    m_IncomeText->SetText(Format("x {0}", totalGold));
    m_IncomeText2->SetText(Format("x {0}", MoretotalGold));
    EventTracking::OnAdButtonEvent(AdPlacement::LiXian);
}

void UI_OfflineIncomeLogic::CalcNormalOfflineIncome(int minute) {
    const int ofOneTable = minute * ConfigInt(Const::KEY_OFFLINE_INCOME_PRODUCE_GOLD_SPEED);
    for (const auto& room : Hall().RoomList) {
        for (const auto& table : room->TableList) {
            if (table->Level > 0)
                totalGold += ofOneTable;
        }
    }
    Log::Info("normal totalgold={}", totalGold);
}

void UI_OfflineIncomeLogic::CalcDigShopOfflineIncome(int minute) {
    if (Hall().DigShop.Id > 0)
        totalGold += minute * GetRow<PDigShop>(Hall().DigShop.Level).output_gold;
    Log::Info("digshop totalgold={}", totalGold);
}

void UI_OfflineIncomeLogic::CalcWuNiuOfflineIncome(int minute) {
    if (Hall().WuNiuRoom.Status == UWuNiuRoom::kOpen)
        totalGold += minute * ConfigInt(Const::KEY_WUNIU_MAX_JADES) * ConfigInt(Const::KEY_WUNIU_TICKET_INCOME);
    Log::Info("wuniu totalgold={}", totalGold);
}

void UI_OfflineIncomeLogic::CalcBuildingOfflineIncome(int minute) {
    for (const auto& skin : Hall().BuildingSkins) {
        if (skin->State == UBuildingSkin::kInUse)
            totalGold += minute * GetRow<PBuildingSkin>(skin->ProtoId).offline_income;
    }
}

void UI_OfflineIncomeLogic::OnClaimBtnClick() {
    PayUpTo(totalGold, *paid_);
    CloseWnd();
}

void UI_OfflineIncomeLogic::OnAdvClaimBtnClick() {
    PlayAdAndReport(AdPlacement::LiXian, GrantOn::Reward, [gold = MoretotalGold, paid = paid_] {
        PayUpTo(gold, *paid);
        CloseWnd();
    });
}

} // namespace Quorvane

/*
 * Builds the hall's main window and keeps it in step with the game. Ready sets up the table hints,
 * wires the buttons, draws every part once and then greets the player; from there on
 * HandleNotification redraws only what a notification concerns. What must outlast the window, such
 * as the counters that limit the greetings, is kept in ExhibitionProxy and not in members.
 */
#include "hall_windows/main/exhibition_window.h"

#include "foundation/cameras/rt_camera.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "foundation/walkers/guest.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/exhibition_proxy.h"
#include "hall/thieves/thief_ctrl.h"
#include "hall/visitors/vistor_producer_ctrl.h"
#include "hall_windows/main/entry_pop_ups.h"
#include "hall_windows/main/hall_header.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "rewards/gifts/special_gift_ctrl.h"

namespace Quorvane {
namespace {

/// With less gold than this, the guide recommends the tour bus.
constexpr int kShortOfGold = 500;
// With 3 rooms in RoomList GiftFun returns at once, with 4 it goes on.
constexpr size_t kRoomsForFestivals = 4;

void AskGuide(GuideStep step, ArgList args = {}) {
    BeginnerGuideProxy::Instance().CheckGuide(step, std::move(args));
}

} // namespace

REGISTER_COMPONENT(UI_ExhibitionLogic);
REGISTER_COMPONENT(UI_LiveStreamBtnCtrl);

void UI_ExhibitionLogic::SetInterestNotify() {
    // This list and the switch in HandleNotification belong together: an ID that has a case there
    // is listed here too.
    mNotificationList = {EXHIBITION_LEVEL_UP,    TABLE_JADE_CHANGED,
                         STAR_CHANGED,           GOLD_CHANGED,
                         UPDATE_HEADER_GOLD,     TICKET_LEVEL_UP,
                         VISITOR_LEVEL_UP,       TORCH_LEVEL_UP,
                         OPEN_OFFLINE_INCOME,    ROOM_UNLOCK_TABLE,
                         APPLICATION_RESUME,     DIG_SHOP_UNLOCKED,
                         USER_NAME_CHANGED,      BUS_ARRIVE,
                         BUILDING_SKIN_UNLOCKED, BUILDING_SKIN_STATE_CHANGED,
                         TIP_CLICK_GOLD,         BIGTUENTABLE_REFRESHED,
                         DIAMOND_CHANGED,        QUEST_COMPLETED,
                         QUEST_FINISHED,         QUEST_REFRESHED,
                         THIEF_CREATE,           ROOM_UNLOCK_ROOM};
}

void UI_ExhibitionLogic::Ready() {
    tableHints_ = GetNode().GetOrAddComponent<TableHints>();
    // The widgets must be handed over before OnInitContext, because UpdateTableState already
    // copies its marks from them.
    tableHints_->widgets = tableWidgets_;
    OnInitEvent();
    OnInitContext();
}

void UI_ExhibitionLogic::OnInitContext() {
    // Comes before InitExhibition, whose pop-up checks read the daily variables.
    Player().dailyVariableInit();
    InitExhibition();
    // Every return to the hall builds this window anew: the clean-up below would throw its template away each time.
    UIManager::Instance().KeepTemplate(Wnd::Exhibition);
    Util::ClearMemory();
}

// Gives each part its first drawing. Notifications report only later changes, so a new part needs
// a call here as well as a case in HandleNotification.
void UI_ExhibitionLogic::InitExhibition() {
    UpdateHeader();
    UpdateBottom();
    UpdateDoorState();
    tableHints_->UpdateTableState();
    UpdateDigShopState();
    RTCamera::Open(RTCameraType::Exhibition);

    RefreshQuestRedpoint();
    RefreshLevelupRedpoint();
    RefreshQuestButtonState();
    UpdateBigtu();
    UpdateWuNiuLibBtn();
    EntryPopUps::SetUpRew();
    UpdateNoviceMission();
    UpdateVipSyetem();
    InitThiefHpBar();
    InitWNActivityTip();
    InitVappButton();
    UIManager::Instance().SetLog("");

    GreetPlayer();
    PostSound("Stop_BGM_TiaoShiTou");
    PostSound("Play_BGM_Main");
}

void UI_ExhibitionLogic::GreetPlayer() {
    // Every build of the window raises the counter: from -1 it becomes 0 and counts as the first,
    // the next build makes it 1 and does not.
    const bool firstOfLaunch = ++ExhibitionProxy::Instance().EnterExhibitionNum <= 0;
    // The guide is asked before the offline income, because CheckOfflineIncome stays silent while
    // the guide is running.
    AskGuide(GuideStep::D_FirstEnter);
    if (firstOfLaunch)
        EntryPopUps::CheckOfflineIncome();
    GiftFun();
    EntryPopUps::Poster();
}

void UI_ExhibitionLogic::HandleNotification(const NotifyArgs& args) {
    switch (args.NotifyID) {
    // Time may have passed in the background, so what hangs on the clock or the day is checked
    // again. The hints for raising tables do not, and are left alone.
    case APPLICATION_RESUME:
        EntryPopUps::CheckOfflineIncome();
        tableHints_->UpdateUiState(TableHints::kDailyDiamonds);
        UpdateBigtu();
        break;
    case GOLD_CHANGED:
        UpdateHeader();
        // At 499 the guide is asked, at 500 it is not. The question is repeated with each change
        // of gold below the limit.
        if (Hall().Gold < kShortOfGold)
            AskGuide(GuideStep::D_CLICK_BUS, {m_TourBusBtn});
        break;
    // TableHints::CreditDiamonds sends this one, which is how collected diamonds get into the
    // header.
    case DIAMOND_CHANGED:
    case EXHIBITION_LEVEL_UP:
    case TABLE_JADE_CHANGED:
    case STAR_CHANGED:
        OnProgressChanged();
        break;
    case UPDATE_HEADER_GOLD:
        UpdateGoldNum();
        break;
    case ROOM_UNLOCK_ROOM:
        // The new room may be the one that brings the hall up to kRoomsForFestivals.
        GiftFun();
        break;
    case ROOM_UNLOCK_TABLE:
        AskGuide(GuideStep::D_SPECIAL_TABLE, {args.Args});
        break;
    case BUS_ARRIVE:
        Log::Info("大巴车到达通知");
        AskGuide(GuideStep::D_UpgradeTourist1, {m_LevelUpBtn});
        break;
    case BUILDING_SKIN_UNLOCKED:
        RefreshLevelupRedpoint();
        AskGuide(GuideStep::D_BUILDING_SKIN, {m_LevelUpBtn});
        break;
    case BUILDING_SKIN_STATE_CHANGED:
        RefreshLevelupRedpoint();
        AskGuide(GuideStep::D_BS_DELIVER_TIP, {m_LevelUpBtn});
        break;
    case USER_NAME_CHANGED:
        header_->RefreshName();
        break;
    case THIEF_CREATE:
        UpdateThiefHp(args.Args.As<Ref<ThiefCtrl>>());
        break;
    case TIP_CLICK_GOLD:
        // Two arguments are expected, the amount as text and then the coin's node. If the first is
        // not a string, nothing is shown.
        if (const auto amount = args.Args[0].As<std::string>())
            OnClickGold(*amount, args.Args[1].As<Ref<Node>>());
        break;
    case DIG_SHOP_UNLOCKED:
        UpdateDigShopState();
        break;
    case BIGTUENTABLE_REFRESHED:
        UpdateBigtu();
        break;
    case QUEST_COMPLETED:
    case QUEST_FINISHED:
    case QUEST_REFRESHED:
        RefreshQuestRedpoint();
        break;
    default:
        break;
    }
}

// Level and stars decide about several parts at once, so these are refreshed together. Poster can
// be called each time because its own counter stops it once its turn is used.
void UI_ExhibitionLogic::OnProgressChanged() {
    UpdateHeader();
    UpdateBigtu();
    RefreshQuestButtonState();
    tableHints_->UpdateUiState(TableHints::kUpHints);
    UpdateWuNiuLibBtn();
    EntryPopUps::Poster();
}

void UI_ExhibitionLogic::UpdateHeader() {
    header_->Refresh();
    // Read again with each full header refresh, so a switch value that changes while the window is
    // open still takes effect.
    UpdateSpeedUpChoice();
}

void UI_ExhibitionLogic::UpdateGoldNum() {
    header_->RefreshGold();
    Log::Info("TotalVisit={}", Guest::TotalVisit());
}

void UI_ExhibitionLogic::GiftFun() {
    if (Hall().RoomList.size() < kRoomsForFestivals)
        return;
    // Only the first pass that gets here brings the records up to date, counting from -1; later
    // passes just redraw the button. With too few rooms the counter is not touched, so the check
    // is still due when the room arrives.
    if (++ExhibitionProxy::Instance().EnterGiftNum <= 0)
        EntryPopUps::CheckSpecialGift();
    m_SpecialGift->Init();
    // Read after Init, which may change the state of the scroll view that the place has to match.
    festivalPlace_->SetActive(m_SpecialGift->GetNode().Find("m_ScrollView")->IsActive());
}

} // namespace Quorvane

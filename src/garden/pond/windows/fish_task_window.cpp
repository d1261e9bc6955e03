/*
 * Runs the window where fish food is gained: it shows the store and its capacity level, sells the
 * next level, and gives food or new tasks for videos. Ready draws everything that depends on the
 * save, and after that notifications and button handlers redraw just the parts they affect. Videos
 * finish later, so their callbacks change the save first and touch the window only if it still
 * exists. The countdown to the daily renewal is refreshed from Update at intervals.
 */
#include "garden/pond/windows/fish_task_window.h"

#include <cmath>
#include <string>

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "garden/pond/fish_pond_ctrl.h"
#include "garden/pond/windows/fish_task_list.h"
#include "garden/villa_lib_proxy.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/records/exhibition.h"
#include "platform/core/format.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "rewards/dialogs/reward_dialog.h"
#include "rewards/progress_bar.h"
#include "rewards/quests/quest_manager.h"

namespace Quorvane {
namespace {

// The countdown text is rebuilt at this interval instead of on each frame.
constexpr float kRenewalRefreshSeconds = 5;
constexpr Color kUnaffordable{1, 0.3f, 0.3f, 1};
constexpr Color kAffordable{1, 1, 1, 1};

UVilla& Villa() {
    return Hall().Villa;
}

// The gift of one video grows with the capacity level, which is stored from 0: a base of 10 at
// level 2 gives 10 * 3 = 30.
int FishFoodPerAd() {
    return FishPondCtrl::Instance().VillaTaskAdAddFishFoods() * (Villa().FishFoodCapacityLevel + 1);
}

} // namespace

REGISTER_COMPONENT(UI_VillaFishTaskLogic);

// Shows the two or three largest units that matter. For 90061 seconds that is 1 day, 1 hour and 1
// minute, with the last second dropped; 5400 gives 1 hour 30 minutes, and 75 gives 1 minute 15
// seconds.
std::string RenewalTimeText(double secondsToMidnight) {
    // Fractions are cut off, and a time already past counts as 0, which ends in the branch for
    // seconds alone.
    const auto whole = std::int64_t(std::max(0.0, std::floor(secondsToMidnight)));
    const std::int64_t days = whole / 86400;
    const std::int64_t hours = whole / 3600 % 24;
    const std::int64_t minutes = whole / 60 % 60;
    const std::int64_t seconds = whole % 60;
    std::string left;
    if (days > 0)
        left = LocaleManager::GetString("string_format_0022", days, hours, minutes);
    else if (hours > 0)
        left = LocaleManager::GetString("string_format_0023", hours, minutes);
    else if (minutes > 0)
        left = LocaleManager::GetString("string_format_0024", minutes, seconds);
    else
        left = LocaleManager::GetString("string_format_0025", seconds);
    // The time is formatted first and then placed as a whole into the surrounding sentence.
    return LocaleManager::GetString("string_format_0021", left);
}

// Binds the widgets by their path in the window's node tree. The logic class uses them without
// null tests, so moving or renaming a node there means changing its path here.
void UI_VillaFishTask::Init() {
    FindWidget(m_FeedingBtn, "Root/Title/m_FeedingBtn");
    FindWidget(m_Progress, "Root/Title/m_FeedingBtn/m_Progress");
    FindWidget(m_ProgressFill, "Root/Title/m_FeedingBtn/m_Progress/m_ProgressFill");
    FindWidget(m_ProgressText, "Root/Title/m_FeedingBtn/m_Progress/m_ProgressText");
    FindWidget(m_TitleCurLevel, "Root/Title/m_TitleCurLevel");
    FindWidget(m_MaxLevel, "Root/CapacityGroup/m_MaxLevel");
    FindWidget(m_LevelText, "Root/CapacityGroup/m_MaxLevel/m_LevelText");
    FindWidget(m_CapacityText, "Root/CapacityGroup/m_MaxLevel/m_CapacityText");
    FindWidget(m_LevelUp, "Root/CapacityGroup/m_LevelUp");
    FindWidget(m_CurLevel, "Root/CapacityGroup/m_LevelUp/curLevel/m_CurLevel");
    FindWidget(m_CurCapacity, "Root/CapacityGroup/m_LevelUp/curLevel/m_CurCapacity");
    FindWidget(m_NextLevel, "Root/CapacityGroup/m_LevelUp/nextLevel/m_NextLevel");
    FindWidget(m_NextCapacity, "Root/CapacityGroup/m_LevelUp/nextLevel/m_NextCapacity");
    FindWidget(m_LevelUpBtn, "Root/CapacityGroup/m_LevelUp/m_LevelUpBtn");
    FindWidget(m_Giftlcon, "Root/CapacityGroup/m_LevelUp/m_LevelUpBtn/Coin/m_Giftlcon");
    FindWidget(m_CoinNum, "Root/CapacityGroup/m_LevelUp/m_LevelUpBtn/Coin/m_Giftlcon/m_CoinNum");
    FindWidget(m_CapacityRedpoint, "Root/CapacityGroup/m_LevelUp/m_LevelUpBtn/m_CapacityRedpoint");
    FindWidget(m_Content, "Root/m_Content");
    FindWidget(m_RefreshTimeText, "Root/m_Content/m_RefreshTimeText");
    FindWidget(m_AdAddFishFoodBtn, "Root/m_Content/m_AdAddFishFoodBtn");
    FindWidget(m_AddFishFoodText, "Root/m_Content/m_AdAddFishFoodBtn/m_AddFishFoodText");
    FindWidget(m_ADAddFishFoodText, "Root/m_Content/m_AdAddFishFoodBtn/m_ADAddFishFoodText");
    FindWidget(m_RefreshTaskBtn, "Root/m_Content/m_RefreshTaskBtn");
    FindWidget(m_ADRefTaskText, "Root/m_Content/m_RefreshTaskBtn/m_ADRefTaskText");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
}

void UI_VillaFishTaskLogic::SetInterestNotify() {
    // These are the ids that HandleNotification has cases for; keep the two in step.
    mNotificationList = {GOLD_CHANGED, DIAMOND_CHANGED, VILLA_FISHFOOD_CHANGED, VILLA_FEEDADV_BEGINNER};
}

void UI_VillaFishTaskLogic::Ready() {
    // Straight on the click events: these buttons make no click sound.
    m_CloseBtn->clicked.Add(this, &UI_VillaFishTaskLogic::CloseSelf);
    m_LevelUpBtn->clicked.Add(this, &UI_VillaFishTaskLogic::OnCapacityLevelUp);
    m_AdAddFishFoodBtn->clicked.Add(this, &UI_VillaFishTaskLogic::OnAdAddFishFood);
    m_RefreshTaskBtn->clicked.Add(this, &UI_VillaFishTaskLogic::OnAdRefreshTasks);
    RefreshFishFood();
    RefreshCapacity();
    RefreshAdCounts();
    RefreshAddFishFoodText();
    // The list is optional, and is drawn once here through its own Init.
    if (scrollList)
        scrollList->Init();
}

void UI_VillaFishTaskLogic::HandleNotification(const NotifyArgs& args) {
    switch (args.NotifyID) {
    // A change of either currency can alter whether the next level is affordable, hence the price
    // colour and the red point.
    case GOLD_CHANGED:
    case DIAMOND_CHANGED:
        return RefreshCapacity();
    case VILLA_FISHFOOD_CHANGED:
        return RefreshFishFood();
    case VILLA_FEEDADV_BEGINNER:
        BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_ClickFeedAdv, {m_AdAddFishFoodBtn});
        Log::Debug("Beginner");
        // From here on OnAdAddFishFood grants its food without playing a video.
        Beginner = true;
        return;
    default:
        return;
    }
}

void UI_VillaFishTaskLogic::Update() {
    lastRefresTime += Time::Delta();
    // Time gathers over the frames until it exceeds the interval, then starts again from 0.
    if (lastRefresTime <= kRenewalRefreshSeconds)
        return;
    lastRefresTime = 0;
    RefreshRenewalTime();
}

void UI_VillaFishTaskLogic::RefreshFishFood() {
    const float capacity = float(FishPondCtrl::Instance().FishFoodCapacity());
    // The fill is a share from empty to full, so 30 of 120 gives 0.25. A capacity of 0 is caught
    // to avoid dividing by it.
    m_ProgressFill->fillAmount = capacity > 0 ? float(Villa().FishFood) / capacity : 0;
    m_ProgressText->SetText(Format("{0}KG", Villa().FishFood));
}

// Draws either the top-level panel or the upgrade panel. Levels are stored from 0 and shown from
// 1, so a stored 3 reads as 4, with 5 as the next.
void UI_VillaFishTaskLogic::RefreshCapacity() {
    FishPondCtrl& pond = FishPondCtrl::Instance();
    const int level = Villa().FishFoodCapacityLevel;
    // The last level is one below the count: with 10 levels, a stored 9 is the top.
    const bool top = level >= pond.FishFoodCapacityMaxLevel() - 1;
    m_TitleCurLevel->SetText(LocaleManager::GetString("cs_format_3", level + 1));
    m_LevelUp->SetActive(!top);
    m_MaxLevel->SetActive(top);
    if (top) {
        m_LevelText->SetText(LocaleManager::GetString("cs_format_3", level + 1));
        m_CapacityText->SetText(LocaleManager::GetString("string_format_0019", pond.GetFishFoodCapacity(level)));
        // Leaves before the code below asks for the capacity and price of a further level, which
        // the top does not have.
        return;
    }
    m_CurLevel->SetText(LocaleManager::GetString("cs_format_3", level + 1));
    m_CurCapacity->SetText(LocaleManager::GetString("string_format_0019", pond.GetFishFoodCapacity(level)));
    m_NextLevel->SetText(LocaleManager::GetString("cs_format_3", level + 2));
    m_NextCapacity->SetText(LocaleManager::GetString("string_format_0019", pond.GetFishFoodCapacity(level + 1)));
    const MoneyInfo price = pond.FishFoodCapacityLvUpCost(level);
    if (const PItem* currency = FindRow<PItem>(price.MoneyType))
        BundleManager::Instance().SetAssetBundleSprite(m_Giftlcon, Const::SPRITE_ATLAS_EXHIBITION, currency->icon);
    m_CoinNum->SetText(ToText(price.Counts));
    // Having exactly the price is enough, as it is in OnCapacityLevelUp.
    m_CoinNum->color = pond.CurrencyMoneyCount(price.MoneyType) < price.Counts ? kUnaffordable : kAffordable;
    m_CapacityRedpoint->SetActive(pond.GetCapacityRedpoint());
}

// What is left is the daily limit less today's uses: a limit of 5 with 3 used shows 2. At 0 the
// button is disabled.
void UI_VillaFishTaskLogic::RefreshAdCounts() {
    FishPondCtrl& pond = FishPondCtrl::Instance();
    const int foodAdsLeft = pond.VillaTaskAdAddFishFoodNum() - Villa().VillaTaskAdAddFishFoodNum;
    const int refreshAdsLeft = pond.VillaTaskAResreshNum() - Villa().VillaTaskAdResreshNum;
    m_AdAddFishFoodBtn->interactable = foodAdsLeft > 0;
    m_RefreshTaskBtn->interactable = refreshAdsLeft > 0;
    m_ADAddFishFoodText->SetText(LocaleManager::GetString("string_format_0001", foodAdsLeft));
    m_ADRefTaskText->SetText(LocaleManager::GetString("string_format_0001", refreshAdsLeft));
}

void UI_VillaFishTaskLogic::RefreshAddFishFoodText() {
    m_AddFishFoodText->SetText(LocaleManager::GetString("string_format_0020", FishFoodPerAd()));
}

void UI_VillaFishTaskLogic::RefreshRenewalTime() {
    m_RefreshTimeText->SetText(RenewalTimeText(VillaLibProxy::Instance().BirdTime()));
}

// Checks the level and the money before changing anything, so a refused upgrade leaves the save as
// it was.
void UI_VillaFishTaskLogic::OnCapacityLevelUp() {
    FishPondCtrl& pond = FishPondCtrl::Instance();
    UVilla& villa = Villa();
    if (villa.FishFoodCapacityLevel >= pond.FishFoodCapacityMaxLevel() - 1) {
        UIHelper::ShowTips("string_tips_0004");
        return;
    }
    // Read before the level goes up, because the price depends on the present level.
    const MoneyInfo price = pond.FishFoodCapacityLvUpCost(villa.FishFoodCapacityLevel);
    if (pond.CurrencyMoneyCount(price.MoneyType) < price.Counts) {
        UIHelper::ShowTips("string_tips_0005");
        return;
    }
    // The amount is signed, so a price of 500 is passed as -500.
    VillaLibProxy::Instance().ChangeCurrency(price.MoneyType, -price.Counts);
    ++villa.FishFoodCapacityLevel;
    UserManager::Instance().MaybeChanged(false);
    SendNotification(VILLA_FISHPOND_FISHFOOD_CAPACITY_LEVELUP);
    EventTracking::OnGardenLevelUpEvent("0", "0", ToText(villa.FishFoodCapacityLevel));
    // A new level changes more than its own panel. With 60 in store, going from a capacity of 100
    // to 200 drops the fill from 0.6 to 0.3, and the gift of a video grows too.
    RefreshFishFood();
    RefreshCapacity();
    RefreshAddFishFoodText();
}

void UI_VillaFishTaskLogic::OnAdAddFishFood() {
    if (Villa().VillaTaskAdAddFishFoodNum >= FishPondCtrl::Instance().VillaTaskAdAddFishFoodNum())
        return;
    const Ref<UI_VillaFishTaskLogic> self(this);
    // The use is counted and the food added even if the window has gone by then; only the redraw
    // needs it.
    auto grant = [self] {
        ++Villa().VillaTaskAdAddFishFoodNum;
        Hall().AddFishFood(FishFoodPerAd());
        if (self)
            self->RefreshAdCounts();
    };
    // In the guide the food is given at once, though it still counts as one of today's uses.
    if (Beginner) {
        grant();
        return;
    }
    PlayAdAndReport(
        AdPlacement::VillaTaskAddFishFood, GrantOn::Close,
        [self, grant] {
            grant();
            if (self && self->scrollList)
                self->scrollList->UpdateList();
        },
        CountsFor::QuestsOnly);
}

// New tasks replace the present ones, so the player is asked first if one of them is still
// unclaimed. With two tasks Finished and one Complete the dialog appears; with all three Finished,
// or with no tasks, the video starts directly.
void UI_VillaFishTaskLogic::OnAdRefreshTasks() {
    if (Villa().VillaTaskAdResreshNum >= FishPondCtrl::Instance().VillaTaskAResreshNum())
        return;
    const QuestManager::Quests tasks = QuestManager::Instance().VillaQuestList();
    const bool allClaimed =
        std::ranges::all_of(tasks, [](const auto& task) { return task->status() == Quest::Status::Finished; });
    if (allClaimed) {
        PlayRefreshAd();
        return;
    }
    const Ref<UI_VillaFishTaskLogic> self(this);
    // The window may close while the question is open, in which case no video is played.
    UIHelper::ShowConfirm(LocaleManager::GetString("string_tips_0006"), [self] {
        if (self)
            self->PlayRefreshAd();
    });
}

void UI_VillaFishTaskLogic::PlayRefreshAd() {
    const Ref<UI_VillaFishTaskLogic> self(this);
    PlayAdAndReport(
        AdPlacement::VillaTaskRefreshTask, GrantOn::Close,
        [self] {
            // The use is recorded and the tasks renewed before the window is tested, so a player
            // who has closed it still gets what the video was watched for.
            ++Villa().VillaTaskAdResreshNum;
            MarkSaveChanged();
            QuestManager::Instance().RefreshVillaTask();
            if (!self)
                return;
            if (self->scrollList)
                self->scrollList->UpdateList();
            self->RefreshAdCounts();
        },
        CountsFor::QuestsOnly);
}

} // namespace Quorvane

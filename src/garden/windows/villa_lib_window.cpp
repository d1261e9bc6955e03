/*
 * Runs the garden's window from its opening to the way back to the hall. Ready relies on the
 * widgets that Init has bound: it wires the buttons, fills each display once and offers the
 * opening lesson. From then on HandleNotification calls just the refresh methods that a change
 * touches, while Update redraws the feeding countdown about once a second. The refresh methods
 * keep no copy of the figures but read the hall's record and FishPondCtrl afresh, so they can be
 * called again at any time.
 */
#include "garden/windows/villa_lib_window.h"

#include <algorithm>

#include "foundation/cameras/rt_camera.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "foundation/windows/transition_panel.h"
#include "garden/pond/fish_pond_ctrl.h"
#include "garden/records/garden_records.h"
#include "garden/records/garden_rows.h"
#include "garden/trees/tree_label.h"
#include "garden/villa_lib_proxy.h"
#include "garden/windows/bird_label.h"
#include "guide/beginner_guide_proxy.h"
#include "hall_windows/main/hall_header.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr float kSecondsBetweenCountdowns = 1;
constexpr float kRingStart = 0.091f;
constexpr float kRingSpan = 0.82f;
constexpr double kSecondsInMinute = 60;
constexpr int kMinutesAwayForOfflineEssence = 2;
// Doubles as the sign that no feeding runs: RefreshFeedCountdown compares both the new and the
// shown text with it.
constexpr const char* kFeedMe = "需要投喂";

// A bird counts only while its `Camer` is 0 and its `New` is 1; an empty list gives false, which
// hides the atlas's red point.
bool SomeBirdAwaitsTheAtlas() {
    return std::ranges::any_of(Hall().Villa.VillaBirdList,
                               [](const auto& bird) { return bird->Camer == 0 && bird->New == 1; });
}

} // namespace

REGISTER_COMPONENT(UI_VillaLibLogic);

FeedCountdown FeedCountdownOf(const UVilla& garden) {
    const double remaining = double(garden.FeedFishEssenceTime) - garden.FeedFishEssencePassTime;
    // Also takes a feeding time of 0 with 0 passed, which would otherwise be divided by below.
    if (remaining <= 0)
        return {kFeedMe, 0};
    // With 600 seconds in all and 150 passed, 450 remain, and the ring is 0.091 + 0.75 * 0.82 =
    // 0.706.
    return {Util::ClockText(remaining),
            kRingStart + static_cast<float>(remaining / garden.FeedFishEssenceTime) * kRingSpan};
}

// The paths have to match the window's layout. What lies under m_Item and m_BirdItem belongs to
// the two templates, not to the labels copied from them, so a label's parts must be looked up in
// the copy, as OfferTreeGuide does.
void UI_VillaLib::Init() {
    FindWidget(m_OpenFishLevelBtn, "m_OpenFishLevelBtn");
    FindWidget(m_Item, "SceneUI/m_Item");
    FindWidget(m_ItemList, "SceneUI/m_ItemList");
    FindWidget(m_BirdItem, "SceneUI/m_BirdItem");
    FindWidget(m_BirdList, "SceneUI/m_BirdList");
    FindWidget(m_NewBirdCamer, "SceneUI/m_NewBirdCamer");
    FindWidget(m_BirdCamerList, "SceneUI/m_BirdCamerList");
    FindWidget(m_lock, "SceneUI/m_Item/m_lock");
    FindWidget(m_starText, "SceneUI/m_Item/m_lock/StarBg/m_starText");
    FindWidget(m_plus, "SceneUI/m_Item/m_plus");
    FindWidget(m_Redpoint, "SceneUI/m_Item/m_plus/m_Redpoint");
    FindWidget(m_growing, "SceneUI/m_Item/m_growing");
    FindWidget(m_growingText, "SceneUI/m_Item/m_growing/m_growingText");
    FindWidget(m_UpText, "SceneUI/m_Item/m_UpText");
    FindWidget(m_NoBird, "SceneUI/m_BirdItem/m_NoBird");
    FindWidget(m_HaveBird, "SceneUI/m_BirdItem/m_HaveBird");
    FindWidget(m_BirdNameText, "SceneUI/m_BirdItem/m_HaveBird/m_BirdNameText");
    FindWidget(m_CollectAtlasBtn, "Toolbar/m_CollectAtlasBtn");
    FindWidget(m_ObRedpoint, "Toolbar/m_CollectAtlasBtn/m_ObRedpoint");
    FindWidget(m_ObtainFeedBtn, "Toolbar/m_ObtainFeedBtn");
    FindWidget(m_CapacityNotice, "Toolbar/m_ObtainFeedBtn/m_CapacityNotice");
    FindWidget(m_FeedingBtn, "SidebarR/m_FeedingBtn");
    FindWidget(m_FeedTimeImg, "SidebarR/m_FeedingBtn/FeedTimeProImg/m_FeedTimeImg");
    FindWidget(m_FeedTimeText, "SidebarR/m_FeedingBtn/FeedTimeProImg/Image/m_FeedTimeText");
    FindWidget(m_Progress, "SidebarR/m_FeedingBtn/m_Progress");
    FindWidget(m_ProgressFill, "SidebarR/m_FeedingBtn/m_Progress/m_ProgressFill");
    FindWidget(m_ProgressText, "SidebarR/m_FeedingBtn/m_Progress/m_ProgressText");
    FindWidget(m_LevelSlider, "Header/Level/m_LevelSlider");
    FindWidget(m_ExhibitName, "Header/Level/m_ExhibitName");
    FindWidget(m_BtnLevel, "Header/Level/m_BtnLevel");
    FindWidget(m_Level, "Header/Level/m_BtnLevel/m_Level");
    FindWidget(m_StarNum, "Header/Star/m_StarNum");
    FindWidget(m_DiamondNum, "Header/Diamond/m_DiamondNum");
    FindWidget(m_CoinNum, "Header/Coin/m_CoinNum");
    FindWidget(m_Setup, "Header/m_Setup");
    FindWidget(m_EssenceNum, "Header/Essence/m_EssenceNum");
    FindWidget(m_CloseBtn, "m_CloseBtn");
}

// Each id here has its case in HandleNotification. A new one has to be added in both places, since
// an id without a case falls to the default and does nothing.
void UI_VillaLibLogic::SetInterestNotify() {
    mNotificationList = {GOLD_CHANGED,
                         DIAMOND_CHANGED,
                         EXHIBITION_LEVEL_UP,
                         VILLA_ESSENCE_CHANGED,
                         VILLA_FISHPOND_FISHFOOD_TIME,
                         VILLA_FISHFOOD_CHANGED,
                         VILLA_FISHPOND_FISH_LEVELUP,
                         VILLA_FISHPOND_FISHFOOD_CAPACITY_LEVELUP,
                         QUEST_COMPLETED,
                         QUEST_FINISHED,
                         QUEST_REFRESHED,
                         VILLA_OBTAINFEED_RIDPOINT,
                         VILLA_FEED_BEGINNER,
                         VILLA_TREE_BEGINNER};
}

void UI_VillaLibLogic::Ready() {
    AddButtons();
    taskRedpointImg = GetNode().Find("Toolbar/m_ObtainFeedBtn/Redpoint");
    foodRedpointImg = GetNode().Find("SidebarR/m_FeedingBtn/Redpoint");
    RefreshHeader();
    OpenCamera();
    BuildTreeLabels();
    RefreshFishFood();
    RefreshFeedCountdown();
    RefreshAtlasRedpoint();
    BuildBirdLabels();
    RefreshTaskRedpoint();
    RefreshFoodRedpoint();
    RefreshCapacityNotice();
    CountEntry();
    PostSound("Stop_BGM_Main");
    PostSound("Play_HuaYuanHJY");
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_Open_Villa, {m_OpenFishLevelBtn});
}

void UI_VillaLibLogic::AddButtons() {
    UIManager& windows = UIManager::Instance();
    const auto opens = [&windows](const char* window) { return [&windows, window] { windows.OpenWndBy(window); }; };
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_VillaLibLogic::EnterVilla);
    UIHelper::AddButtonClick(m_Setup, opens(Wnd::PopSetup));
    UIHelper::AddButtonClick(m_CollectAtlasBtn, this, &UI_VillaLibLogic::OnOpenAtlas);
    UIHelper::AddButtonClick(m_ObtainFeedBtn, opens(Wnd::VillaFishTask));
    UIHelper::AddButtonClick(m_FeedingBtn, [] { FishPondCtrl::Instance().FeedFish(); });
    UIHelper::AddButtonClick(m_OpenFishLevelBtn, opens(Wnd::VillaFishLevel));
    UIHelper::AddButtonClick(m_BtnLevel, opens(Wnd::UnlockLevelComm));
}

void UI_VillaLibLogic::RefreshHeader() {
    if (const Ref<HallHeader> header = GetNode().Find<HallHeader>("Header"))
        header->Refresh();
    RefreshWealth();
}

void UI_VillaLibLogic::RefreshWealth() {
    m_CoinNum->SetText(ToText(Hall().Gold));
    m_DiamondNum->SetText(ToText(Hall().diamond));
    m_EssenceNum->SetText(ToText(Hall().Villa.Essence));
}

void UI_VillaLibLogic::OpenCamera() {
    RTCamera::Open(RTCameraType::VillaLib);
}

// Makes one label per row of the tree table; the copy's own component fills it from that row.
void UI_VillaLibLogic::BuildTreeLabels() {
    for (const PVillaFairyTree& row : Rows<PVillaFairyTree>())
        ShowCopy(*m_Item, m_ItemList)->GetComponent<UI_VillaItemCtrl>()->Init(row);
}

void UI_VillaLibLogic::BuildBirdLabels() {
    for (const PVillaFairyTree& row : Rows<PVillaFairyTree>())
        ShowCopy(*m_BirdItem, m_BirdList)->GetComponent<UI_VillaBirdItemCtrl>()->Init(row);
}

void UI_VillaLibLogic::RefreshFishFood() {
    const UVilla& garden = Hall().Villa;
    const int capacity = FishPondCtrl::Instance().FishFoodCapacity();
    // A capacity of 0 gives an empty bar instead of a division by zero. The bar stops at full
    // while the text shows the true amount: 120 of 100 fills it to 1 and reads 120KG.
    m_ProgressFill->fillAmount = capacity > 0 ? std::clamp(float(garden.FishFood) / float(capacity), 0.0f, 1.0f) : 0;
    m_ProgressText->SetText(ToText(garden.FishFood) + "KG");
}

void UI_VillaLibLogic::RefreshFeedCountdown() {
    const FeedCountdown countdown = FeedCountdownOf(Hall().Villa);
    // While no feeding runs, the text and the ring stay as they are. In the first call after a
    // feeding ends, a time is still shown, so both are set once more and the ring goes to 0.
    if (countdown.text == kFeedMe && m_FeedTimeText->GetText() == kFeedMe)
        return;
    m_FeedTimeText->SetText(countdown.text);
    m_FeedTimeImg->fillAmount = countdown.ring;
}

void UI_VillaLibLogic::RefreshAtlasRedpoint() {
    UIHelper::SetActive(SomeBirdAwaitsTheAtlas(), m_ObRedpoint);
}

void UI_VillaLibLogic::RefreshTaskRedpoint() {
    if (taskRedpointImg)
        taskRedpointImg->SetActive(FishPondCtrl::Instance().GetTaskRedPoint());
}

void UI_VillaLibLogic::RefreshFoodRedpoint() {
    if (foodRedpointImg)
        foodRedpointImg->SetActive(FishPondCtrl::Instance().GetFishFoodRedPoint());
}

void UI_VillaLibLogic::RefreshCapacityNotice() {
    UIHelper::SetActive(FishPondCtrl::Instance().GetCapacityRedpoint(), m_CapacityNotice);
}

void UI_VillaLibLogic::CountEntry() {
    VillaLibProxy& garden = VillaLibProxy::Instance();
    // Only the entry that brings the counter to exactly 0 goes on, so it has to stand at -1 before
    // the first visit.
    if (++garden.EnterVillaNum != 0)
        return;
    // The first visit of the run looks for essence made while the game was closed. The hall has dealt with the
    // absence by the time the garden can be entered, so in play this finds none.
    const std::int64_t leftAt = UserManager::Instance().LastOfflineTime;
    // Without a recorded time the difference would count from 1970 and open the window below.
    if (leftAt <= 0)
        return;
    const double minutes = double(Util::NowUnixTime() - leftAt) / kSecondsInMinute;
    Log::Info("VillaOfflineTime total m={:.4f}", minutes);
    // The cast drops the fraction: 119 seconds are 1.98 minutes and count as 1, while 120 seconds
    // count as 2 and open the window. A recorded time in the future gives a negative number and
    // opens nothing.
    if (static_cast<int>(minutes) >= kMinutesAwayForOfflineEssence)
        UIManager::Instance().OpenWndBy(Wnd::VillaOfflineIncome);
}

void UI_VillaLibLogic::HandleNotification(const NotifyArgs& args) {
    switch (args.NotifyID) {
    case GOLD_CHANGED:
    case DIAMOND_CHANGED:
    case EXHIBITION_LEVEL_UP:
    case VILLA_ESSENCE_CHANGED:
        return RefreshWealth();
    case VILLA_FISHPOND_FISHFOOD_TIME:
        return RefreshFoodRedpoint();
    // A higher capacity moves the bar though the food stays the same: 50 of 100 fills half of it,
    // 50 of 200 a quarter.
    case VILLA_FISHFOOD_CHANGED:
    case VILLA_FISHPOND_FISH_LEVELUP:
    case VILLA_FISHPOND_FISHFOOD_CAPACITY_LEVELUP:
        RefreshFishFood();
        RefreshFoodRedpoint();
        return RefreshCapacityNotice();
    case QUEST_COMPLETED:
    case QUEST_FINISHED:
    case QUEST_REFRESHED:
        return RefreshTaskRedpoint();
    // In spite of its name, this id concerns the atlas's red point: UI_VillaNewBirdDetailLogic
    // sends it when the player confirms a new bird.
    case VILLA_OBTAINFEED_RIDPOINT:
        return RefreshAtlasRedpoint();
    case VILLA_FEED_BEGINNER:
        return OfferFeedingGuide();
    case VILLA_TREE_BEGINNER:
        return OfferTreeGuide();
    default:
        return;
    }
}

void UI_VillaLibLogic::OfferFeedingGuide() {
    const GuideStep step = Hall().Villa.FishFood <= 0 ? GuideStep::D_Click_Feeding : GuideStep::D_Click_Again_Feeding;
    BeginnerGuideProxy::Instance().CheckGuide(step, {m_FeedingBtn, m_ObtainFeedBtn});
}

void UI_VillaLibLogic::OfferTreeGuide() {
    // The plus is looked up in the first copied label, since m_plus itself is the template's. With
    // no labels the request still goes out, with a null button.
    const Ref<Node> firstLabel = m_ItemList->ChildCount() > 0 ? m_ItemList->Child(0) : nullptr;
    const Ref<Button> plus = firstLabel ? UIHelper::Get<Button>(firstLabel, "m_plus") : nullptr;
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_ClickTree, {plus});
}

void UI_VillaLibLogic::Update() {
    lastRefresTime += static_cast<float>(Time::Delta());
    if (lastRefresTime <= kSecondsBetweenCountdowns)
        return;
    // Subtracting keeps the surplus, so the countdown does not drift: 1.02 leaves 0.02. After a
    // frame of 3.5 seconds, 2.5 are left, and the next frames refresh one after the other until
    // the sum is down to 1 or less.
    lastRefresTime -= kSecondsBetweenCountdowns;
    RefreshFeedCountdown();
}

void UI_VillaLibLogic::OnOpenAtlas() {
    UIManager::Instance().OpenWndBy(Wnd::VillaBirdAtlas);
    SendNotification(VILLA_OPEN_ATLAS_DETAIL);
}

// Leaves the garden, in spite of its name. The hall's window is opened before this one is closed,
// and the lambda captures nothing, so it does not depend on the window that it closes.
void UI_VillaLibLogic::EnterVilla() {
    ChangeAreaBehindPanel([] {
        // Whatever a listener does, the player gets back to the hall.
        Guarded("leaving the garden", [] { SendNotification(VILLA_EXIT_VILLA); });
        UIManager::Instance().OpenWndBy(Wnd::Exhibition);
        UIManager::Instance().CloseWndBy(Wnd::VillaLib);
    });
}

// Pairs with Play_HuaYuanHJY, which Ready posts.
void UI_VillaLibLogic::OnClear() {
    PostSound("Stop_HuaYuanHJY");
}

} // namespace Quorvane

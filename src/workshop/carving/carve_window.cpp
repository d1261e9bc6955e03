/*
 * Runs the carving step from the choice of styles to the finished jade. Ready builds three tabs of
 * entries from the tables; the entries create styles, which add themselves to CarveStyleList and
 * announce each change, and the window then updates the total and the button. The stone arrives by
 * notification and must be there before any price is worked out. Carving turns each placed style
 * into a jade record, passes the records to the polishing window and closes this one, whose
 * clean-up destroys the stone, entries and styles.
 */
#include "workshop/carving/carve_window.h"

#include <algorithm>

#include "channel/event_tracking.h"
#include "foundation/cameras/module_ctrl.h"
#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/jade_price.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/animation/tween.h"
#include "platform/render/screen.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "rewards/quests/quest_manager.h"
#include "rewards/vip/vip_system_proxy.h"
#include "stone/booth/booth_manager.h"
#include "workshop/carving/carve_item_ctrl.h"
#include "workshop/carving/carve_style_ctrl.h"
#include "workshop/polishing/jadeware.h"
#include "workshop/saw/sliced_stone.h"
#include "workshop/workshop_ctrl.h"

namespace Quorvane {
namespace {

constexpr Color kNothingPlacedTint = Color::Hex(0x4C6E77, 230 / 255.0f);
constexpr float kEntryPitch = 185;
constexpr int kEntriesInView = 7;
/// Where a list of 13 ends. The tables hold no other length that scrolls.
constexpr int kLastScrollPosition = 6;
constexpr float kPriceFlightSeconds = 1;

// Brings an entry to the left edge without running past the end. In a list of 13, position 3 moves
// the content to -555, while position 9 exceeds 13 - 7 = 6 and is held at 6, or -1110. A list
// shorter than the view is left alone.
void ScrollToEntry(ScrollView& list, int position, int entryCount) {
    if (entryCount < kEntriesInView)
        return;
    if (position > entryCount - kEntriesInView)
        position = kLastScrollPosition;
    Log::Debug("解锁索引：{0}", position);
    list.content->SetAnchoredPosition({-kEntryPitch * static_cast<float>(position), 0});
}

template <class Components>
void DestroyNodesOf(const Components& components) {
    for (const auto& component : components) {
        // A node may already be gone while its reference is still in the list.
        if (component)
            component->GetNode().Destroy();
    }
}

} // namespace

REGISTER_COMPONENT(UI_CarveLogic);

void UI_Carve::Init() {
    FindWidget(m_Tips, "TitleBg/m_Tips");
    FindWidget(m_txtGold, "TitleBg/m_txtGold");
    FindWidget(m_Exhibition, "m_Exhibition");
    FindWidget(m_CarveItem, "StyleContent/m_CarveItem");
    FindWidget(m_Toggle_1, "StyleContent/ToggleGroup/m_Toggle_1");
    FindWidget(m_Toggle_2, "StyleContent/ToggleGroup/m_Toggle_2");
    FindWidget(m_Toggle_3, "StyleContent/ToggleGroup/m_Toggle_3");
    FindWidget(m_ScrollView_1, "StyleContent/m_ScrollView_1");
    FindWidget(m_ScrollView_2, "StyleContent/m_ScrollView_2");
    FindWidget(m_ScrollView_3, "StyleContent/m_ScrollView_3");
    FindWidget(m_CarveBtn, "m_CarveBtn");
    FindWidget(m_AddGold, "m_AddGold");
}

// Empties what an earlier opening left behind, so that old styles are not priced or carved again.
void UI_CarveLogic::OnMemberVars() {
    CarveStyleList.clear();
    mCarveItemList.clear();
    jadeList.clear();
    carveTabDict.clear();
    scrollRectDict.clear();
    IsLockItemDrag = false;
    IsLockSytleDrag = false;
}

void UI_CarveLogic::SetInterestNotify() {
    // HandleNotification tests for the first two and takes whatever is left as a list change, so a
    // new entry here needs its own branch there.
    mNotificationList = {STONE_BEGIN_CARVE, POP_POLISHING, STONE_CARVE_LIST_CHANGED};
}

void UI_CarveLogic::Ready() {
    UIHelper::AddButtonClick(m_CarveBtn, this, &UI_CarveLogic::OnCarveBtnClick);
    AddTab(1, m_Toggle_1, m_ScrollView_1);
    AddTab(2, m_Toggle_2, m_ScrollView_2);
    AddTab(3, m_Toggle_3, m_ScrollView_3);

    const BoothManager& booth = BoothManager::Instance();
    // Made before the lists, so the exhibition entry, if there is one, is at the front of
    // `mCarveItemList`, where the guide step looks for its entry.
    if (booth.iJadeId != 0)
        CreateJade(m_Exhibition->GetNode(), booth.iJadeId, true, 0, {});
    for (const auto& [carveType, list] : scrollRectDict)
        FillList(carveType, list);

    TintCarveButton();
    booth.pWorkshopCtrl->SetBackdrop("T_Slice_BG.png");
    // Comes after the lists are filled: FillList turns each list on, and OnTabClick then leaves
    // only the chosen one showing.
    SelectTab(1);
}

void UI_CarveLogic::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID == STONE_BEGIN_CARVE) {
        SlicedStone = args.Args.As<Ref<Quorvane::SlicedStone>>();
        BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_DragCarveStyle,
                                                  {SlicedStone, mCarveItemList.front(), this});
    } else if (args.NotifyID == POP_POLISHING) {
        // Carves without further questions, just as the button does when no pop-up is needed.
        MakeJade();
    } else if (const auto wasAdded = args.Args.As<bool>()) {
        TintCarveButton();
        UpdateTopGold(*wasAdded);
    }
}

void UI_CarveLogic::OnClear() {
    // The window can close before a stone has been handed to it.
    if (SlicedStone)
        SlicedStone->GetNode().Destroy();
    DestroyNodesOf(mCarveItemList);
    DestroyNodesOf(CarveStyleList);
}

void UI_CarveLogic::AddTab(int carveType, Ref<Toggle> toggle, Ref<ScrollView> list) {
    carveTabDict[carveType] = toggle;
    scrollRectDict[carveType] = list;
    // The toggle's node carries its own type number, from which OnTabClick finds the list to show.
    toggle->GetNode().AddComponent<UI_CarveTabCtrl>()->Init(carveType);
    UIHelper::AddToggleClick(toggle, Bind(this, &UI_CarveLogic::OnTabClick));
    list->SetActive(false);
}

void UI_CarveLogic::FillList(int carveType, Ref<ScrollView> list) {
    list->SetActive(true);
    int count = 0;
    // Position, within this tab, of the last style the player can use. If entries 0, 1 and 4 are
    // usable it ends as 4; if none is, it stays 0 and the list opens at its start.
    int lastUsable = 0;
    for (const PCommonCarveStyle& row : Rows<PCommonCarveStyle>()) {
        if (row.type != carveType)
            continue;
        const Ref<Node> entry = Instantiate(m_CarveItem->GetNode(), &list->content->GetNode());
        // The copy is turned on by itself, so the template can stay hidden.
        entry->SetActive(true);
        if (CreateJade(*entry, row.jade_id, false, row.id, list)->eState == EState::eUnlock)
            lastUsable = count;
        ++count;
    }
    ScrollToEntry(*list, lastUsable, count);
}

// The jade's row names the carving style to show. The exhibition entry passes 0 and no list, which
// Init never uses for it.
Ref<UI_CarveItemCtrl> UI_CarveLogic::CreateJade(Node& entry, int jadeId, bool isExhibition, int commonId,
                                                Ref<ScrollView> list) {
    const Ref<UI_CarveItemCtrl> item = entry.GetComponent<UI_CarveItemCtrl>();
    item->Init(this, GetRow<PJade>(jadeId).carve_style, isExhibition, list, commonId);
    return mCarveItemList.emplace_back(item);
}

void UI_CarveLogic::SelectTab(int carveType) {
    carveTabDict.at(carveType)->SetOn(true);
}

void UI_CarveLogic::OnTabClick(Ref<Toggle> toggle, bool isSelected) {
    const Ref<UI_CarveTabCtrl> tab = toggle->GetComponent<UI_CarveTabCtrl>();
    tab->OnSelect(isSelected);
    for (const auto& [carveType, list] : scrollRectDict)
        list->SetActive(carveType == tab->CarveType);
}

// Shuts every common entry and leaves the exhibition entry as the one to drag.
void UI_CarveLogic::HideItemForGuide() {
    for (const Ref<UI_CarveItemCtrl>& item : mCarveItemList) {
        if (item->IsExhibition)
            continue;
        item->SetEnabled(false);
        // The lock alone: no level of the shop would open these now.
        const Ref<Node> cover = item->GetNode().Find("NoUnlock");
        cover->SetActive(true);
        for (const Ref<Text>& words : cover->FindAllInChildren<Text>())
            words->SetActive(false);
    }
}

// Serves two rules: the exhibition piece can be placed only once, and carving without it may call
// for a question.
bool UI_CarveLogic::HasExhibitionStyle() const {
    return std::ranges::any_of(CarveStyleList, [](const auto& style) { return style->IsExhibition; });
}

void UI_CarveLogic::TintCarveButton() {
    m_CarveBtn->GetComponent<Image>()->color = CarveStyleList.empty() ? kNothingPlacedTint : kWhite;
}

void UI_CarveLogic::UpdateTopGold(bool wasAdded) {
    // Added up afresh from the whole list, so removing a style needs no subtraction.
    int total = 0;
    for (const Ref<CarveStyleCtrl>& style : CarveStyleList)
        total += PriceOf(*style);
    m_txtGold->SetText(std::to_string(total));
    if (wasAdded)
        FlyPriceOf(*CarveStyleList.back());
}

void UI_CarveLogic::FlyPriceOf(const CarveStyleCtrl& style) {
    const Ref<Node> label = Instantiate(m_AddGold->GetNode(), &GetNode());
    label->SetName("_AddGold");
    label->SetActive(true);
    label->GetComponent<Text>()->SetText(fmt::format("+{0}", PriceOf(style)));

    const Vec2 onScreen = BoothManager::Instance().pWorkshopCtrl->areaCamera->WorldToScreen(style.GetNode().Position());
    // Moves the origin from the screen's corner to its centre: on a 1080 by 1920 screen the point
    // (640, 1160) becomes (100, 200).
    label->SetLocalPosition({onScreen - Screen::Size() / 2.0f, 0});
    // The label is a throwaway copy, so it is destroyed once it reaches the total.
    Tween::Move(label, m_txtGold->GetNode().Position(), kPriceFlightSeconds).OnComplete([label] { label->Destroy(); });
}

// The price depends on both the jade that the style makes and the core of the stone, so one style
// can be worth different sums in different stones.
int UI_CarveLogic::PriceOf(const CarveStyleCtrl& style) const {
    return Util::GetJadePrice(GetRow<PSellPrice>(style.CarveStyle->jade_id), SlicedStone->Stone()->CoreId);
}

void UI_CarveLogic::OnCarveBtnClick() {
    // Everything below assumes at least one style.
    if (CarveStyleList.empty()) {
        UIHelper::ShowTips("cs_showtips_2");
        return;
    }
    const UStone& stone = *SlicedStone->Stone();
    PostSound("Play_DiaoKeWanCheng");
    EventTracking::PostStep3EndEvent(0, ChapterOfBooth(stone.BoothId), BoothManager::Instance().iJadeId, "成功");

    // A crack may have left no room for the exhibition piece, so the player is not asked about leaving it out.
    if (HasExhibitionStyle() || stone.bGenCrack) {
        MakeJade();
        return;
    }
    UIManager::Instance().OpenWndBy(Wnd::PopWindow);
    // Sent after the window has been opened, so that the window exists when the message goes out.
    SendNotification(POP_CARVE);
}

void UI_CarveLogic::MakeJade() {
    for (const Ref<CarveStyleCtrl>& style : CarveStyleList) {
        // Records are taken while the styles and the stone still exist; closing the window
        // destroys both.
        jadeList.push_back(JadeFrom(*style));
        if (!style->IsExhibition)
            VipSystemProxy::Instance().CheckVipSystem(UVipSystem::EType::CarvingCrafts, 1);
    }
    // Carving three styles from one stone counts as three jewels here but as one cut stone below.
    QuestManager::Instance().Validate(Quest::Condition::Carv_Jewel, static_cast<int>(CarveStyleList.size()));
    QuestManager::Instance().Validate(Quest::Condition::Cutt_Stone, 1);
    OpenPolishIng();
}

// Each record gets a fresh id, while its core and stone data are shared by all pieces of the same
// stone. The icon is looked up by core, so the booth must already hold one for it.
UJade UI_CarveLogic::JadeFrom(const CarveStyleCtrl& style) const {
    const BoothManager& booth = BoothManager::Instance();
    const UStone& stone = *SlicedStone->Stone();
    return {.Id = UserManager::Instance().GenUniqueId(),
            .ProtoId = GetRow<PJade>(style.CarveStyle->jade_id).id,
            .Icon = booth.JadeIconDict.at(stone.CoreId),
            .CarveStyleId = style.CarveStyle->id,
            .StoneId = stone.Id,
            .CoreId = stone.CoreId,
            .CoreParams = stone.CoreParams,
            .IsExhibition = style.IsExhibition,
            .ExhibitionTableId = GetRow<PBooth>(booth.iBoothId).exhibition_table,
            .BoothId = booth.iBoothId};
}

void UI_CarveLogic::OpenPolishIng() {
    SendNotification(MODULE_HIDE, ModuleType::Workshop);
    UIManager::Instance().OpenWndBy(Wnd::PolishIng);
    SendNotification(POLISHING_OPEN, jadeList);
    // Comes last, after the polishing window has been opened and sent the list, because closing
    // clears this window.
    CloseSelf();
}

void UI_CarveTabCtrl::OnCreate() {
    bgImage = GetNode().Find<Image>("Background");
}

void UI_CarveTabCtrl::OnSelect(bool isSelected) {
    BundleManager::Instance().SetAssetBundleSprite(bgImage, Const::SPRITE_ATLAS_SLICE_STONE,
                                                   isSelected ? "CarveTab-Selected" : "CarveTab-Normal");
    // Fits the image to the sprite just set, in case the two sprites differ in size.
    bgImage->SetNativeSize();
}

} // namespace Quorvane

/*
 * Builds the page that lists the buildings by side of the street, with a cell for each of their
 * skins. The page pairs a tab with a list, the list copies its template nodes for the table rows
 * that match its `expand`, and each cell joins a fixed table row to the player's record of that
 * skin. Rows are built once, on creation. After that, notifications and re-enabling only refresh
 * the state of the cells already in `skinList`.
 */
#include "hall/buildings/building_page.h"

#include <array>

#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/buildings/building_detail_proxy.h"
#include "hall/buildings/skin_look.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Quorvane {
namespace {

constexpr float kIconSize = 120;
// The page needs this many toggles under "Tabs" and at least as many children under "Content".
constexpr int kStreetSides = 2;

/// By the state of a skin's record.
constexpr std::array kStatusMarks = {"Buy", "Deliver", "NoUse", "InUse"};

} // namespace

REGISTER_COMPONENT(UI_ExhibitBuildingSkinCtrl);
REGISTER_COMPONENT(UI_ExhibitBuildingCtrl);
REGISTER_COMPONENT(UI_ExhibitBuildingPageCtrl);

void UI_ExhibitBuildingSkinCtrl::OnCreate() {
    const Node& cell = GetNode();
    btn = GetComponent<Button>();
    Selected = cell.Find("Selected");
    SkineName = cell.Find<Text>("SkineName");
    Icon = cell.Find<Image>("Icon");
    Status = cell.Find("Status");
    Star = cell.Find("Star");
    Redpoint = cell.Find("Redpoint");
    UIHelper::AddButtonClick(btn, this, &UI_ExhibitBuildingSkinCtrl::OnBtnClick);
}

// The cell keeps the address of the row, so the row must outlive it. The widgets used here are
// found in OnCreate, which must have run before.
void UI_ExhibitBuildingSkinCtrl::Init(const PBuildingSkin& row) {
    pBuildingSkin = &row;
    ShowSkin(row, SkineName, Icon);
    Util::ScaleIcon(Icon, kIconSize, kIconSize);
    Star->SetActive(row.unlock_reward_star > 0);
    // The price is filled in once, whatever the state, so it is ready whenever UpdateStatus shows
    // the "Buy" mark.
    ShowSkinPrice(row, Status->Find<Text>("Buy/Price"), Status->Find<Image>("Buy/Image"));
    UpdateStatus();
}

// Looks the record up afresh, because a locked skin has none until it is unlocked. State is an
// index into kStatusMarks: 1 gives "Deliver", and without a record the name is "Locked". A state
// beyond the four marks makes `at` throw.
void UI_ExhibitBuildingSkinCtrl::UpdateStatus() {
    buildingSkin = Hall().GetSkinByProtoId(pBuildingSkin->id);
    const std::string_view shown = buildingSkin ? kStatusMarks.at(buildingSkin->State) : "Locked";
    // Marks are matched by node name, so renaming a child of Status in the scene would keep it
    // hidden.
    for (const Ref<Node>& mark : Status->Children())
        mark->SetActive(mark->Name() == shown);
    Selected->SetActive(buildingSkin && buildingSkin->State == UBuildingSkin::kInUse);
    Redpoint->SetActive(buildingSkin && buildingSkin->Redpoint > 0);
}

void UI_ExhibitBuildingSkinCtrl::OnBtnClick() {
    BuildingDetailProxy::Instance().ResetRedpoint(pBuildingSkin->id);
    UIManager::Instance().OpenWndBy(Wnd::BuildingDetail);
    // What goes out is the table row and not the record, so a locked skin can be opened too.
    SendNotification(OPEN_BUILDING_SKIN_DETAIL, pBuildingSkin);
}

void UI_ExhibitBuildingCtrl::OnCreate() {
    Init();
    ExNotify::Instance().RegisterNotify({BUILDING_SKIN_STATE_CHANGED, BUILDING_SKIN_UNLOCKED},
                                        &UI_ExhibitBuildingCtrl::HandleNotification, this);
}

// The cells are refreshed before the guide gets them, so its checks run against a list that is up
// to date.
void UI_ExhibitBuildingCtrl::OnEnable() {
    UpdateUI();
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_BUILDING_SKIN_CLICK_ITEM, {skinList});
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_BS_DELIVER_CLICK_ITEM, {skinList});
}

void UI_ExhibitBuildingCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void UI_ExhibitBuildingCtrl::Init() {
    for (const PBuilding& building : Rows<PBuilding>()) {
        if (building.expand == expand)
            AddRow(building);
    }
}

void UI_ExhibitBuildingCtrl::AddRow(const PBuilding& building) {
    const Ref<Node> row = ShowCopy(*GetNode().Find("BuildingItem"), &GetComponent<ScrollView>()->content->GetNode());
    row->SetName(fmt::format("Building_{}", building.id));
    row->Find<Text>("Image/BuildingName")->SetText(building.name);
    Node& cells = row->Find<ScrollView>("RowScrollView")->content->GetNode();
    // The whole skin table is scanned for each building, so cells stand in table order and the
    // skins of one building need not be adjacent.
    for (const PBuildingSkin& skin : Rows<PBuildingSkin>()) {
        if (skin.building != building.id)
            continue;
        const Ref<Node> cell = ShowCopy(*GetNode().Find("SkinItem"), &cells);
        cell->SetName(fmt::format("Skin_{}", skin.id));
        // emplace_back returns the stored element, so Init runs on the very cell that later
        // refreshes will reach.
        skinList.emplace_back(cell->GetComponent<UI_ExhibitBuildingSkinCtrl>())->Init(skin);
    }
}

void UI_ExhibitBuildingCtrl::HandleNotification(const NotifyArgs& /*args*/) {
    // Not just the skin named: putting one on takes another off, and the stars of one may unlock the next.
    UpdateUI();
}

void UI_ExhibitBuildingCtrl::UpdateUI() {
    for (const Ref<UI_ExhibitBuildingSkinCtrl>& cell : skinList)
        cell->UpdateStatus();
}

void UI_ExhibitBuildingPageCtrl::OnCreate() {
    for (int side = 0; side < kStreetSides; ++side) {
        // Tab and content are paired by index: side 1 joins "Tabs/Toggle1" to the second child of
        // Content.
        const auto toggle = GetNode().Find<Toggle>(fmt::format("Tabs/Toggle{}", side));
        const Ref<Node> page = GetNode().Find("Content")->Child(side);
        fragments.emplace_back(toggle, page->GetComponent<UI_ExhibitBuildingCtrl>());
        UIHelper::AddToggleClick(toggle, [page](Ref<Toggle> changed, bool selected) {
            UIHelper::SetActive(selected, changed->GetNode().Find("Checked"), page);
        });
    }
    // The click handlers are attached by now, so a change raised by SetOn can reach them and show
    // the first page.
    fragments.front().first->SetOn(true);
    RefreshRedpoint();
}

bool UI_ExhibitBuildingPageCtrl::RefreshRedpoint() {
    bool any = false;
    for (const auto& [toggle, page] : fragments) {
        // The side comes from the page's own `expand`, not from its place in `fragments`.
        const bool marked = BuildingDetailProxy::Instance().HasRedpoint(page->expand);
        toggle->GetNode().Find("Redpoint")->SetActive(marked);
        // There is no early exit on the first hit, as the remaining tabs still need their marks
        // set or cleared.
        any |= marked;
    }
    return any;
}

} // namespace Quorvane

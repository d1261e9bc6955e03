#include "drive/player/player.h"

#include <climits>
#include <utility>

#include "dig/board/dig_chip_ctrl.h"
#include "drive/command.h"
#include "drive/driver.h"
#include "drive/player/screen.h"
#include "drive/targets.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "hall/exhibition_ctrl.h"
#include "hall/records/exhibition.h"
#include "hall/records/exhibition_room.h"
#include "hall/rooms/exhibition_door_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/core/text.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"

namespace Quorvane {
using namespace PlayerScreen;
namespace {

/// A person looks for a moment between two deeds.
constexpr double kGlanceSeconds = 0.3;
/// So many deeds on one unchanging screen, and the player closes what is open.
constexpr int kDeedsBeforeLeaving = 25;
/// And after so many more, closes the game and opens it again.
constexpr int kDeedsBeforeRestart = 60;
/// So long away from the hall, and the player makes for it; longer, and it starts the game again.
constexpr double kLongestAwayFromHallSeconds = 240;
constexpr double kLongestAnywhereSeconds = 480;

/// A table whose booths the gold paid for none of is not looked at again for so long.
constexpr double kTablePassedOverSeconds = 120;

/// How often the player looks into each area and window of the hall.
constexpr double kVisitEverySeconds = 600;

constexpr int kMostStonesInBooth = 6;

constexpr Vec2 kSawFrom{540, 600};
constexpr Vec2 kSawTo{540, 1700};

/// Words in a widget's name, in lower case, that take what a window gives; then those that leave it.
constexpr std::string_view kTakingWords[] = {"claim", "get",   "receive", "lingqu",  "queren", "confirm",
                                             "ok",    "sure",  "collect", "deliver", "finish", "wancheng",
                                             "fight", "start", "buy",     "levelup", "unlock", "sign"};
constexpr std::string_view kLeavingWords[] = {"close", "back", "home", "cancel", "exit", "return"};
} // namespace

Player::Player(Driver& driver, std::uint64_t seed) : driver_(driver), dice_(seed) {}

void Player::PlayFor(double seconds) {
    const double end = driver_.PlayedSeconds() + seconds;
    while (driver_.PlayedSeconds() < end) {
        if (!driver_.IsRunning() || driver_.GetGame().HasQuit()) {
            driver_.Close();
            RunCommand(driver_, "hall guided");
        }
        Act();
        pace_.Look(driver_);
    }
}

void Player::Act() {
    const std::string screen = Join(
        [] {
            std::vector<std::string> names;
            for (const auto& [name, window] : UIManager::Instance().OpenWindows()) {
                // A video or a wipe passes; what lies under it is the screen.
                if (IsShown(window) && name != "PlaceholderVideoWnd" && name != "TransitionPanel")
                    names.emplace_back(name);
            }
            return names;
        }(),
        " ");
    sameScreenDeeds_ = screen == lastScreen_ ? sameScreenDeeds_ + 1 : 0;
    lastScreen_ = screen;
    if (screen == Wnd::Exhibition)
        lastInHall_ = driver_.PlayedSeconds();
    const double awayFromHall = driver_.PlayedSeconds() - lastInHall_;
    if ((sameScreenDeeds_ > kDeedsBeforeRestart && screen != Wnd::Exhibition) || awayFromHall > kLongestAnywhereSeconds)
        return StartOver("no way on from " + screen);
    homeward_ = awayFromHall > kLongestAwayFromHallSeconds;

    try {
        if (FollowGuide() || LookAround() || HandleStoneRoad() || PlayActivity() || HandleDialog() || ActInHall())
            return;
    } catch (const DriveError& error) {
        if (trace)
            driver_.Print(fmt::format("player: {}", error.what()));
    }
    Glance();
}

bool Player::FollowGuide() {
    if (!BeginnerGuideProxy::Instance().InGuide() || !IsShownWindow("BeginnerGuideWnd"))
        return false;
    // A window that opened over the guide's is closed first, as a person would, once following has led nowhere.
    const std::optional<std::string> covered = WhyUnreachable(Target("BeginnerGuideWnd/m_BgImage"));
    if (sameScreenDeeds_ > kDeedsBeforeLeaving && covered && !Contains(*covered, "BeginnerGuideWnd"))
        return false;
    if (trace)
        driver_.Print("player: follows the guide");
    RunCommand(driver_, "follow-guide");
    return true;
}

bool Player::HandleStoneRoad() {
    if (!IsShownWindow("CarveWnd"))
        NewFace();
    if (IsUncovered("PolishIngWnd")) {
        // Common pieces alone are sold from the bench.
        if (!TapPath("PolishIngWnd/m_PaoGuangBtn", "polish"))
            return TapPath("PolishIngWnd/m_WanChengBtn", "finish polishing") ||
                   TapPath("PolishIngWnd/m_ShouChuBtn", "sells the pieces");
        RunCommand(driver_, "until PolishIngWnd/m_JinDuImgA");
        RunCommand(driver_, "rub");
        return TapPath("PolishIngWnd/m_WanChengBtn", "finish polishing");
    }
    if (IsUncovered("CarveWnd"))
        return Carve();
    if (IsUncovered("SliceResultWnd"))
        return TapPath("SliceResultWnd/m_CarveBtn", "carves what the saw found") ||
               TapPath("SliceResultWnd/m_SellBtn", "sells what the saw found") || HandleDialog();
    if (IsShownWindow("WorkshopWnd"))
        stonesTapped_ = 0;
    if (IsUncovered("WorkshopWnd") && DialogWidgets().size() <= 2)
        return LookAtSaws() || PushSaw("cuts the stone");
    if (IsUncovered("SliceGapWnd")) {
        return TapPath("SliceGapWnd/m_btnBuy", "takes the stone") ||
               TapPath("SliceGapWnd/m_btnView", "opens another window") ||
               TapPath("SliceGapWnd/m_btnBack", "puts the stone back") || PushSaw("pushes the gap saw");
    }
    // A stone of a priced booth has a price of its own, paid only from what the player may spend; else another one.
    if (const std::optional<int> price = PriceAt("ChargeBoothPreviewWnd/Coin/m_CoinNum");
        IsUncovered("ChargeBoothPreviewWnd") && price && *price > Spendable())
        return TapPath("ChargeBoothPreviewWnd/m_btnHome", "passes over a stone in");
    if (IsUncovered("DigChipWnd") && DigChipCtrl::Instance().StepNum > 0)
        return Dig();
    const bool inBooth = IsShownWindow("BoothAreaWnd") || IsShownWindow("ChargeBoothAreaWnd");
    const bool looking =
        IsShownWindow("SliceGapWnd") || IsShownWindow("BoothPreviewWnd") || IsShownWindow("ChargeBoothPreviewWnd");
    if (inBooth && !looking && !IsShownWindow("TransitionPanel") && !BoothManager::Instance().stoneCtrlDict.empty() &&
        DialogWidgets().size() <= 3) {
        // A stone that the gold does not pay for sends the player back; after a few, it goes home, and leaves that
        // table be for a while as it does one whose booths it cannot pay for.
        if (++stonesTapped_ > kMostStonesInBooth) {
            stonesTapped_ = 0;
            Done(fmt::format("nothing for table {}", boothTable_));
            return TapPath("BoothAreaWnd/m_btnHome", "goes home from the booth") ||
                   TapPath("ChargeBoothAreaWnd/m_btnHome", "goes home from the booth");
        }
        const auto& stones = BoothManager::Instance().stoneCtrlDict;
        auto stone = stones.begin();
        std::advance(stone, dice_.Range(0, static_cast<int>(stones.size())));
        if (trace)
            driver_.Print("player: taps a stone in the booth");
        driver_.Tap(RTCamera::CameraOf(RTCameraType::Booth).WorldToScreen(stone->second->GetNode().Position()));
        driver_.Wait(2);
        return true;
    }
    return false;
}

bool Player::HandleDialog() {
    const std::vector<Ref<Node>> all = DialogWidgets();
    if (all.empty())
        return false;
    // The window of the first widget that a finger reaches is on top; the others are covered or beside it.
    const std::string window = TopWindow();
    std::vector<Ref<Node>> widgets;
    std::ranges::copy_if(all, std::back_inserter(widgets),
                         [&](const Ref<Node>& widget) { return WindowOf(*widget) == window; });
    if (window == "ExhibitLevelUpWnd")
        return Upgrade(widgets);
    if (window == "ExhibitTableOptionsWnd")
        return ChooseBooth();
    if (window == "RepairTableWnd" && Repair())
        return true;
    const bool leave = sameScreenDeeds_ > kDeedsBeforeLeaving || homeward_;
    // A video closed early gives nothing.
    if (window == "PlaceholderVideoWnd" && !leave)
        return false;
    const auto first = [&](auto&& wanted) -> Ref<Node> {
        const auto found = std::ranges::find_if(widgets, [&](const Ref<Node>& widget) { return wanted(*widget); });
        return found == widgets.end() ? Ref<Node>() : *found;
    };
    if (!leave) {
        if (const Ref<Node> video = first(IsVideoButton); video && Due(window + " video", 120))
            return TapNode(*video, "watches a video in");
        const Ref<Node> taking = first([&](const Node& widget) {
            const std::string name = LowerCase(widget.Name());
            const std::optional<int> price = LastNumber(TextOf(widget));
            const bool pays =
                Contains(name, "buy") || Contains(name, "levelup") || Contains(name, "unlock") || name == "m_levelbtn";
            return (NameHasAny(name, kTakingWords) || name == "m_levelbtn") && !IsVideoButton(widget) &&
                   (!pays || !price || *price <= Spendable());
        });
        if (taking && Due(taking->Path(), 20))
            return TapNode(*taking, "takes");
    }
    Ref<Node> leaving;
    for (auto word = std::begin(kLeavingWords); !leaving && word != std::end(kLeavingWords); ++word) {
        leaving = first(
            [&](const Node& widget) { return Contains(LowerCase(widget.Name()), *word) && !IsVideoButton(widget); });
    }
    if (leaving && (leave || sameScreenDeeds_ > 2))
        return TapNode(*leaving, "leaves");
    if (leave || sameScreenDeeds_ > 4)
        return TapNode(*widgets[dice_.Range(0, static_cast<int>(widgets.size()))], "tries");
    return false;
}

/// Spends up to half of the gold that it may spend on one step of a track at a time, cheapest first; then closes.
bool Player::Upgrade(const std::vector<Ref<Node>>& widgets) {
    if (LookAtSkins())
        return true;
    if (!IsShown(FindTarget("ExhibitLevelUpWnd/Fragment1")))
        return TapPath("ExhibitLevelUpWnd/m_Tabs/Toggle1", "turns to the tracks");
    Ref<Node> cheapest;
    double lowest = 0.5;
    bool cheapestIsFree = false;
    for (const Ref<Node>& widget : widgets) {
        // The icon beside the price tells its currency: gold, the garden's essence, or diamonds, which the player
        // keeps.
        const std::string currency = PictureOf(widget->Find("Image"));
        const int purse = currency == "DiamondIcon"    ? 0
                          : currency == "天地精华图标" ? Hall().Villa.Essence
                                                       : Spendable();
        // A track that its hall level does not open yet says so, with the level in place of a price; a step that a
        // video may give shows no price, and opens a window that offers the video and the price, now and then.
        const bool shut = Contains(TextOf(*widget), "未解锁");
        const bool free = Contains(TextOf(*widget), "---");
        if (widget->Name() != "LevelUpBtn" || shut || (free && !IsDue("a free step", 120)))
            continue;
        const std::optional<int> price = free ? 0 : LastNumber(TextOf(*widget));
        // The cheapest for its purse, as a share of it, up to half.
        const double share = price && purse > 0 ? static_cast<double>(*price) / purse : price == 0 ? 0 : 1;
        if (price && share <= lowest) {
            lowest = share;
            cheapest = widget;
            cheapestIsFree = free;
        }
    }
    if (cheapest && cheapestIsFree)
        Done("a free step");
    if (cheapest)
        return TapNode(*cheapest, "buys a step of");
    return TapPath("ExhibitLevelUpWnd/m_CloseBtn", "closes the upgrades");
}

/// Enters the best booth that the gold pays for and that gives the table what it lacks; else closes. Gold put by for
/// something dear goes only to the first booth of an empty table.
bool Player::ChooseBooth() {
    static constexpr std::string_view kBoothsByGrade[] = {"m_Basic", "m_Advanced", "m_Senior", "m_High"};
    const auto table = viewedTable_ ? Hall().GetTableByProtoId(viewedTable_) : nullptr;
    boothTable_ = std::exchange(viewedTable_, 0);
    const auto affordable = [](std::string_view booth, int purse) -> Ref<Node> {
        const Ref<Node> buy = FindTarget(fmt::format("ExhibitTableOptionsWnd/{}/Buy", booth));
        const Ref<Button> button = buy ? buy->GetComponent<Button>() : Ref<Button>();
        // The top booth's ticket is in diamonds, and its button is greyed while they do not pay for it.
        if (!buy || WhyUnreachable(*buy) || (button && !button->interactable))
            return {};
        const std::optional<int> price = LastNumber(TextOf(*buy));
        return !price || *price <= purse ? buy : Ref<Node>();
    };
    if (table) {
        const int purse = Spendable();
        for (int grade = std::ssize(kBoothsByGrade); grade > table->Level; --grade) {
            const bool inDiamonds = grade >= UExhibitionTable::kDiamondLevel;
            if (const Ref<Node> buy = affordable(kBoothsByGrade[grade - 1], inDiamonds ? Hall().diamond : purse))
                return TapNode(*buy, "enters a booth from");
        }
        for (std::string_view booth : {"m_CollectBooth", "m_SpecialBooth"}) {
            if (const Ref<Node> buy = affordable(booth, purse))
                return TapNode(*buy, "enters a booth from");
        }
        if (const Ref<Node> buy = table->Jades.empty() ? affordable(kBoothsByGrade[0], Hall().Gold) : Ref<Node>())
            return TapNode(*buy, "enters a booth from");
        // Nothing here that the gold pays for: the player leaves this table be for a while.
        Done(fmt::format("nothing for table {}", table->ProtoId));
    }
    return TapPath("ExhibitTableOptionsWnd/m_CloseBtn", "closes the table");
}

/// A broken table is mended for free whenever the repairs' cool-down allows it, before any video.
bool Player::Repair() {
    const Ref<Node> free = FindTarget("RepairTableWnd/m_RepairBtn");
    const Ref<Button> button = free ? free->GetComponent<Button>() : Ref<Button>();
    return button && button->interactable && TapNode(*free, "repairs the table from");
}

bool Player::ActInHall() {
    if (!IsShownWindow(Wnd::Exhibition) || IsShownWindow("TransitionPanel") || !DialogWidgets().empty())
        return false;
    // Empty tables come first, then the upgrades at most every two minutes, then a full table's next grade: in a hall
    // of many tables a full one is nearly always due a look, which would keep the last rooms' empty tables and the
    // upgrades waiting for ever.
    return PlayInHall() || OpenDoor() || VisitArea() || PickUpCoin() || BuyTable() || FillTable(/*empty=*/true) ||
           OpenUpgrades() || FillTable(/*empty=*/false);
}

/// Coins, the festival's drops and a lucky bag lying in the hall.
bool Player::PickUpCoin() {
    for (const char* layer : {Const::LAYER_GOLD, Const::LAYER_SPECIALGIFT, Const::LAYER_BLESSINGBAG}) {
        for (const Ref<Collider2D>& coin : HallColliders(layer)) {
            // A coin that lies under something else, such as a broken table's repair button, is not in reach: a tap
            // there opens what covers it.
            if (!WhyUnreachable(coin->GetNode()) && ExhibitionCtrl::TapTarget(ScreenPointOf(coin->GetNode())) == coin) {
                driver_.Tap(ScreenPointOf(coin->GetNode()));
                return true;
            }
        }
    }
    return false;
}

bool Player::OpenDoor() {
    for (const Ref<Node>& widget : TappableWidgets()) {
        if (widget->Name() == "m_DoorUnlock(Clone)" && Due(widget->Path(), 600))
            return TapNode(*widget, "looks at a door");
    }
    for (const Ref<Collider2D>& door : HallColliders(Const::LAYER_UNLOCKDOOR)) {
        const Ref<ExhibitionDoorCtrl> ctrl = door->GetNode().FindInParents<ExhibitionDoorCtrl>();
        const bool opening = ctrl && ctrl->room && ctrl->room->DoorState == UExhibitionRoom::kDoorToOpen;
        if (opening && Due(door->GetNode().Path(), 10) && TapNode(door->GetNode(), "opens a door"))
            return true;
    }
    return false;
}

bool Player::FillTable(bool empty) {
    for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
        const auto record = Hall().GetTableByProtoId(table->pTable->id);
        // A five-bull table has a record while its challenge is fought.
        if (!record || table->pTable->type == PExhibitionTable::kTigerHall || record->Jades.empty() != empty)
            continue;
        const std::string what = fmt::format("table {}", table->pTable->id);
        if (!IsDue(fmt::format("nothing for {}", what), kTablePassedOverSeconds) || !Due(what, empty ? 20 : 180))
            continue;
        // A broken table opens nothing until it is mended: the player taps its repair bubble instead.
        if (record->Status == UExhibitionTable::kBroken) {
            if (IsShown(table->repairBtnTrans) && TapNode(*table->repairBtnTrans, "mends " + what))
                return true;
            continue;
        }
        const Ref<Node> spot = table->GetNode().Find("Table");
        if (spot && TapNode(*spot, "looks at " + what)) {
            viewedTable_ = table->pTable->id;
            return true;
        }
    }
    return false;
}

bool Player::BuyTable() {
    const Ref<Node> list = FindTarget("ExhibitionWnd/m_TableList");
    if (!IsShown(list) || !Due("buy table", 5))
        return false;
    // The next table comes before all else that the player saves for: it earns stars.
    int cheapest = INT_MAX;
    for (const auto& offer : list->ChildList()) {
        const std::optional<int> price = IsShown(*offer) ? LastNumber(TextOf(*offer)) : std::nullopt;
        if (price && *price <= Hall().Gold) {
            Bought("table");
            return TapNode(*offer, "buys a table");
        }
        if (price)
            cheapest = std::min(cheapest, *price);
    }
    if (cheapest < INT_MAX)
        Want("table", cheapest, /*needed=*/true);
    return false;
}

bool Player::OpenUpgrades() {
    return Hall().Gold > 300 && Due("upgrades", 120) && TapPath("ExhibitionWnd/m_LevelUpBtn", "looks at the upgrades");
}

bool Player::VisitArea() {
    static constexpr std::string_view kButtons[] = {
        "ExhibitionWnd/m_QuestBtn",    "ExhibitionWnd/m_NoviceMissionBtn", "ExhibitionWnd/m_VipSyetemBtn",
        "ExhibitionWnd/m_WuNiuLibBtn", "ExhibitionWnd/m_VillaLibBtn",      "ExhibitionWnd/m_TourBusBtn",
        "ExhibitionWnd/m_ManualBtn",   "ExhibitionWnd/m_Bigturntable",     "ExhibitionWnd/m_BtnLevel"};
    for (std::string_view button : kButtons) {
        // The garden also when the gold for the tree saved for is there.
        const bool wanted =
            button == "ExhibitionWnd/m_VillaLibBtn" && CanBuyWanted("tree ") && Due("garden to plant", 60);
        if ((wanted || IsDue(std::string(button), kVisitEverySeconds)) && TapPath(button, "visits"))
            return Done(std::string(button));
    }
    static constexpr const char* kPlaces[] = {Const::LAYER_DIG_SHOP, Const::LAYER_TIGER, Const::LAYER_FOUNTAIN};
    for (const char* layer : kPlaces) {
        for (const Ref<Collider2D>& place : HallColliders(layer)) {
            if (IsDue(layer, kVisitEverySeconds) && TapNode(place->GetNode(), fmt::format("visits the {}", layer)))
                return Done(layer);
        }
    }
    return false;
}

bool Player::TapNode(Node& node, std::string_view why) {
    std::optional<std::string> unreachable = WhyUnreachable(node);
    // What lies in the hall, or is pinned over it, and is hidden under the hall's own buttons comes out from under them
    // as the view is dragged.
    const bool covered = unreachable && unreachable->starts_with("is covered by");
    const bool underHallButtons =
        covered && Contains(*unreachable, "ExhibitionWnd/") &&
        (Contains(node.Path(), "ExhibitionWnd/SceneUI/") || !node.Path().starts_with("Canvas/"));
    // So does a cell of a list that lies under its own window's tabs or buttons, such as the last row of skins.
    const bool underOwnWindow =
        covered && node.FindInParents<ScrollView>() && Contains(*unreachable, fmt::format("/{}/", WindowOf(node)));
    if (unreachable && (unreachable->starts_with("is off the screen") || underHallButtons || underOwnWindow)) {
        // A drag that cannot bring it out leaves it where it is: the player goes on with something else.
        try {
            RunCommand(driver_, fmt::format("reveal \"{}\"", node.Path()));
        } catch (const DriveError&) {
        }
        unreachable = WhyUnreachable(node);
    }
    if (unreachable) {
        if (trace)
            driver_.Print(fmt::format("player: cannot reach {}: {}", node.Path(), *unreachable));
        return false;
    }
    if (trace)
        driver_.Print(fmt::format("player {:.0f}s: {} {}", driver_.PlayedSeconds(), why, node.Path()));
    driver_.Tap(ScreenPointOf(node));
    Glance();
    return true;
}

bool Player::TapPath(std::string_view path, std::string_view why) {
    const Ref<Node> node = FindTarget(path);
    return IsShown(node) && TapNode(*node, why);
}

/// Lifts a tile or a cell of the digging board, at random: large tiles first, as they lie on top.
bool Player::Dig() {
    const DigChipCtrl& board = DigChipCtrl::Instance();
    for (const Ref<Node>& grid : {board.Grid2, board.Grid1}) {
        std::vector<Ref<BoxCollider2D>> covers = grid->FindAllInChildren<BoxCollider2D>();
        std::erase_if(covers, [](const Ref<BoxCollider2D>& cover) { return !IsShown(cover->GetNode()); });
        if (covers.empty())
            continue;
        const Node& cover = covers[dice_.Range(0, static_cast<int>(covers.size()))]->GetNode();
        if (trace)
            driver_.Print(fmt::format("player {:.0f}s: digs", driver_.PlayedSeconds()));
        driver_.Tap(RTCamera::CameraOf(RTCameraType::DigChip).WorldToScreen(cover.Position()));
        driver_.Wait(1);
        return true;
    }
    return false;
}

bool Player::PushSaw(std::string_view why) {
    if (trace)
        driver_.Print(fmt::format("player {:.0f}s: {}", driver_.PlayedSeconds(), why));
    driver_.Drag(kSawFrom, kSawTo, 1);
    driver_.Wait(1);
    return true;
}

void Player::Glance() {
    driver_.Wait(kGlanceSeconds);
}

void Player::StartOver(std::string_view why) {
    driver_.Print(fmt::format("player {:.0f}s: starts the game again, as it found {}", driver_.PlayedSeconds(), why));
    for (const auto& [name, window] : UIManager::Instance().OpenWindows()) {
        if (IsShown(window) && name != Wnd::Exhibition)
            driver_.Print(fmt::format("  {} reads: {}", name, ReplaceAll(TextOf(*window), "\n", " ")));
    }
    ++restarts_;
    sameScreenDeeds_ = 0;
    lastInHall_ = driver_.PlayedSeconds();
    driver_.Close();
    RunCommand(driver_, "hall guided");
}

bool Player::IsDue(const std::string& what, double everySeconds) const {
    const auto last = lastDone_.find(what);
    return last == lastDone_.end() || driver_.PlayedSeconds() - last->second >= everySeconds;
}

bool Player::Done(const std::string& what) {
    lastDone_[what] = driver_.PlayedSeconds();
    return true;
}

bool Player::Due(const std::string& what, double everySeconds) {
    return IsDue(what, everySeconds) && Done(what);
}

} // namespace Quorvane

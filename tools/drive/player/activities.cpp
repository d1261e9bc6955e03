#include "drive/driver.h"
#include "drive/player/player.h"
#include "drive/player/screen.h"
#include "drive/targets.h"
#include "foundation/save/user_manager.h"
#include "hall/records/exhibition.h"
#include "hall/thieves/thief_ctrl.h"
#include "hall/thieves/thief_producer_ctrl.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"

// The player in the side areas: the tiger hall's stages, the five-bull hall's challenges, the garden and its pond, the
// stone shop and the turntable; and in the hall, the thief, the gold buff and the speed-up. It
// comes to each on its rounds of the hall and plays what the area offers, as a keen player would, but no more often
// than the main game leaves room for.
namespace Quorvane {
using namespace PlayerScreen;
namespace {

/// A tiger stage, or a five-bull challenge, at most once in so long.
constexpr double kStageEverySeconds = 600;
/// How often the player looks again at each tree, the pond's food and the koi while it is in the garden.
constexpr double kGardenDeedEverySeconds = 300;
/// A video that a window offers, at most once in so long for each window.
constexpr double kVideoEverySeconds = 120;
/// The speed-up's energy when full, how long the player holds it at most, and how often it holds it then.
constexpr float kFullSpeedUpPower = 30;
constexpr double kLongestHoldSeconds = 40;
constexpr double kHoldStep = 1;
constexpr double kHoldEverySeconds = 300;
/// Long enough for the turntable's wheel to stop.
constexpr double kSpinSeconds = 6;

/// The children of a node that a path names, shown.
std::vector<Ref<Node>> ShownChildren(std::string_view path) {
    std::vector<Ref<Node>> shown;
    if (const Ref<Node> parent = FindTarget(path); IsShown(parent)) {
        for (const std::unique_ptr<Node>& child : parent->ChildList()) {
            if (IsShown(child.get()))
                shown.push_back(child.get());
        }
    }
    return shown;
}

} // namespace

bool Player::PlayActivity() {
    const std::string window = TopWindow();
    static constexpr std::string_view kAreas[] = {"Tiger",          "WuNiu",     "Villa",      "DigShop",
                                                  "DigChip",        "Saw",       "PopCarve",   "Bigturntable",
                                                  "BuildingDetail", "VipSystem", "SpecialGift"};
    const bool inArea = std::ranges::any_of(kAreas, [&](std::string_view area) { return window.starts_with(area); });
    // Away for long, the player leaves what is open; and while a wipe passes, it waits.
    if (!inArea || homeward_)
        return false;
    if (IsShownWindow("TransitionPanel")) {
        Glance();
        return true;
    }
    if (window.starts_with("Tiger"))
        return PlayTiger(window);
    if (window.starts_with("WuNiu"))
        return PlayFiveBull(window);
    if (window.starts_with("Villa"))
        return PlayGarden(window);
    if (window.starts_with("DigShop") || window.starts_with("DigChip"))
        return PlayStoneShop(window);
    if (window.starts_with("Saw") || window.starts_with("PopCarve"))
        return PlayWorkshop(window);
    if (window.starts_with("SpecialGift"))
        return PlayFestival(window);
    if (window.starts_with("VipSystem"))
        return PlayVip();
    if (window == "BigturntableWnd") {
        // The free spin, then one for a video now and then, watching the wheel stop; the prize's window is the rest's.
        if (!IsDue("turntable spin", kSpinSeconds)) {
            Glance();
            return true;
        }
        const Ref<Node> free = FindTarget("BigturntableWnd/m_Btn");
        if (IsReachable(free) && Done("turntable spin"))
            return TapNode(*free, "spins");
        const Ref<Node> video = FindTarget("BigturntableWnd/m_AdvBtn");
        if (IsReachable(video) && Due("turntable video", kVideoEverySeconds) && Done("turntable spin"))
            return TapNode(*video, "spins for a video in");
        return TapPath("BigturntableWnd/m_GB", "closes");
    }
    if (window == "BuildingDetailWnd")
        return PlayBuildingDetail();
    return false;
}

bool Player::PlayInHall() {
    // A thief is tapped away, a blow at a time.
    if (const Ref<ThiefCtrl> thief = ThiefProducerCtrl::Instance().curThief;
        thief && IsReachable(thief->GetNode()) && TapNode(thief->GetNode(), "hits the thief"))
        return true;
    // The gold buff's offer, while it lasts, for a video.
    if (IsShown(FindTarget("ExhibitionWnd/m_GoldX2Btn/LeaveProgress")) && Due("gold buff", kVideoEverySeconds) &&
        TapPath("ExhibitionWnd/m_GoldX2Btn", "takes the gold buff by"))
        return true;
    // A full store of speed-up energy is held for a while.
    const Ref<Node> speedUp = FindTarget("ExhibitionWnd/m_ASpeedUp");
    if (Hall().SpeedUpPower >= kFullSpeedUpPower && IsReachable(speedUp) && Due("hold to speed", kHoldEverySeconds)) {
        if (trace)
            driver_.Print(fmt::format("player {:.0f}s: holds the speed-up", driver_.PlayedSeconds()));
        // Until the energy is spent and the hall offers to fill it again.
        driver_.Press(ScreenPointOf(*speedUp));
        for (double held = 0; held < kLongestHoldSeconds && !IsShownWindow("ExhibitSpeedUpWnd"); held += kHoldStep)
            driver_.Wait(kHoldStep);
        driver_.Release();
        return true;
    }
    return false;
}

bool Player::VideoOr(std::string_view video, std::string_view otherwise) {
    const Ref<Node> button = FindTarget(video);
    if (IsReachable(button) && Due(std::string(video), kVideoEverySeconds))
        return TapNode(*button, "watches a video for");
    return TapPath(otherwise, "takes");
}

/// A finished collection that earns more tickets than the one on show is put on show instead.
bool Player::ChooseShown(std::string_view window) {
    const Ref<Node> show = FindTarget(fmt::format("{}/m_ShowBtn", window));
    const Ref<Button> button = show ? show->GetComponent<Button>() : Ref<Button>();
    if (!IsReachable(show) || !button)
        return false;
    const int income = PriceAt(fmt::format("{}/m_TicketIncome", window)).value_or(0);
    int& onShow = incomeOnShow_[std::string(window)];
    if (!button->interactable) {
        onShow = income;
        return false;
    }
    if (!IsShown(FindTarget(fmt::format("{}/m_CollectAll", window))) || income <= onShow)
        return false;
    onShow = income;
    return TapNode(*show, "puts on show the collection of");
}

/// The festival: its details now and then, the free gift by video, and what its drops buy.
bool Player::PlayFestival(std::string_view window) {
    if (window == "SpecialGiftWnd")
        return Due("festival details", kStageEverySeconds) &&
               TapPath("SpecialGiftWnd/m_DetailsBtn", "looks at the festival's gifts from");
    if (window != "SpecialGiftDetailsWnd")
        return false;
    const Ref<Node> free = FindTarget("SpecialGiftDetailsWnd/m_FreeBtn");
    if (IsReachable(free) && Due("festival free gift", kVideoEverySeconds))
        return TapNode(*free, "watches a video for");
    const int held = PriceAt("SpecialGiftDetailsWnd/m_CoinNum").value_or(0);
    for (const Ref<Node>& exchange : FindShownBelow("SpecialGiftDetailsWnd/m_ScrollView", "ExchangeBtn")) {
        const Ref<Button> button = exchange->GetComponent<Button>();
        const std::optional<int> price = PriceAt(exchange->Path() + "/Coin/Giftlcon/CoinNum");
        if (button && button->interactable && price && *price <= held && IsReachable(exchange) &&
            Due("festival " + exchange->Parent()->Name(), kVideoEverySeconds / 4))
            return TapNode(*exchange, "exchanges drops in");
    }
    return TapPath("SpecialGiftDetailsWnd/m_CloseBtn", "closes");
}

/// The VIP book: the rewards of a level whose tasks are done are collected.
bool Player::PlayVip() {
    if (Contains(TextAt("VipSystemWnd/Root/ditu/m_Text"), "领取后") && Due("vip claim", kVideoEverySeconds / 4))
        return TapPath("VipSystemWnd/Root/m_Btn", "collects the rewards in");
    return false;
}

/// A stage when one is due and its price leaves half the gold: the first activity still to be collected, a guess at
/// each stone (in the game window, with the stone road), another stone for a video after a wrong guess, and the prize.
bool Player::PlayTiger(std::string_view window) {
    const bool stageDue = IsDue("tiger stage", kStageEverySeconds);
    if (window == "TigerPosterWnd")
        return stageDue ? TapPath("TigerPosterWnd/m_DetailsBtn", "goes to the challenge from")
                        : TapPath("TigerPosterWnd/m_CloseBtn", "closes the poster");
    if (window == "TigerLibWnd") {
        if (!stageDue) {
            tigerSlotsTried_.clear();
            return false;
        }
        // Each activity of the library has a slot whose table opens its window; one that is still to come has none.
        for (const Ref<Node>& slot : ShownChildren("TigerLib")) {
            const Ref<Node> table = slot->Find("Table");
            if (!slot->Name().starts_with("Slot_") || !IsShown(table) || tigerSlotsTried_.contains(slot->Name()))
                continue;
            tigerSlotsTried_.insert(slot->Name());
            if (TapNode(*table, "looks for a stage at"))
                return true;
        }
        // Nothing left to play this time.
        tigerSlotsTried_.clear();
        Done("tiger stage");
        return false;
    }
    if (window == "TigerWnd") {
        if (ChooseShown(window))
            return true;
        const std::optional<int> price = PriceAt("TigerWnd/m_CostDiamond");
        const bool collected = IsShown(FindTarget("TigerWnd/m_CollectAll"));
        if (stageDue && !collected && price && *price <= Spendable() / 2 &&
            TapPath("TigerWnd/m_FightBtn", "pays for a stage in")) {
            tigerSlotsTried_.clear();
            return Done("tiger stage");
        }
        return TapPath("TigerWnd/m_CloseBtn", "closes");
    }
    if (window == "TigerGameWnd") {
        // The master's ring, after the hint's video, shows the answer.
        if (TapPath("TigerGameWnd/m_Cycle", "takes the master's hint in"))
            return true;
        // Between the guesses the banner, the saw and the judging pass: the player watches.
        if (!IsReachable(FindTarget("TigerGameWnd/m_btnHave"))) {
            Glance();
            return true;
        }
        const std::optional<int> hints = PriceAt("TigerGameWnd/m_ShiFuBtn/m_ShiFuTimes");
        if (hints && *hints > 0 && Due("tiger hint", kStageEverySeconds / 2) &&
            TapPath("TigerGameWnd/m_ShiFuBtn", "asks the master by a video in"))
            return true;
        // The opponent's stone: a guess, as one who cannot see into it.
        return dice_.Range(0, 2) == 0 ? TapPath("TigerGameWnd/m_btnHave", "guesses jade")
                                      : TapPath("TigerGameWnd/m_btnNohave", "guesses no jade");
    }
    if (window == "TigerShiFWnd")
        return VideoOr("TigerShiFWnd/m_AdReturnGoldBtn", "TigerShiFWnd/m_CloseBtn");
    if (window == "TigerKuaResultWnd") {
        // A lost stage is played again: by video when one is due, else, at most once a stage's while, for the booth's
        // gold when that leaves half.
        const Ref<Node> video = FindTarget("TigerKuaResultWnd/m_AdReturnGoldBtn");
        if (IsReachable(video) && Due("TigerKuaResultWnd video", kVideoEverySeconds))
            return TapNode(*video, "watches a video for");
        const std::optional<int> price = PriceAt("TigerKuaResultWnd/m_CostDiamond");
        if (price && *price <= Spendable() / 2 && IsDue("tiger replay", kStageEverySeconds) &&
            TapPath("TigerKuaResultWnd/m_SellBtn", "pays to replay in"))
            return Done("tiger replay");
        return TapPath("TigerKuaResultWnd/m_CarveYesBtn", "leaves");
    }
    if (window == "TigerResultWnd")
        return VideoOr("TigerResultWnd/m_CarveBtn", "TigerResultWnd/m_SellBtn");
    return false;
}

/// A challenge when one is due and none runs: the first still to be collected, for free or for the diamonds it asks;
/// while one runs, it goes to its table now and then, and the hall's round fills that table.
bool Player::PlayFiveBull(std::string_view window) {
    if (window == "WuNiuLibWnd") {
        for (const Ref<Node>& card : ShownChildren("WuNiuLibWnd/m_ItemList")) {
            // A finished collection is looked at now and then, to choose the one on show.
            const Ref<Node> finished = card->Find("ShowBtn");
            if (IsShown(card->Find("CollectAll")) && IsReachable(finished) &&
                Due("five-bull show " + card->Name(), kStageEverySeconds * 2))
                return TapNode(*finished, "looks at a finished collection in");
            const Ref<Node> fighting = card->Find("Fighting");
            if (IsReachable(fighting) && Due("five-bull table", kStageEverySeconds / 2))
                return TapNode(*fighting, "goes to the challenge's table from");
            const Ref<Node> start = card->Find("UnFight");
            const bool collected = IsShown(card->Find("CollectAll"));
            // One that it cannot start yet, it looks at again only after as long as a challenge waits.
            if (!collected && IsReachable(start) && IsDue("five-bull challenge", kStageEverySeconds) &&
                Due("five-bull look", kStageEverySeconds))
                return TapNode(*start, "looks at a challenge in");
        }
        return false;
    }
    if (window == "WuNiuWnd") {
        if (ChooseShown(window))
            return true;
        if (Contains(TextAt("WuNiuWnd/m_FightText"), "前往展台"))
            return TapPath("WuNiuWnd/m_FightBtn", "goes to the table from");
        const bool free = Contains(TextAt("WuNiuWnd/m_TimeText"), "免费");
        const std::optional<int> price = PriceAt("WuNiuWnd/m_CostDiamond");
        if ((free || (price && *price <= Hall().diamond)) && Due("five-bull challenge", kStageEverySeconds))
            return TapPath("WuNiuWnd/m_FightBtn", "starts a challenge in");
        return TapPath("WuNiuWnd/m_CloseBtn", "closes");
    }
    return false;
}

/// Plants a tree that the gold pays for twice over, grows each tree that the essence pays for, speeds a growth by
/// video, feeds the koi when the tower asks, fetches food, buys and raises koi, and greets each new bird.
bool Player::PlayGarden(std::string_view window) {
    const UVilla& villa = Hall().Villa;
    if (window == "VillaLibWnd") {
        // A bird whose badge lies beyond the edge of the view is greeted once the view comes to it; the garden's other
        // deeds go on meanwhile.
        for (const Ref<Node>& bird : ShownChildren("VillaLibWnd/m_BirdCamerList")) {
            if (TapNode(*bird, "greets a bird"))
                return true;
        }
        if (Contains(TextAt("VillaLibWnd/m_FeedTimeText"), "需要投喂") && !villa.FishInfoList.empty() &&
            Due("garden feeding", kGardenDeedEverySeconds))
            return TapPath("VillaLibWnd/m_FeedingBtn", "feeds the koi");
        // Each empty plot in turn, so that a dear tree does not hide the others.
        std::vector<Ref<Node>> plots;
        for (const Ref<Node>& label : ShownChildren("VillaLibWnd/SceneUI/m_ItemList")) {
            if (const Ref<Node> plus = label->Find("m_plus"); IsShown(plus))
                plots.push_back(plus);
        }
        if (!plots.empty() && (Due("garden planting", kGardenDeedEverySeconds / 2) ||
                               (CanBuyWanted("tree ") && Due("garden planting wanted", 10))))
            return TapNode(*plots[plotsLookedAt_++ % plots.size()], "looks at a tree to plant");
        for (const Ref<Node>& slot : ShownChildren("VillaLib")) {
            const bool planted = std::ranges::any_of(villa.VillaTreeList, [&](const auto& tree) {
                return slot->Name() == fmt::format("Slot_{}", tree->ProtoId);
            });
            if (planted && Due("garden " + slot->Name(), kGardenDeedEverySeconds) && TapNode(*slot, "tends the tree"))
                return true;
        }
        if (Due("garden food", kGardenDeedEverySeconds * 2))
            return TapPath("VillaLibWnd/m_ObtainFeedBtn", "looks for fish food");
        if (Due("garden koi", kGardenDeedEverySeconds * 2))
            return TapPath("VillaLibWnd/m_OpenFishLevelBtn", "looks at the koi");
        // With nothing left to do here, back to the hall.
        return TapPath("VillaLibWnd/m_CloseBtn", "leaves the garden, with nothing to do in");
    }
    if (window == "VillaDetailWnd") {
        // A tree earns for good: it is bought as soon as the gold pays for it, and else saved for.
        const std::optional<int> price = PriceAt("VillaDetailWnd/Root/m_Btn/goldBg/m_goldText");
        // The buying label shows once the hall has the stars that the tree asks for.
        const bool buyable =
            IsReachable(FindTarget("VillaDetailWnd/Root/m_Btn")) && IsShown(FindTarget("VillaDetailWnd/m_buy"));
        const std::string tree = "tree " + TextAt("VillaDetailWnd/m_name");
        if (buyable && price && (*price <= Spendable() || CanBuyWanted(tree)) && Due("garden plant", 10)) {
            Bought(tree);
            return TapPath("VillaDetailWnd/Root/m_Btn", "plants a tree");
        }
        if (buyable && price)
            Want(tree, *price);
        return false;
    }
    if (window == "VillaGrowingDetailWnd") {
        const std::string growing = "VillaGrowingDetailWnd/Root/m_Detail/m_GrowingButton";
        const std::optional<int> price = PriceAt(growing + "/m_GrowingGold/m_GrowingIcon/m_GrowingCount");
        if (IsReachable(FindTarget(growing)) && price && *price <= villa.Essence && Due("garden grow", 5))
            return TapPath(growing, "grows the tree");
        // The first speed-up is the free one, for a video.
        const std::string video = "VillaGrowingDetailWnd/Root/m_Detail/m_ScrollView/Viewport/Content/#0/m_SpeedButton";
        if (IsShown(FindTarget(video + "/m_SpeedAdv")) && Contains(TextAt(video), "免费") &&
            IsReachable(FindTarget(video)) && Due("garden speed-up video", kVideoEverySeconds))
            return TapPath(video, "speeds the growth by a video");
        return false;
    }
    if (window == "VillaFishLevelWnd") {
        // A koi is bought and raised for at most half of what the player holds; one of each at a visit.
        for (const Ref<Node>& row :
             ShownChildren("VillaFishLevelWnd/Root/Collect/m_Content/m_ScrollView/Viewport/Content")) {
            const Ref<Node> exchange = row->Find("ExchangeBtn");
            if (!IsReachable(exchange))
                continue;
            const std::string text = TextOf(*exchange);
            const std::optional<int> price = LastNumber(text);
            const bool buying = Contains(text, "购买");
            // The price's icon tells the currency; the player spends no diamonds on koi.
            const std::string currency = PictureOf(row->Find("ExchangeBtn/Coin/Giftlcon"));
            const int purse = currency == "GoldIcon" ? Spendable() : currency == "EssenceIcon" ? villa.Essence : 0;
            const bool pays = price && *price <= purse / 2;
            if (pays && Due(buying ? "garden buy koi" : "garden raise koi", 30))
                return TapNode(*exchange, buying ? "buys a koi" : "raises a koi");
        }
        const Ref<Node> triple = FindTarget("VillaFishLevelWnd/Root/Collect/ADGroup/m_AdTripleBtn");
        if (villa.FeedFishEssenceTime > 0 && IsReachable(triple) && Due("garden triple video", kVideoEverySeconds))
            return TapNode(*triple, "watches a video for");
        return false;
    }
    if (window == "VillaFishTaskWnd") {
        const std::string content = "VillaFishTaskWnd/Root/m_Content";
        const Ref<Node> video = FindTarget(content + "/m_AdAddFishFoodBtn");
        if (villa.FishFood < 10 && IsReachable(video) && Due("garden food video", kVideoEverySeconds))
            return TapNode(*video, "watches a video for");
        const std::string store = "VillaFishTaskWnd/Root/CapacityGroup/m_LevelUp/m_LevelUpBtn";
        const std::optional<int> price = PriceAt(store);
        if (price && *price * 2 <= villa.Essence && IsReachable(FindTarget(store)) && Due("garden store", 30))
            return TapPath(store, "enlarges the food store");
        // A task's "go" would leave the garden: claim the finished ones and close.
        for (const Ref<Node>& task : ShownChildren(content + "/Tasks/Viewport/Content")) {
            const Ref<Node> claim = task->Find("Status/ClaimButton");
            if (IsReachable(claim))
                return TapNode(*claim, "claims a garden task");
        }
        return TapPath("VillaFishTaskWnd/m_CloseBtn", "closes");
    }
    return false;
}

/// Digs while the shop has digs, for more by video when it has none, rolls again by video, and takes the chips,
/// doubled by video.
bool Player::PlayStoneShop(std::string_view window) {
    if (window == "DigShopWnd") {
        if (Hall().DigShop.DigTimes > 0 && Due("stone shop dig", 30))
            return TapPath("DigShopWnd/m_EnterDigBtn", "digs from");
        const Ref<Node> more = FindTarget("DigShopWnd/m_AddTimeBtn");
        if (IsReachable(more) && Due("stone shop video", kStageEverySeconds))
            return TapNode(*more, "watches a video for");
        return false;
    }
    // Out of steps, the board offers another roll for a video.
    if (window == "DigChipWnd") {
        const Ref<Node> roll = FindTarget("DigChipWnd/m_AdvAddRollBtn");
        return IsReachable(roll) && Due("stone shop roll video", kVideoEverySeconds) &&
               TapNode(*roll, "rolls again for a video in");
    }
    if (window == "DigChipResultWnd")
        return VideoOr("DigChipResultWnd/m_AdvClaimBtn", "DigChipResultWnd/m_ConformBtn");
    return false;
}

} // namespace Quorvane

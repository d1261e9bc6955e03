#include <algorithm>
#include <climits>
#include <utility>

#include "drive/driver.h"
#include "drive/player/player.h"
#include "drive/player/screen.h"
#include "drive/targets.h"
#include "foundation/save/user_manager.h"
#include "hall/records/exhibition.h"
#include "platform/core/text.h"

// What the player buys beyond the running of the hall: the skins of the street's buildings, looked at now and then, and
// a thing that it wants but cannot pay for yet, which it saves for a while, leaving the upgrades and a table's next
// grade until it has the price.
namespace Quorvane {
using namespace PlayerScreen;
namespace {

/// How long the player saves for one thing before it gives up, and how long it then leaves that thing be.
constexpr double kLongestSavingSeconds = 20 * 60;
/// The player saves for a skin or a tree only when it costs at most so many times what it holds.
constexpr int kSavingReach = 3;
/// How often the player looks at every skin of both streets, and each one with a red point.
constexpr double kSkinsEverySeconds = 600;
/// A skin that the player went to buy is not tried again for so long, should the buying not come about.
constexpr double kSkinTryEverySeconds = 60;

constexpr std::string_view kGoldIcon = "金币";
constexpr std::string_view kStreets[] = {"MainStreet", "ExtendedStreet"};

/// Whether a skin that has come is finer than the one that its building wears: a building's row of skins runs from the
/// plainest to the finest, and a plainer one is left in store.
bool FinerThanWorn(const Node& cell) {
    const auto& row = cell.Parent()->ChildList();
    const auto place = [&row](auto&& which) { return std::ranges::find_if(row, which) - row.begin(); };
    const auto worn = place([](const auto& skin) { return IsShown(skin->Find("Status/InUse")); });
    return worn == std::ssize(row) || worn < place([&cell](const auto& skin) { return skin.get() == &cell; });
}

} // namespace

void Player::Want(const std::string& what, int price, bool needed) {
    const int gold = Hall().Gold;
    if (saving_ && saving_->what == what) {
        saving_->price = price;
        return;
    }
    if (price <= gold || (!needed && price > gold * kSavingReach) || (saving_ && saving_->price <= price) ||
        !IsDue("gave up saving for " + what, kLongestSavingSeconds))
        return;
    if (trace)
        driver_.Print(fmt::format("player {:.0f}s: saves {} for {}", driver_.PlayedSeconds(), price, what));
    saving_ = Saving{what, price, driver_.PlayedSeconds()};
}

bool Player::CanBuyWanted(std::string_view what) const {
    return saving_ && saving_->what.starts_with(what) && saving_->price <= Hall().Gold;
}

void Player::Bought(std::string_view what) {
    if (saving_ && saving_->what == what)
        saving_.reset();
}

int Player::Spendable() {
    if (saving_ && driver_.PlayedSeconds() - saving_->since > kLongestSavingSeconds) {
        if (trace)
            driver_.Print(
                fmt::format("player {:.0f}s: gives up saving for {}", driver_.PlayedSeconds(), saving_->what));
        Done("gave up saving for " + saving_->what);
        saving_.reset();
    }
    return saving_ ? std::max(0, Hall().Gold - saving_->price) : Hall().Gold;
}

bool Player::LookAtSkins() {
    const bool due = IsDue("skins", kSkinsEverySeconds) || CanBuyWanted("skin ");
    const Ref<Node> skins = FindTarget("ExhibitLevelUpWnd/Fragment0");
    if (!IsShown(skins))
        return due && Due("skins tab", kSkinTryEverySeconds) &&
               TapPath("ExhibitLevelUpWnd/m_Tabs/Toggle0", "turns to the skins in");
    // A red point marks a skin with something new: for sale, or delivered.
    std::vector<Ref<Node>> found;
    FindShown(*skins, "Skin_", found);
    for (const Ref<Node>& skin : found) {
        if (IsShown(skin->Find("Redpoint")) && Due("skin " + skin->Name(), kSkinsEverySeconds) &&
            TapNode(*skin, "looks at a skin"))
            return true;
    }
    if (!due)
        return false;
    // Each street in turn; only the one whose tab is on shows its skins.
    const Ref<Node> street = skins->Find(fmt::format("Content/{}", kStreets[skinStreet_]));
    if (!IsShown(street))
        return TapPath(fmt::format("ExhibitLevelUpWnd/Fragment0/Tabs/Toggle{}", skinStreet_),
                       "turns to a street's skins in");
    if (ChooseSkin(*street))
        return true;
    // The next deed turns to the next street; after the last, the player goes on with the rest of the upgrades.
    skinStreet_ = (skinStreet_ + 1) % static_cast<int>(std::size(kStreets));
    if (skinStreet_ != 0)
        return true;
    Done("skins");
    return false;
}

/// On one street: a skin that has come and is finer than the one worn is put on; the cheapest for sale in gold is
/// bought when the gold pays for it, and else saved for.
bool Player::ChooseSkin(const Node& street) {
    std::vector<Ref<Node>> cells;
    FindShown(street, "Skin_", cells);
    Ref<Node> cheapest;
    int lowest = INT_MAX;
    for (const Ref<Node>& cell : cells) {
        if (IsShown(cell->Find("Status/NoUse")) && FinerThanWorn(*cell) &&
            Due("skin to put on " + cell->Name(), kSkinsEverySeconds))
            return TapNode(*cell, "goes to put on a skin");
        const Ref<Node> price = cell->Find("Status/Buy/Price");
        if (!IsShown(price) || PictureOf(cell->Find("Status/Buy/Image")) != kGoldIcon)
            continue;
        if (const std::optional<int> amount = LastNumber(TextOf(*price)); amount && *amount < lowest) {
            lowest = *amount;
            cheapest = cell;
        }
    }
    if (!cheapest)
        return false;
    const std::string what = "skin " + cheapest->Name();
    if ((lowest <= Spendable() || CanBuyWanted(what)) && Due("skin try " + cheapest->Name(), kSkinTryEverySeconds)) {
        skinToBuy_ = what;
        return TapNode(*cheapest, "goes to buy a skin");
    }
    Want(what, lowest);
    return false;
}

/// A skin that the player came to buy is bought when the gold pays for it, another one when it costs at most half of
/// what the player may spend; a skin that has come is put on, and a delivery is hurried by a video now and then.
bool Player::PlayBuildingDetail() {
    const Ref<Node> buy = FindTarget("BuildingDetailWnd/m_BuyBtn");
    const std::optional<int> price = PriceAt("BuildingDetailWnd/m_BuyBtn/Price/PriceText");
    const bool inGold = PictureOf(FindTarget("BuildingDetailWnd/m_BuyBtn/Price/Image")) == kGoldIcon;
    const std::string cameFor = std::exchange(skinToBuy_, {});
    const int purse = cameFor.empty() ? Spendable() / 2 : Hall().Gold;
    if (IsReachable(buy) && inGold && price && *price <= purse && Due("skin buy", 10)) {
        Bought(cameFor);
        return TapNode(*buy, "buys a skin in");
    }
    if (TapPath("BuildingDetailWnd/m_UseBtn", "puts on a skin in"))
        return true;
    return VideoOr("BuildingDetailWnd/m_DeliverBtn", "BuildingDetailWnd/m_CloseBtn");
}

} // namespace Quorvane

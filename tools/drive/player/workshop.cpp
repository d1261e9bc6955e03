#include <map>

#include "drive/command.h"
#include "drive/driver.h"
#include "drive/player/player.h"
#include "drive/player/screen.h"
#include "drive/targets.h"
#include "foundation/save/user_manager.h"
#include "hall/records/exhibition.h"
#include "platform/core/text.h"
#include "platform/ui/scroll_view.h"

// The player at the workshop's bench: it lays the exhibition style and as many common styles as find room, unlocks
// common styles that the gold pays for, and now and then looks at the saws, choosing the best one it has.
namespace Quorvane {
using namespace PlayerScreen;
namespace {

/// Pixels from the middle of the cut face within which a style is laid.
constexpr int kStyleReach = 200;
/// Tries at laying the exhibition style on one face: the middle first, then elsewhere.
constexpr int kExhibitionTries = 4;
/// Common styles laid beside it, and tries at laying them.
constexpr int kCommonStyles = 2;
constexpr int kCommonTries = 5;
/// How often the player looks at the saws, and at the styles that it could unlock.
constexpr double kLookEverySeconds = 600;

/// What the styles laid on the face would fetch, as the bench shows it.
int ValueOnFace() {
    return LastNumber(TextAt("CarveWnd/TitleBg/m_txtGold")).value_or(0);
}

/// An entry of the bench's list of common styles, and a path that names it alone among its like-named neighbours.
struct Entry {
    Ref<Node> node;
    std::string path;
};

/// Each kind of piece has its own list of common styles, behind a tab of the bench's tray.
constexpr int kStyleKinds = 3;

/// The kind whose list is open, from 1; 0 when none is.
int OpenStyleKind() {
    for (int kind = 1; kind <= kStyleKinds; ++kind) {
        if (IsShown(FindTarget(fmt::format("CarveWnd/m_ScrollView_{}", kind))))
            return kind;
    }
    return 0;
}

/// The entries of the bench's open list of common styles that a finger reaches.
std::vector<Entry> CommonEntries() {
    std::vector<Entry> entries;
    const Ref<Node> list = FindTarget(fmt::format("CarveWnd/m_ScrollView_{}", OpenStyleKind()));
    const Ref<ScrollView> view = list ? list->GetComponent<ScrollView>() : Ref<ScrollView>();
    if (!IsShown(list) || !view || !view->content)
        return entries;
    std::map<std::string, int> named;
    for (const std::unique_ptr<Node>& entry : view->content->GetNode().ChildList()) {
        const int index = named[entry->Name()]++;
        if (IsReachable(entry.get()))
            entries.push_back({entry.get(), fmt::format("{}#{}", entry->Path(), index)});
    }
    return entries;
}

} // namespace

bool Player::Carve() {
    const auto lay = [&](std::string_view entry, bool middle) {
        const int x = middle ? 0 : dice_.Range(-kStyleReach, kStyleReach);
        const int y = middle ? 0 : dice_.Range(-kStyleReach, kStyleReach);
        const int before = ValueOnFace();
        RunCommand(driver_, fmt::format("pull-style \"{}\" {} {}", entry, x, y));
        RunCommand(driver_, "release");
        Glance();
        const bool laid = ValueOnFace() > before;
        if (trace)
            driver_.Print(fmt::format("player {:.0f}s: lays a style from {}: {}", driver_.PlayedSeconds(), entry,
                                      laid ? "it fits" : "no room there"));
        return laid;
    };
    // The exhibition style first: in the middle, and where a crack or the edge is in the way there, elsewhere.
    if (!exhibitionLaid_ && carveTries_ < kExhibitionTries) {
        exhibitionLaid_ = lay("CarveWnd/m_Exhibition", carveTries_++ == 0);
        return true;
    }
    // Then common styles beside it, each sold as soon as it is carved; one that opens with the shop's level and that
    // the gold pays for twice over is unlocked first.
    std::vector<Entry> usable;
    for (const auto& [entry, path] : CommonEntries()) {
        const Ref<Node> offer = entry->Find("Unlock");
        const std::optional<int> price = IsShown(offer) ? LastNumber(TextOf(*offer)) : std::nullopt;
        if (price && *price <= Spendable() / 2 && Due("style unlock " + path, kLookEverySeconds))
            return TapNode(*entry, "looks at a style to unlock");
        if (!IsShown(offer) && !IsShown(entry->Find("NoUnlock")))
            usable.push_back({entry, path});
    }
    // Now and then the player turns through the other kinds' tabs too, for styles to unlock there, and goes on with
    // whichever list it ends on.
    if (const int kind = OpenStyleKind(); kind > 0 && IsDue("style kinds", kLookEverySeconds)) {
        const int next = kind % kStyleKinds + 1;
        if (next == 1)
            Done("style kinds");
        return TapPath(fmt::format("CarveWnd/m_Toggle_{}", next), "turns to other styles in");
    }
    if (commonLaid_ < kCommonStyles && commonTries_ < kCommonTries && !usable.empty()) {
        ++commonTries_;
        commonLaid_ += lay(usable[dice_.Range(0, static_cast<int>(usable.size()))].path, false) ? 1 : 0;
        return true;
    }
    if (ValueOnFace() > 0)
        return TapPath("CarveWnd/m_CarveBtn", "carve");
    // Nothing found room: the player tries the whole face again.
    carveTries_ = 0;
    commonTries_ = 0;
    return true;
}

void Player::NewFace() {
    carveTries_ = 0;
    commonTries_ = 0;
    commonLaid_ = 0;
    exhibitionLaid_ = false;
}

bool Player::LookAtSaws() {
    return (Due("saws", kLookEverySeconds) && TapPath("WorkshopWnd/m_SelectSawBtn", "looks at the saws in")) ||
           (Due("next saw", kLookEverySeconds * 2) && TapPath("WorkshopWnd/m_LevelUpBtn", "reads of the next saw in"));
}

bool Player::PlayWorkshop(std::string_view window) {
    if (window == "SawSkinWnd") {
        // The saws come with the hall's level; the last one that is open is the best.
        std::vector<Ref<Node>> open;
        for (const Ref<Node>& saw : FindShownBelow("SawSkinWnd/m_ScrollView", "SawImg")) {
            const Ref<Node> item = saw->Parent().Get();
            if (!IsShown(item->Find("LockedImg")))
                open.push_back(item);
        }
        if (!open.empty() && !IsShown(open.back()->Find("SawImg/SelectedImg")))
            return TapNode(*open.back(), "chooses a saw in");
        return TapPath("SawSkinWnd/m_BackBtn", "goes back from");
    }
    if (window == "PopCarveStyleWnd") {
        const std::optional<int> price = PriceAt("PopCarveStyleWnd/m_unlock_price");
        const Ref<Node> get = FindTarget("PopCarveStyleWnd/m_unlock/m_btnGet");
        if (IsReachable(get) && price && *price <= Spendable() / 2)
            return TapNode(*get, "unlocks a style in");
        if (VideoOr("PopCarveStyleWnd/m_unlock/m_btnAD", "PopCarveStyleWnd/m_btnClose"))
            return true;
    }
    return false;
}

} // namespace Quorvane

#include <cmath>

#include "drive/command.h"
#include "drive/targets.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

constexpr float kPatienceSeconds = 20;
// Well above any screen's rate. Far above it a frame is so short that the game's clocks hardly move, and the frames
// that a wait counts no longer fit in a number.
constexpr float kMostFramesASecond = 1000;

void PrintNodes(const Driver& driver, const Node& node, int depth) {
    const Vec3 at = node.Position();
    driver.Print(fmt::format("{:{}}{}{}  ({:.3g} {:.3g} {:.3g})", "", depth * 2, node.Name(),
                             node.IsActive() ? "" : " [inactive]", at.x, at.y, at.z));
    for (const auto& child : node.ChildList())
        PrintNodes(driver, *child, depth + 1);
}

} // namespace

DRIVE_COMMAND(Wait, "wait SECONDS") {
    driver.Wait(words.Number(0));
}

DRIVE_COMMAND(Fps, "fps COUNT") {
    const float count = words.Number(0);
    if (!(count > 0 && count <= kMostFramesASecond))
        throw DriveError(fmt::format("a frame rate is above 0 and at most {}", kMostFramesASecond));
    driver.SetFrameLength(1.0 / count);
}

DRIVE_COMMAND(Sleep, "sleep SECONDS") {
    const double seconds = words.Number(0);
    if (!std::isfinite(seconds) || seconds < 0)
        throw DriveError("a frame lasts a number of seconds");
    driver.Frame(seconds);
}

DRIVE_COMMAND(Until, "until WINDOW|PATH [SECONDS]") {
    driver.Until([&] { return IsShown(FindTarget(words[0])); }, words.NumberOr(1, kPatienceSeconds), words[0]);
}

DRIVE_COMMAND(UntilGone, "until-gone WINDOW|PATH [SECONDS]") {
    driver.Until([&] { return !IsShown(FindTarget(words[0])); }, words.NumberOr(1, kPatienceSeconds), "it to go");
}

DRIVE_COMMAND(UntilTappable, "until-tappable PATH [SECONDS]") {
    const auto isTappable = [&] {
        const Ref<Node> node = FindTarget(words[0]);
        return node && !WhyUnreachable(*node);
    };
    driver.Until(isTappable, words.NumberOr(1, kPatienceSeconds), "a finger to reach it");
}

DRIVE_COMMAND(ExpectShown, "expect-shown WINDOW|PATH") {
    driver.GetGame();
    if (!IsShown(Target(words[0])))
        throw DriveError("it is hidden");
}

DRIVE_COMMAND(ExpectHidden, "expect-hidden WINDOW|PATH") {
    driver.GetGame();
    // A window may be absent; a mistyped widget must not pass for a hidden one.
    if (IsShown(Contains(words[0], "/") ? Ref<Node>(Target(words[0])) : FindTarget(words[0])))
        throw DriveError("it is shown");
}

// A "*" at either end of the text stands for anything.
DRIVE_COMMAND(ExpectText, "expect-text PATH TEXT") {
    driver.GetGame();
    Node& node = Target(words[0]);
    if (!IsShown(node))
        throw DriveError("it is hidden");
    const std::string shown = TextOf(node);
    const bool openStart = words[1].starts_with('*');
    const bool openEnd = words[1].ends_with('*');
    const std::string wanted = ReplaceAll(words[1], "*", "");
    const bool matches = openStart && openEnd ? Contains(shown, wanted)
                         : openStart          ? shown.ends_with(wanted)
                         : openEnd            ? shown.starts_with(wanted)
                                              : shown == wanted;
    if (!matches)
        throw DriveError(fmt::format("it reads \"{}\"", shown));
}

// Forgets the sounds up to the one that it finds, so a row of these checks their order too.
DRIVE_COMMAND(ExpectSound, "expect-sound EVENT") {
    const auto found = std::ranges::find(driver.sounds, words[0]);
    if (found == driver.sounds.end())
        throw DriveError("only these were posted: " + Join(driver.sounds, " "));
    driver.sounds.erase(driver.sounds.begin(), found + 1);
}

DRIVE_COMMAND(Shot, "shot FILE.png [HEIGHT]") {
    driver.Shot(words[0], static_cast<int>(words.NumberOr(1, 1080)));
}

DRIVE_COMMAND(Draw, "draw HEIGHT") {
    driver.DrawEveryFrame(static_cast<int>(words.Number(0)));
}

DRIVE_COMMAND(Tree, "tree [PATH]") {
    driver.GetGame();
    if (words.Count() > 0) {
        PrintNodes(driver, Target(words[0]), 0);
        return;
    }
    for (const auto& [name, window] : UIManager::Instance().OpenWindows()) {
        if (IsShown(window))
            driver.Print(fmt::format("window {}: {}", name, ReplaceAll(TextOf(*window), "\n", " ")));
    }
    for (const Ref<Node>& widget : TappableWidgets()) {
        const Vec2 point = ScreenPointOf(*widget);
        const std::vector<std::string> names = Split(widget->Path(), '/');
        const std::string path = Join({names.begin() + std::min<size_t>(2, names.size() - 1), names.end()}, "/");
        driver.Print(fmt::format("  {}  {:.0f} {:.0f}  {}", path, point.x, point.y, TextOf(*widget)));
    }
}

// For looking at a window that nothing in the game opens.
DRIVE_COMMAND(Open, "open WINDOW") {
    driver.GetGame();
    if (!UIManager::Instance().OpenWndBy(words[0]))
        throw DriveError("there is no such window");
    driver.Frames(1);
}

} // namespace Quorvane

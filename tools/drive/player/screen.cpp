/*
 * Answers questions about the screen as it is now: which window holds a widget, what takes a tap,
 * and which words and pictures are shown. Nothing is kept between calls, so an answer holds only
 * until the screen changes. Window questions sort the tappable widgets by the window that contains
 * them; text questions find a node by its path and read it only if it is shown.
 */
#include "drive/player/screen.h"

#include <regex>

#include "drive/targets.h"
#include "foundation/const.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/text.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"

namespace Quorvane::PlayerScreen {
namespace {

/// Words, as written, of the buttons that play a video.
constexpr std::string_view kVideoWords[] = {"Ad", "AD", "Video", "Free"};

} // namespace

std::optional<int> LastNumber(std::string_view text) {
    // Each run of other characters becomes one blank, so "12/80" turns into "12 80" and gives 80.
    // A sign is lost too: "-5" gives 5.
    const std::string digits = std::regex_replace(std::string(text), std::regex("[^0-9]+"), " ");
    const std::vector<std::string> numbers = SplitNonEmpty(digits, ' ');
    return numbers.empty() ? std::nullopt : TryParseInt(numbers.back());
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool NameHasAny(std::string_view name, std::span<const std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return Contains(name, word); });
}

bool IsVideoButton(const Node& widget) {
    // The words match anywhere in the name, so "AddBtn" would pass through its "Ad" if names with
    // "Add" were not turned away.
    return NameHasAny(widget.Name(), kVideoWords) && !Contains(widget.Name(), "Add");
}

std::string WindowOf(const Node& widget) {
    for (const auto& [name, window] : UIManager::Instance().OpenWindows()) {
        if (window && widget.IsWithin(*window))
            return std::string(name);
    }
    return {};
}

bool IsShownWindow(std::string_view name) {
    return IsShown(UIManager::Instance().FindWnd(name));
}

bool IsUncovered(std::string_view name) {
    static constexpr std::string_view kPlaces[] = {Wnd::Exhibition, "BoothAreaWnd", "ChargeBoothAreaWnd",
                                                   "WorkshopWnd"};
    if (!IsShownWindow(name))
        return false;
    // One tappable widget outside this window and the listed places makes the answer false. With
    // no tappable widget at all it is true, so a shown window without buttons counts as uncovered.
    return std::ranges::all_of(TappableWidgets(), [&](const Ref<Node>& widget) {
        const std::string window = WindowOf(*widget);
        return window == name || std::ranges::find(kPlaces, window) != std::end(kPlaces);
    });
}

std::vector<Ref<Node>> DialogWidgets() {
    std::vector<Ref<Node>> widgets = TappableWidgets();
    std::erase_if(widgets, [](const Ref<Node>& widget) { return WindowOf(*widget) == Wnd::Exhibition; });
    return widgets;
}

std::string TopWindow() {
    const std::vector<Ref<Node>> widgets = DialogWidgets();
    return widgets.empty() ? std::string() : WindowOf(*widgets.front());
}

std::vector<Ref<Collider2D>> HallColliders(std::string_view layer) {
    std::vector<Ref<Collider2D>> found;
    for (const Ref<Collider2D>& collider : World::Current().FindComponents<Collider2D>()) {
        // A coin on its way to the purse has its collider off, and a tap there falls through to the table under it.
        if (collider->IsEnabled() && collider->GetNode().GetLayer() == layer && IsShown(collider->GetNode()))
            found.push_back(collider);
    }
    return found;
}

bool IsReachable(const Ref<Node>& node) {
    // The order matters: IsShown turns a null node away before it is dereferenced for
    // WhyUnreachable.
    return IsShown(node) && !WhyUnreachable(*node);
}

std::string TextAt(std::string_view path) {
    const Ref<Node> node = FindTarget(path);
    return IsShown(node) ? TextOf(*node) : std::string();
}

std::string PictureOf(const Ref<Node>& widget) {
    const Ref<Image> image = widget ? widget->GetComponent<Image>() : Ref<Image>();
    const std::shared_ptr<Sprite>& sprite = image ? image->ShownSprite() : nullptr;
    return sprite ? sprite->name : std::string();
}

std::optional<int> PriceAt(std::string_view path) {
    return LastNumber(TextAt(path));
}

void FindShown(const Node& node, std::string_view prefix, std::vector<Ref<Node>>& found) {
    for (const std::unique_ptr<Node>& child : node.ChildList()) {
        // A hidden child is skipped with all that lies below it. A child that matches is still
        // searched, so a node and its descendant can both be found, the parent first.
        if (!IsShown(child.get()))
            continue;
        if (child->Name().starts_with(prefix))
            found.push_back(child.get());
        FindShown(*child, prefix, found);
    }
}

std::vector<Ref<Node>> FindShownBelow(std::string_view path, std::string_view prefix) {
    std::vector<Ref<Node>> found;
    if (const Ref<Node> node = FindTarget(path); IsShown(node))
        FindShown(*node, prefix, found);
    return found;
}

} // namespace Quorvane::PlayerScreen

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/collider_2d.h"
#include "platform/scene/node.h"

// What the player reads off the screen: windows, widgets and their words.
namespace Quorvane::PlayerScreen {

/// The last number in a text, such as a price: "入场选石 80" gives 80.
std::optional<int> LastNumber(std::string_view text);

std::string LowerCase(std::string_view text);
bool NameHasAny(std::string_view name, std::span<const std::string_view> words);
bool IsVideoButton(const Node& widget);

/// The name of the open window that holds the widget.
std::string WindowOf(const Node& widget);
bool IsShownWindow(std::string_view name);

/// Shown, with no window over it: a finger reaches only this window and those of the stone road's places below it.
bool IsUncovered(std::string_view name);

/// The tappable widgets of the windows over the hall's own.
std::vector<Ref<Node>> DialogWidgets();

/// The window over the hall's own that a finger reaches first; empty when the hall alone is there.
std::string TopWindow();

/// The shown colliders of the hall's scene on a layer that take taps.
std::vector<Ref<Collider2D>> HallColliders(std::string_view layer);

/// Shown, and reachable by a finger.
bool IsReachable(const Ref<Node>& node);

/// The words shown on and below the node that a path names; empty when it is not shown.
std::string TextAt(std::string_view path);

/// The name of the picture that a widget shows.
std::string PictureOf(const Ref<Node>& widget);

/// The price written on a widget; none when it says none.
std::optional<int> PriceAt(std::string_view path);

/// The shown nodes below a node whose names start so.
void FindShown(const Node& node, std::string_view prefix, std::vector<Ref<Node>>& found);
std::vector<Ref<Node>> FindShownBelow(std::string_view path, std::string_view prefix);

} // namespace Quorvane::PlayerScreen

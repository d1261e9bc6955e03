#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

// How a script names things on the screen, and where a finger finds them.
namespace Quorvane {

class Camera;

/// The node that a path names. Levels may be left out, as in "ExhibitionWnd/m_LevelUpBtn"; "#0" is the first active
/// child, and "Name#1" the second match. Active and nearer matches come first. Nothing when there is none.
Ref<Node> FindTarget(std::string_view path);

/// As `FindTarget`; throws when there is none.
Node& Target(std::string_view path);

/// Active, and not scaled to nothing.
bool IsShown(Ref<Node> node);

/// The frontmost camera that is on and shows this node of the scene.
Ref<Camera> CameraShowing(const Node& node);

/// Where a widget's middle, or a node of the scene, is seen. It may lie off the screen.
Vec2 ScreenPointOf(const Node& node);

/// Why a finger cannot reach the node: it is hidden, off the screen or covered. Nothing when it can.
std::optional<std::string> WhyUnreachable(const Node& node);

/// Where to tap the node. Throws when a finger cannot reach it.
Vec2 TapPointOf(const Node& node);

/// The buttons, toggles and fields that a tap reaches now.
std::vector<Ref<Node>> TappableWidgets();

/// The words shown on and below a node, joined by blanks.
std::string TextOf(const Node& node);

} // namespace Quorvane

#pragma once

#include <string_view>

#include "platform/scene/node.h"

// What the festival's button, windows and gap-saw bonus show alike.
namespace Quorvane {

class Image;

/// What is lacking or used up.
inline constexpr Color kShortColor{1, 0.3f, 0.3f, 1};
inline constexpr Color kInertColor{0.5f, 0.5f, 0.5f, 1};

/// Shows one of a festival's sprites at its own size.
void ShowFestivalSprite(Ref<Image> image, std::string_view sprite);

/// Makes a currency's icon jump, with its sound.
void CelebrateCollection(Ref<Image> icon);

/// One of the festivals' skeletal animations, or nothing when the pack has none of that name.
Ref<Node> NewFestivalAnimation(std::string_view name);

} // namespace Quorvane

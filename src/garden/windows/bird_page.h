#pragma once

#include <string>

#include "platform/scene/component.h"

// What the windows that show a bird show alike: its name, its bonus and its picture.
namespace Quorvane {

class Image;
class ScrollView;
struct PVillaRuiniao;

std::string BirdName(const PVillaRuiniao& bird);

/// Lists the lines of a bird's bonus under the content of `list`, one copy of `line` each.
void ShowBonusLines(const PVillaRuiniao& bird, const Node& line, const ScrollView& list);

/// Gives a bird's picture and its card their sprites.
void ShowBirdPicture(const PVillaRuiniao& bird, Ref<Image> icon, Ref<Image> card);

} // namespace Quorvane

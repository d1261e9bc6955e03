#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace Quorvane {

class Component;
struct PSpecialGift;

/// The parent of a table's festival drops, which is made when it is first asked for.
Ref<Node> GiftAnchor(Node& table);

/// The drops at a table.
std::vector<Ref<Node>> GiftDrops(const Node& table);

/// The name of the template that a drop was made from.
std::string GiftTemplateName(const Node& drop);

/// A festival's drop that is found lying at a table, at a position in the world, and idles there.
Ref<Node> LayGiftDrop(const PSpecialGift& gift, Node& table, Vec3 position);

/// A festival's drop that falls at a table from where `dropper` stands. The fall, and the idling and the place over
/// the coins that follow it, are a routine of the dropper's, so that a dropper who goes at once leaves the drop as its
/// fall ended. A dropper who has already gone leaves it lying.
Ref<Node> DropGift(const PSpecialGift& gift, Node& table, Component& dropper);

} // namespace Quorvane

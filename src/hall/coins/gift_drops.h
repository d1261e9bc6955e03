#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace Quorvane {

struct PSpecialGift;

/// The parent of a table's festival drops, which is made when it is first asked for.
Ref<Node> GiftAnchor(Node& table);

/// The drops at a table.
std::vector<Ref<Node>> GiftDrops(const Node& table);

/// The name of the template that a drop was made from.
std::string GiftTemplateName(const Node& drop);

/// A drop that has just fallen, or one that is found lying.
enum class GiftArrival { Falling, Lying };

/// A festival's drop at a table, at a position in the world.
Ref<Node> NewGiftDrop(const PSpecialGift& gift, Node& table, Vec3 position, GiftArrival arrival);

} // namespace Quorvane

#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Quorvane {

class Collider2D;

/// A chip's kind lives in its node's name alone, from the board to the shop.
std::string ChipName(bool big);
bool IsBigChip(const Node& chip);

/// The shop experience that a chip brings.
int ChipExp(bool big);

/// Tells the board, once, when nothing covers its chip any more.
class DigChipCollider final : public Component {
public:
    void Init();
    void Run() { running = true; }

    LayerMask layerMask; ///< What keeps the chip buried.

    COMPONENT_FIELDS(Component, layerMask)

private:
    void OnCreate() override;
    void FixedUpdate() override;

    Ref<Collider2D> boxCollider;
    bool running = false;
};

} // namespace Quorvane

#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvane {

struct PSpecialGift;

/// The festival bonus that a lucky cut of the gap saw brings.
class UI_SpecialGiftIcon final : public Component {
public:
    /// Picks a running festival, shows its currency and credits it.
    void Init();

    /// What the bonus flies through on its way to the balance.
    std::vector<Ref<Node>> animLinePos;

    COMPONENT_FIELDS(Component, animLinePos)

private:
    Routine PlayBonus(const PSpecialGift* gift);
    void Fly(Ref<Node> m_Anim);
    void ShowBalance(const PSpecialGift& gift);
};

} // namespace Quorvane

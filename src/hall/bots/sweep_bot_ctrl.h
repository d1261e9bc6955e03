#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

struct PSweepBot;

/// A sweeper bot.
class SweepBotCtrl final : public Component {
public:
    void Init(const PSweepBot& row);
    void WakeUp();

    const PSweepBot* pSweepBot = nullptr;
};

} // namespace Quorvane

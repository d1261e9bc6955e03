#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/notify/arg.h"
#include "guide/records/guide_step.h"

namespace Quorvane {

/// Leads a new player through the game, one step at a time.
class BeginnerGuideProxy final : public ProxyBase<BeginnerGuideProxy> {
public:
    /// Says that the player has reached a step. It runs if it is due; otherwise the request is forgotten.
    void CheckGuide(GuideStep newStep, ArgList args = {});

    /// Whether a step is showing, or holds the screen locked on its way.
    bool InGuide() const;
    bool CanOpenIDFA() const;
};

} // namespace Quorvane

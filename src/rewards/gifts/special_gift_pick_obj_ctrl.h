#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Remembers which of its skeleton's looks a festival drop has, as the indices of that look's three clips.
class SpecialGiftPickObjCtrl final : public Component {
public:
    /// Picks a look at random. The skeleton lists its drops first, then its idles, then its pick-ups.
    void ChooseClips(int clipCount);

    int DropAniIndex = 0;
    int IdelAniIndex = 0;
    int PickUpAniIndex = 0;
};

} // namespace Quorvane

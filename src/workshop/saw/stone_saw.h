#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class StoneItemCtrl;

/// What the saws that cut a stone in two share: taking hold of the current stone, and its noise as it is pushed.
class StoneSaw : public Component {
public:
    /// The stone has met the blade.
    virtual void OnBeginSlice() = 0;
    /// The blade is through.
    virtual void OnCompleteSlice() = 0;

    virtual void OnStoneMoving(float speed);

protected:
    /// A stone that gains less height than this in a frame counts as still.
    static constexpr float kStillSpeed = 0.0001f;

    /// From here on the booth's current stone cannot turn or go back, and its moves are heard.
    void GripStone();
    /// The blade idles, and the stone's moves are no longer heard.
    void ReleaseStone();

    Ref<StoneItemCtrl> stoneCtrl;

private:
    void StopAudio();

    bool playAudio = false;
    bool audioStopping = false;
};

} // namespace Quorvane

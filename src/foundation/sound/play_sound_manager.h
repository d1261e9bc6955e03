#pragma once

#include "foundation/bases/singleton.h"

namespace Quorvane {

struct PBeginnerGuide;

/// The voice of the beginner guide's master.
class PlaySoundManager final : public Singleton<PlaySoundManager> {
public:
    /// A step without a voice changes nothing, so the next stop still ends the line before it.
    void PlaySoundXinShouYinDaoEvent(const PBeginnerGuide& step);
    void StopSoundXinShouYinDaoEvent() const;

private:
    const PBeginnerGuide* newstep = nullptr;
};

} // namespace Quorvane

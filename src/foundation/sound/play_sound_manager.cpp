/*
 * Posts a guide step's voice and remembers the step, so that the later stop can post that step's
 * own stop event.
 */
#include "foundation/sound/play_sound_manager.h"

#include "foundation/sound/sound_manager.h"
#include "guide/records/guide_rows.h"
#include "platform/core/text.h"

namespace Quorvane {

void PlaySoundManager::PlaySoundXinShouYinDaoEvent(const PBeginnerGuide& step) {
    if (step.play_sound_name.empty())
        return;
    // Only the address is kept, so the row must outlive the next stop.
    newstep = &step;
    PostSound(step.play_sound_name);
}

void PlaySoundManager::StopSoundXinShouYinDaoEvent() const {
    if (!newstep)
        return;
    Log::Info("{}", ReplaceAll(newstep->play_sound_name, "Play", "Stop"));
    PostSound(newstep->stop_sound_name);
}

} // namespace Quorvane

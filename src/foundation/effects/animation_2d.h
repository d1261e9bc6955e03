#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Quorvane {

class SpriteRenderer;

/// Steps the sprite renderer of its node through frames: forwards, or there and back.
class Animation2D final : public Component {
public:
    void Play(bool thereAndBack, bool repeat, bool restart);
    /// Plays forwards from a share of the way through the frames.
    void PlayAt(float rate, bool repeat);
    void Pause() { paused = true; }
    void Resume() { paused = false; }

    std::string animationName;
    /// Seconds before the first step, and between steps.
    float startIn = 0;
    float speed = 0;
    bool automaticallyStart = false;
    bool autoStartLoop = false;
    bool autoStartReverse = false;
    std::vector<std::shared_ptr<Sprite>> frames;

    bool isPlaying = false;
    Ref<SpriteRenderer> spriteRenderer;
    uint16_t id = 0;
    bool reverse = true;
    bool reversing = false;
    bool loop = false;
    bool paused = false;

    COMPONENT_FIELDS(Component, animationName, startIn, speed, automaticallyStart, autoStartLoop, autoStartReverse,
                     frames)

private:
    void OnCreate() override;
    void Update() override;

    void StepFrame();
    void StepForwards();
    void StepThereAndBack();
    void StopStepping();
    int LastFrame() const { return static_cast<int>(frames.size()) - 1; }
};

} // namespace Quorvane

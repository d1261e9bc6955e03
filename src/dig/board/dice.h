#pragma once

#include <array>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"

namespace Quorvane {

class PlayNextAnim;

/// The dice cup. Once opened, a roll is carried on by the events of its own and the dice's clips.
class GaiZAnim final : public Component {
public:
    void SetRandomStep();
    void OpenGaiZ();

    /// Announces the total, and closes the lid a little later.
    Routine EndRoll();

    Ref<PlayNextAnim> ShaiZiAni;

    void ListFields(FieldList& fields) override;

private:
    enum class Lid { Resting, Opening, Closing };

    void OnMessage(std::string_view message) override;
    void OnBeginRoll();
    void SetLid(Lid state);
};

/// The three dice: their values, their tumbling picture and their faces.
class PlayNextAnim final : public Component {
public:
    /// Hides the faces and draws new values, which add up to 6 at least.
    void RandomStep();
    void PlayRollAnim() { ShowTumble(true); }
    int Total() const;

    Ref<GaiZAnim> gaiZAnim;
    std::vector<std::shared_ptr<AnimationController>> animators; ///< For the values 1 to 6.
    Ref<SpriteRenderer> sprite1;
    Ref<SpriteRenderer> sprite2;
    Ref<SpriteRenderer> sprite3;

    COMPONENT_FIELDS(Component, gaiZAnim, animators, sprite1, sprite2, sprite3)

private:
    static constexpr size_t kDice = 3;

    void OnMessage(std::string_view message) override;
    void OnBeginRollResult();
    void OnEndRoll();
    void ShowTumble(bool shown);
    std::array<Ref<SpriteRenderer>, kDice> Faces() const { return {sprite1, sprite2, sprite3}; }

    std::array<int, kDice> results{};
};

} // namespace Quorvane

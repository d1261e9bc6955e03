#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Quorvane {

inline constexpr const char* kClickSound = "Play_UI_DianJi";

/// Replaces the click sound of a button that `UIHelper::AddButtonClick` wires: with the upgrade sound, or with none.
class SoundFac final : public Component {
public:
    void SetSound() const;

    std::string SOUND_ShengJi = "Play_ShengJi";
    bool ShengJi = false;

    COMPONENT_FIELDS(Component, SOUND_ShengJi, ShengJi)

private:
    void OnCreate() override;
};

} // namespace Quorvane

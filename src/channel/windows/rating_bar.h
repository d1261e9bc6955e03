#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/button.h"

namespace Quorvane {

/// A row of stars, which are the buttons below its node. Tapping one lights it and those before it.
class UI_RatingBar final : public Component {
public:
    void SetRating(int count);

    Event<int> onRatingChanged;
    std::shared_ptr<Sprite> m_DarkSprite;
    std::shared_ptr<Sprite> m_LightSprite;

    COMPONENT_FIELDS(Component, m_DarkSprite, m_LightSprite)

private:
    void OnCreate() override;
    void OnStarClicked(int index);

    std::vector<Ref<Button>> m_Stars;
    int current = 0;
};

} // namespace Quorvane

/*
 * Lights the stars up to the rating and tells listeners when a tap changes it. SetRating raises no
 * event itself, so code can preset a rating without it passing for the player's.
 */
#include "channel/windows/rating_bar.h"

#include "platform/ui/image.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_RatingBar);

void UI_RatingBar::OnCreate() {
    m_Stars = GetNode().FindAllInChildren<Button>(Inactive::Include);
    for (int index = 0; index < std::ssize(m_Stars); ++index)
        m_Stars[index]->clicked.Add(this, [this, index] { OnStarClicked(index); });
}

void UI_RatingBar::SetRating(int count) {
    current = count;
    for (int index = 0; index < std::ssize(m_Stars); ++index) {
        if (const Ref<Image> image = m_Stars[index]->GetComponent<Image>())
            image->sprite = index < count ? m_LightSprite : m_DarkSprite;
    }
}

void UI_RatingBar::OnStarClicked(int index) {
    // With a rating of 3, tapping index 2 changes nothing, while index 3 makes it 4.
    if (!IsRunning() || index + 1 == current)
        return;
    SetRating(index + 1);
    onRatingChanged.Raise(index + 1);
}

} // namespace Quorvane

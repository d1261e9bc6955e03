#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Button;
class Image;
class Text;
struct NotifyArgs;

/// The hall's button into the garden: dimmed with a lock below the garden's level, a red point when something there
/// waits for the player, and a wipe into the garden when tapped, or the garden's lesson while it is due.
class UI_VillaLibBtn final : public Component {
public:
    /// Whether the hall has reached the garden's level.
    static bool IsGardenOpen();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void HandleNotification(const NotifyArgs& args);

    void UpdateLockState();
    void UpdateRedpoint();
    void CheckGuide();
    void OnClick();

    static bool SomethingWaitsInGarden();

    Ref<Button> btn;
    Ref<Image> image; ///< The garden's picture, faded while locked.
    Ref<Node> m_Image;
    Ref<Text> m_JieSuoText;
    Ref<Node> redpoint;
    Ref<Node> unlockImage;
    bool enough = false;
    bool refreshedOnce = false;
};

} // namespace Quorvane

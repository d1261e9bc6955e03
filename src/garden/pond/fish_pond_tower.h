#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Quorvane {

class Image;
class Text;
struct NotifyArgs;

/// The pond's tower: it glows while a feeding runs and bursts with light when one begins.
class FishPondTowerCtrl final : public Component {
public:
    void RefreshFishFoodEssenceTime();
    void PlayUpEffect();

    Ref<Node> VFX;       ///< Shown while a feeding runs.
    Ref<Node> VFX_Level; ///< Played when a feeding begins.

    COMPONENT_FIELDS(Component, VFX, VFX_Level)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnNotify(const NotifyArgs& args);
};

/// The bar over the tower that counts the feeding period down. It lies on the garden window and follows the tower.
class FishPondTowerHeadCtrl final : public Component {
public:
    static constexpr float kHeightAboveTower = 2.2f;

    void RefreshFishFoodEssenceTime();
    void RefreshTime();

    Ref<Node> tarPos; ///< What the bar follows; the pond's tower when not set.
    Ref<Image> progressImage;
    Ref<Text> progressText;
    Ref<Node> ProgressBlack;
    Ref<Node> going;
    Ref<Node> stopiong;
    float lastRefresTime = 0;

    COMPONENT_FIELDS(Component, tarPos)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void OnNotify(const NotifyArgs& args);
};

/// The text of a feeding's time left: hours, minutes and seconds, the fraction dropped, so 119.6 s never reads 01:60.
std::string FeedingTimeText(double remainingSeconds);

} // namespace Quorvane

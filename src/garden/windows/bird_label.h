#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace Quorvane {

class Button;
class Text;
struct NotifyArgs;
struct PVillaFairyTree;
struct PVillaRuiniao;
struct UVillaBird;

/// The name of the bird that sits on a tree today, over its perch, with a badge until its arrival has been greeted.
/// It sings while it is shown.
class UI_VillaBirdItemCtrl final : public Component {
public:
    void Init(const PVillaFairyTree& row);

    /// The badge's template and the parent of the badges, which lie outside the label.
    Ref<Node> m_NewBirdCamer;
    Ref<Node> m_BirdCamerList;

    COMPONENT_FIELDS(Component, m_NewBirdCamer, m_BirdCamerList)

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void HandleNotification(const NotifyArgs& args);
    void Refresh();
    void ShowBird(const std::shared_ptr<UVillaBird>& bird);
    void ShowBadge();
    void StopSong() const;

    const PVillaFairyTree* pVillaFairyTree = nullptr;
    std::shared_ptr<UVillaBird> uBird;
    const PVillaRuiniao* pVillaBird = nullptr;
    Ref<Node> slot2DUI;
    Ref<Node> m_NoBird;
    Ref<Node> m_HaveBird;
    Ref<Text> m_BirdNameText;
    Ref<Node> camer;
};

/// The badge over a bird that has just arrived. A tap on it greets the bird in the new-bird window.
class UI_VillaBirdCamerItemCtrl final : public Component {
public:
    void Init(const PVillaFairyTree& row, std::shared_ptr<UVillaBird> bird);

private:
    static constexpr float kGoneAfterSeconds = 0.5f;
    /// Pixels above the bird's feet: over its name.
    static constexpr float kAboveName = 275;

    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void HandleNotification(const NotifyArgs& args);
    void OnClick();

    Ref<Button> m_CamerButton;
    std::shared_ptr<UVillaBird> uBird;
    const PVillaFairyTree* pVillaFairyTree = nullptr;
    Ref<Node> slot2DUI;
};

} // namespace Quorvane

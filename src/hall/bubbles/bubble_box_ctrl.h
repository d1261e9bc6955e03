#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvane {

class BubbleCtrl;
class VisitorCtrl;
struct NotifyArgs;

/// The parent of the visitors' speech bubbles. It keeps them rare: one at a table and three in a room, of which one may
/// be in words.
class BubbleBoxCtrl final : public Component {
public:
    static constexpr int MAX_BUBBLE_IN_ROOM = 3;
    /// The highest rolls, from 0 to 99, that show a bubble.
    static constexpr int RANDOM_TEXT_WEIGHT = 10;
    static constexpr int RANDOM_FACE_WEIGH1 = 5;

    COMPONENT_FIELDS(Component, m_BubblePrefab)

private:
    /// A bubble on show. That of a stop on the way belongs to no room and no table.
    struct Shown {
        Ref<VisitorCtrl> visitor;
        int roomId = 0;
        int tableId = 0;
        bool isText = false;
        Ref<BubbleCtrl> bubble;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void HandleNotification(const NotifyArgs& args);
    void OnArrival(Ref<VisitorCtrl> visitor, int roomId, int tableId, int tableLevel);

    void TryToShowTextBubble(Shown place, int tableLevel);
    void TryToShowFaceBubble(Shown place, int tableLevel);
    BubbleCtrl& NewBubble(Shown place);
    bool HasBubble(Ref<VisitorCtrl> visitor) const;
    void RemoveBubbles(const std::function<bool(const Shown&)>& isOver);

    std::vector<Shown> m_Bubbles;
    Ref<Node> m_BubblePrefab;
};

} // namespace Quorvane

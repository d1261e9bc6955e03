/*
 * Turns visitor notifications into bubbles above their heads and takes the bubbles away again. An
 * arrival passes the room and table limits, then a dice roll, before a bubble is made; a pause on
 * the way needs only the roll. m_Bubbles records what is on show, and the limits, the duplicate
 * check and the removal all read it.
 */
#include "hall/bubbles/bubble_box_ctrl.h"

#include "foundation/notify/ex_notify.h"
#include "hall/bubbles/bubble_ctrl.h"
#include "hall/visitors/visitor_states.h"
#include "platform/core/random.h"
#include "platform/scene/template.h"

namespace Quorvane {

REGISTER_COMPONENT(BubbleBoxCtrl);

namespace {

constexpr Vec3 kOverhead{0, 1, 0};

} // namespace

void BubbleBoxCtrl::OnEnable() {
    ExNotify::Instance().RegisterNotify(
        {VISITOR_ARRIVE_BOOTH, VISITOR_LEAVE_BOOTH, VISITOR_WALK_PAUSED, VISITOR_WALK_RESUME},
        &BubbleBoxCtrl::HandleNotification, this);
}

void BubbleBoxCtrl::OnDisable() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void BubbleBoxCtrl::LateUpdate() {
    // A visitor leaves without a word when its table has lost its record during the stay.
    RemoveBubbles([](const Shown& shown) {
        // Bubbles with table id 0 come from a pause on the way, so they are exempt from the state
        // test and would otherwise vanish in the same frame.
        return !shown.visitor || (shown.tableId && !shown.visitor->fsm.IsCurrentState<GiveCoinState>());
    });
}

void BubbleBoxCtrl::HandleNotification(const NotifyArgs& args) {
    // The visitor is either the first of several parameters or the whole payload.
    const auto visitor = (args.Params() ? args.Args[0] : args.Args).As<Ref<VisitorCtrl>>();
    if (!visitor)
        return;
    if (args.NotifyID == VISITOR_LEAVE_BOOTH || args.NotifyID == VISITOR_WALK_RESUME)
        return RemoveBubbles([visitor](const Shown& shown) { return shown.visitor == visitor; });
    if (HasBubble(visitor))
        return;
    if (args.NotifyID == VISITOR_WALK_PAUSED)
        return TryToShowFaceBubble({.visitor = visitor}, /*tableLevel=*/0);
    const auto number = [&args](int index) { return args.Args[index].As<int>().value_or(0); };
    OnArrival(visitor, number(1), number(2), number(3));
}

void BubbleBoxCtrl::OnArrival(Ref<VisitorCtrl> visitor, int roomId, int tableId, int tableLevel) {
    // Pause bubbles carry room 0 and table 0, so they take no place from a real room or table.
    if (std::ranges::count(m_Bubbles, roomId, &Shown::roomId) >= MAX_BUBBLE_IN_ROOM ||
        std::ranges::count(m_Bubbles, tableId, &Shown::tableId) > 0)
        return;
    const auto speaksHere = [roomId](const Shown& shown) { return shown.isText && shown.roomId == roomId; };
    const Shown place{.visitor = visitor, .roomId = roomId, .tableId = tableId};
    if (std::ranges::any_of(m_Bubbles, speaksHere))
        TryToShowFaceBubble(place, tableLevel);
    else
        TryToShowTextBubble(place, tableLevel);
}

void BubbleBoxCtrl::TryToShowTextBubble(Shown place, int tableLevel) {
    // A roll of 0 to 10 passes, which is 11 in 100. A failed roll shows nothing; it does not fall
    // back to a face.
    if (Random::Range(0, 100) > RANDOM_TEXT_WEIGHT)
        return;
    place.isText = true;
    NewBubble(place).InitText(tableLevel);
}

void BubbleBoxCtrl::TryToShowFaceBubble(Shown place, int tableLevel) {
    if (Random::Range(0, 100) <= RANDOM_FACE_WEIGH1)
        NewBubble(place).InitFace(tableLevel);
}

BubbleCtrl& BubbleBoxCtrl::NewBubble(Shown place) {
    const Ref<Node> node = Instantiate(*m_BubblePrefab, &GetNode());
    node->SetPosition(place.visitor->GetNode().Position() + kOverhead);
    node->SetName("Bubble");
    node->SetActive(true);
    place.bubble = node->GetComponent<BubbleCtrl>();
    m_Bubbles.push_back(place);
    // This refers to the component, not to an element of m_Bubbles, so it stays valid when the
    // vector grows.
    return *place.bubble;
}

bool BubbleBoxCtrl::HasBubble(Ref<VisitorCtrl> visitor) const {
    return std::ranges::find(m_Bubbles, visitor, &Shown::visitor) != m_Bubbles.end();
}

void BubbleBoxCtrl::RemoveBubbles(const std::function<bool(const Shown&)>& isOver) {
    // Nodes are destroyed first, because erasing the records drops the references needed to reach
    // them.
    for (const Shown& shown : m_Bubbles) {
        if (isOver(shown))
            shown.bubble->GetNode().Destroy();
    }
    std::erase_if(m_Bubbles, isOver);
}

} // namespace Quorvane

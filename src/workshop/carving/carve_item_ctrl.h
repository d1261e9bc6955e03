#pragma once

#include "platform/ui/pointer_events.h"
#include "workshop/records/workshop_rows.h"

namespace Quorvane {

class ScrollView;
class UI_CarveLogic;
struct NotifyArgs;

/// Whether the player may use a carving style.
enum class EState {
    eNoUnlock = 0,   ///< The stone shop's level is too low.
    eUnlock = 1,     ///< Usable.
    eReachLevel = 2, ///< For sale.
};

/// One style on offer in the carving window. A drag upwards pulls its model out; any other scrolls its list.
class UI_CarveItemCtrl final : public Component, public DragHandler, public ClickHandler {
public:
    /// The exhibition entry has no list and no common style.
    void Init(Ref<UI_CarveLogic> window, int carveStyleId, bool isExhibition, Ref<ScrollView> list, int commonId);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool IsExhibition = false;
    EState eState = EState::eUnlock;

private:
    /// A pull may lean this many degrees from straight up.
    static constexpr float desiredAngle = 45;
    /// A drag has a direction after this many seconds.
    static constexpr float minimumTime = 0.05f;

    void OnEnable() override;
    void OnDisable() override;
    void OnStyleBought(const NotifyArgs& args);

    void SetState(EState state);
    bool IsPull(const PointerEvent& event) const;
    void OnBeginPull();

    Ref<UI_CarveLogic> carveLogic;
    Ref<ScrollView> scrollRect;
    const PCarveStyle* carveStyle = nullptr;
    const PCommonCarveStyle* commonCarveStyle = nullptr;
    bool dragging = false;
    bool checkPull = false;
    float dragTime = 0;
};

} // namespace Quorvane

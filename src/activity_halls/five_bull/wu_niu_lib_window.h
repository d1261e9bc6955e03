#pragma once

#include "activity_halls/common/library_tag.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

/// The card beside an activity in the five-bull library: its progress, its state and the time that it has left.
class UI_WuNiuItemCtrl final : public LibraryTag<FiveBullHall> {
public:
    void Init(const PWuNiuRoomActivity& row);

private:
    void OnCreate() override;
    void Update() override;
    void UpdateFightState() override;
    void UpdateCountdown();
    void OnOpenDetail();

    /// Books again any jade that stands on one of the row's tables but is missing from its collection.
    static void CheckAndFix(const PWuNiuRoomActivity& row);

    Ref<Node> Fighting;
    Ref<Text> FightingText;
    Ref<Node> UnFight;
    Ref<Text> UnFightText;
    Ref<Text> CollectProgress;
    Ref<Node> Redpoint;
};

class UI_WuNiuLib : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_Item;
    Ref<Node> m_ItemList;
    Ref<Button> m_CloseBtn;
};

/// The screen of the five-bull library. Taps that miss its cards reach the scene.
class UI_WuNiuLibLogic final : public UI_WuNiuLib {
    void Ready() override;
    void OnClear() override;
    void OnClose();
};

} // namespace Quorvane

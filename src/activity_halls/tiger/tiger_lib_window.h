#pragma once

#include "activity_halls/common/library_tag.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class HallHeader;

/// The name under a slot of the tiger library. It takes no taps.
class UI_TigerItemCtrl final : public LibraryTag<TigerHall> {
public:
    void Init(const PTigerActivity& row);

    /// Makes it the tag of a slot that has no activity yet.
    void ExpectInit(Ref<Node> point);
};

class UI_TigerLib : public UIBase {
protected:
    void Init() override;

    Ref<HallHeader> header;
    Ref<Button> m_Setup;
    Ref<Button> m_CloseBtn;
    Ref<Node> m_ItemList;
    Ref<Node> m_Item;
};

/// The screen of the tiger library. Taps that miss its buttons reach the scene.
class UI_TigerLibLogic final : public UI_TigerLib {
    void SetInterestNotify() override { mNotificationList = {EXHIBITION_LEVEL_UP, DIAMOND_CHANGED, GOLD_CHANGED}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnClose();
    Ref<UI_TigerItemCtrl> AddTag();
    void AddComingSoonTags(Node& group);
};

} // namespace Quorvane

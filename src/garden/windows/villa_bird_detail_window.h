#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class ScrollView;

class UI_VillaBirdDetail : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_BirdData;
    Ref<Image> m_Icon;
    Ref<Image> m_bg;
    Ref<Node> m_NoBirdData;
    Ref<Button> m_CloseBtn;
    Ref<Text> m_birdName;
    Ref<Text> m_content;
    Ref<Node> m_date;
    Ref<ScrollView> m_ScrollView;
};

/// A bird's page: its tale and its bonus, and its picture once it has been greeted.
class UI_VillaBirdDetailLogic final : public UI_VillaBirdDetail {
    void SetInterestNotify() override { mNotificationList = {VILLA_OPEN_BIRD_DETAIL}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
};

class VillaBirdDetailProxy final : public ProxyBase<VillaBirdDetailProxy> {};

} // namespace Quorvane

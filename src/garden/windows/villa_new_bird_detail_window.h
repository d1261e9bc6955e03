/*
 * Declares a window that waits for a notification and shows the bird it brings, with the widgets
 * in a base class and the behaviour in the derived one.
 */
#pragma once

#include <memory>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class ScrollView;
struct PVillaRuiniao;
struct UVillaBird;

class UI_VillaNewBirdDetail : public UIBase {
protected:
    void Init() override;

    Ref<Image> m_Icon;
    Ref<Image> m_bg;
    Ref<Node> m_date;
    Ref<Text> m_text;
    Ref<ScrollView> m_birdScrollView;
    Ref<Text> m_birdName;
    Ref<Button> m_QueRenBtn;
};

/// Greets a bird that has just come to a tree.
class UI_VillaNewBirdDetailLogic final : public UI_VillaNewBirdDetail {
    // With a single id in the list, HandleNotification need not look at which one came.
    void SetInterestNotify() override { mNotificationList = {VILLA_OPEN_NEWBIRD_DETAIL}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnConfirm();

    std::shared_ptr<UVillaBird> uBird;
    // Points into the table and owns nothing; null until a first bird has come.
    const PVillaRuiniao* pVillaBird = nullptr;
};

class VillaNewBirdDetailProxy final : public ProxyBase<VillaNewBirdDetailProxy> {};

} // namespace Quorvane

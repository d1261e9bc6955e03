#pragma once

#include <string>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_Freeupgrade : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_CloseBtn;
    Ref<Button> m_LevelBtn;
    Ref<Image> m_SpendIcon;
    Ref<Text> m_gold;
    Ref<Button> m_FreeBtn;
    Ref<Image> m_Img;
};

/// Offers one step of a track for a video, or for its usual price.
class UI_FreeupgradeLogic final : public UI_Freeupgrade {
public:
    /// Takes the step as if a video had been watched.
    void AdvLevelUp();

private:
    void SetInterestNotify() override { mNotificationList = {FREE_LEVEL}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;

    void OnAdvBtnClick();
    void OnLevelUpBtnClick();

    std::string leveluptype; ///< The name of a LevelUpType.
};

class FreeupgradeProxy final : public ProxyBase<FreeupgradeProxy> {};

} // namespace Quorvane

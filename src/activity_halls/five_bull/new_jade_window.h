#pragma once

#include "activity_halls/common/activity_library.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

struct PExhibitionTable;

class UI_WuNiuJadeVFX : public UIBase {
protected:
    void Init() override;

    Ref<RawImage> m_Icon;
    Ref<Text> m_Name;
    Ref<Text> m_Collect;
};

/// Congratulates the player on a jade for a five-bull challenge, and goes by itself.
class UI_WuNiuJadeVFXLogic final : public UI_WuNiuJadeVFX {
    void SetInterestNotify() override { mNotificationList = {WUNIU_OPEN_JADE_VFX}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void Announce(const PExhibitionTable& table, const URoomActivity& activity);
    Routine TakePicture(Ref<WuNiuItemCtrl> slot);
    void CloseWnd() { CloseSelf(); }
};

class WuNiuJadeVFXProxy final : public ProxyBase<WuNiuJadeVFXProxy> {};

} // namespace Quorvane

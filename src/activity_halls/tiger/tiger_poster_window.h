#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_TigerPoster : public UIBase {
protected:
    void Init() override;

    Ref<Image> m_ItemRoot;
    Ref<Image> m_Icon;
    Ref<Button> m_DetailsBtn;
    Ref<Toggle> m_Ejectbtn;
    Ref<Button> m_CloseBtn;
};

/// Advertises a tiger activity and leads to the library. The player may silence it for the day.
class UI_TigerPosterLogic final : public UI_TigerPoster {
    void SetInterestNotify() override { mNotificationList = {TIGER_POSTER_INIT}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnDetails();
};

class TigerPosterProxy final : public ProxyBase<TigerPosterProxy> {};

} // namespace Quorvane

#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Button;
class ExhibitionTableCtrl;
class Image;
class Text;
struct NotifyArgs;

/// The lock and price over a table that is not bought. It sells the table, also for most of the price and a video.
class UI_ExhibitionTableUnlockCtrl final : public Component {
public:
    void Init(Ref<ExhibitionTableCtrl> table);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void HandleNotification(const NotifyArgs& args);

    void UpdateUnlockState();
    void OnUnLockTableClick();
    void OnAdvButClick();
    void CloseWnd();

    Ref<Button> btn;
    Ref<Image> unlockImage;
    Ref<Image> arrowImage;
    Ref<Text> coinText;
    Ref<Button> m_BuyAdvBut;
    Ref<Image> currencyImage;
    Ref<ExhibitionTableCtrl> tableCtrl;
};

} // namespace Quorvane

#pragma once

#include "foundation/notify/ex_notify.h"
#include "platform/scene/component.h"

namespace Quorvane {

class Image;
struct PSpecialGift;

/// A running festival's button, with the player's balance and the time left. It goes when the festival ends.
class UI_SpecialGiftBtn final : public Component {
public:
    void UpdateGiftNum(const PSpecialGift& gift);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleNotification(const NotifyArgs& args);
    void OnClick();
    void ShowTimeLeft();
    void ShowBalance();
    void ShowAnimation();

    Ref<Image> m_SmallIcon;
    const PSpecialGift* pSpecialGift = nullptr;
};

} // namespace Quorvane

#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

class Animator;
class Image;
class Text;
struct NotifyArgs;

/// The hall window's VIP button: it shows the level, and a mark while one waits to be claimed.
class UI_ExhibitionVipSystemBtnCtrl final : public Component {
public:
    void UpdateUI();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleNotification(const NotifyArgs& args);
    void OnVipBtnClick();

    Ref<Image> State;
    Ref<Animator> stateAni;
    Ref<Image> m_levelicon;
    Ref<Text> m_leveltext;
};

} // namespace Quorvane

#pragma once

#include "activity_halls/common/activity_library.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

/// The window of one activity: live pictures of the room and of its slot, and the button that puts it on display.
/// Each hall adds its own progress and its own way to start.
template <class Design>
class ActivityWindow : public UIBase {
protected:
    static constexpr Vec2 kShowButtonAside{-250, -445};
    static constexpr Vec2 kShowButtonCentred{0, -445};

    void SetInterestNotify() override;
    void Init() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnClear() override;

    // These three are called only once the window has its activity.
    virtual void UpdateProgress() = 0;
    virtual void UpdateFightState() = 0;
    virtual void OnFightBtnClick() = 0;

    std::shared_ptr<URoomActivity> activity;
    const typename Design::Row* pActivity = nullptr;

    Ref<Button> m_ShowBtn;
    Ref<Button> m_FightBtn;
    Ref<Text> m_CostDiamond; ///< The price, in whichever currency the hall asks for.

    // Each hall's view finds these, at paths of its own.
    Ref<Text> m_Desc1;
    Ref<Text> m_Desc2;
    Ref<Node> m_CollectAll;

private:
    void UpdateUI(std::shared_ptr<URoomActivity> record);
    void UpdateShowState();
    void OnShowBtnClick();
    void OnCloseBtnClick() { CloseSelf(); }

    Ref<LibrarySlot<Design>> activityCtrl;
    Ref<Text> m_Title;
    Ref<RawImage> m_Icon;
    Ref<RawImage> m_JadeIcon;
    Ref<Text> m_TicketIncome;
    Ref<Button> m_CloseBtn;
};

} // namespace Quorvane

#pragma once

#include <memory>

#include "foundation/ui/ui_base.h"
#include "hall/records/building_records.h"

namespace Quorvane {

class UI_BuildingDetail : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_Title;
    Ref<Button> m_CloseBtn;
    Ref<Image> m_Icon;
    Ref<Text> m_Desc;
    Ref<Node> m_Star;
    Ref<Button> m_BuyBtn;
    Ref<Button> m_UseBtn;
    Ref<Node> m_InUse;
    Ref<Node> m_DeliverTime;
    Ref<Text> m_DeliverTimeText;
    Ref<Button> m_DeliverBtn;
    Ref<Node> m_Locked;
};

/// One skin, with whatever can be done with it next: buy it, hurry its delivery or put it on.
class UI_BuildingDetailLogic final : public UI_BuildingDetail {
    void SetInterestNotify() override { mNotificationList = {OPEN_BUILDING_SKIN_DETAIL, BUILDING_SKIN_STATE_CHANGED}; }
    void Ready() override;
    void OnClear() override;
    void HandleNotification(const NotifyArgs& args) override;
    void LateUpdate() override;

    bool IsIn(UBuildingSkin::EState state) const { return buildingSkin && buildingSkin->State == state; }
    void UpdateUI();
    void ShowPrice();
    void ShowRequirement(std::string_view part, std::string_view text, int required);

    void OnBuyBtnClick();
    void OnBuyDiamondBtnClick();
    void OnDeliverBtnClick();
    void OnUseBtnClick();
    void OnCloseBtnClick() { CloseSelf(); }

    const PBuildingSkin* pBuildingSkin = nullptr;
    std::shared_ptr<UBuildingSkin> buildingSkin; ///< Null while the skin is locked.
};

} // namespace Quorvane

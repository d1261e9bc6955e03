#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"
#include "garden/records/garden_rows.h"

namespace Quorvane {

class UI_VillaDetail : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_Btn;
    Ref<Text> m_goldText;
    Ref<Image> m_currencyIcon;
    Ref<Text> m_buy;
    Ref<Node> m_Star;
    Ref<Text> m_StarText;
    Ref<Button> m_CloseBtn;
    Ref<Text> m_name;
    Ref<Image> m_Icon;
    Ref<Text> m_desc;
    Ref<Image> m_fruiticon;
};

/// Offers a kind of fairy tree that the player has not planted yet.
class UI_VillaDetailLogic final : public UI_VillaDetail {
    void SetInterestNotify() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void Fill(const PVillaFairyTree& row);
    /// The price's colour and whether the button can be pressed.
    void UpdatePrice(bool free);
    /// The guide's free first tree.
    void BuyForBeginner();
    void OnBuy();

public:
    const PVillaFairyTree* pVillaFairyTree = nullptr;
    const PVillaFairyTreeLevel* pVillaFairyTreeLevel = nullptr;
    int treeId = 0;
    bool cond = false;
    bool beginner = false;
};

class VillaDetailProxy final : public ProxyBase<VillaDetailProxy> {};

} // namespace Quorvane

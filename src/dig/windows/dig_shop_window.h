/*
 * Declares the shop window in two layers: a base that holds the widgets and fills them in `Init`,
 * and a final class that holds the behaviour. The second keeps no state of its own, so all it
 * shows is read again at each refresh.
 */
#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

// The name alone suffices, because the methods take it only by reference.
struct ShopProgress;

class UI_DigShop : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_CloseBtn;
    Ref<Image> m_LevelSlider;
    Ref<Text> m_LevelText;
    Ref<Text> m_Level;
    Ref<Button> m_LevelUpBtn;
    Ref<Image> m_AdImage;
    Ref<Text> m_AdText;
    Ref<Text> m_LevelUpText;
    Ref<Text> m_LevelFullText;
    Ref<Text> m_CostText;
    Ref<Text> m_OldLevel;
    Ref<Image> m_Arrow;
    Ref<Text> m_NewLevel;
    Ref<Text> m_EarnGold;
    Ref<Text> m_EarnGoldDelta;
    Ref<Text> m_UnlockContent;
    Ref<Text> m_StyleName;
    Ref<Image> m_StyleIcon;
    Ref<Text> m_UnlockAll;
    Ref<Text> m_DigCDTime;
    Ref<Button> m_EnterDigBtn;
    Ref<Button> m_AddTimeBtn;
};

/// The stone shop's level and upgrade, and the way to the digging board.
class UI_DigShopLogic final : public UI_DigShop {
    void SetInterestNotify() override;
    void Ready() override;
    // The arguments are ignored: whichever notification arrives, the whole window is redrawn.
    void HandleNotification(const NotifyArgs& /*args*/) override { UpdateUI(); }
    void Update() override;

    void UpdateUI();
    void ShowUpgradeButton(const ShopProgress& progress);
    void ShowUpgradePreview(const ShopProgress& progress);
    void ShowDigTimes();

    void OnLevelUpClick();
    void OnEnterDigClick();
    void OnAddTimeClick();
};

} // namespace Quorvane

#pragma once

#include "foundation/ui/ui_base.h"
#include "hall_windows/main/table_hints.h"

namespace Quorvane {

class ExhibitionDoorCtrl;
class HallHeader;
class ThiefCtrl;
class UI_AExhibitSpeedUpCtrl;
class UI_DigShopHeaderCtrl;
class UI_ExhibitGoldX2AdvCtrl;
class UI_ExhibitSpeedUpCtrl;
class UI_ExhibitTourBusCtrl;
class UI_ExhibitionNoviceMissionBtnCtrl;
class UI_ExhibitionVipSystemBtnCtrl;
class UI_SpecialGiftCtrl;

class UI_Exhibition : public UIBase {
protected:
    void Init() override;

    // Over the hall: hidden templates, and the parents of their copies.
    TableHints::Widgets tableWidgets_;
    Ref<Node> m_DoorUnlock;
    Ref<Node> m_DoorList;
    Ref<Node> m_GoldNam;
    Ref<Node> m_GoldNaList;
    Ref<Node> m_ThiefHpBar;
    Ref<Node> m_ThiefHPList;
    Ref<Node> m_WuNiuActivityTip;
    Ref<Node> m_WuNiuActivityTipList;
    Ref<UI_DigShopHeaderCtrl> m_DigShopLevel;

    Ref<HallHeader> header_;
    Ref<Button> m_BtnLevel;
    Ref<Button> m_Setup;
    Ref<Button> m_WuNiuLibBtn;
    Ref<UI_SpecialGiftCtrl> m_SpecialGift;
    /// The places kept at the top of the side columns for the two header buttons that stand over them, so that
    /// neither stands over the hall's tables.
    Ref<Node> wuNiuPlace_;
    Ref<Node> festivalPlace_;

    Ref<UI_AExhibitSpeedUpCtrl> m_ASpeedUp;
    Ref<UI_ExhibitSpeedUpCtrl> m_SpeedUp;
    Ref<Button> m_LevelUpBtn;
    Ref<Image> m_LevelupRedpoint;
    Ref<Button> m_ManualBtn;

    Ref<Button> m_Bigturntable;
    Ref<Image> m_BigtRedpoint;
    Ref<Text> m_CoutText;
    Ref<Button> m_QuestBtn;
    Ref<Image> m_QuestRedpoint;
    Ref<Button> m_TourBusBtn;
    Ref<UI_ExhibitionVipSystemBtnCtrl> m_VipSyetemBtn;
    Ref<UI_ExhibitionNoviceMissionBtnCtrl> m_NoviceMissionBtn;
    Ref<UI_ExhibitGoldX2AdvCtrl> m_GoldX2Btn;
    Ref<Button> m_VappButton;

private:
    void FindSceneWidgets();
    void FindHeaderAndToolbar();
    void FindSideButtons();
};

/// The display over the hall, and the hub to every other area. It is built anew each time the player comes back.
class UI_ExhibitionLogic final : public UI_Exhibition {
    void SetInterestNotify() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;

    void OnInitContext();
    void InitExhibition();
    void GreetPlayer();
    void OnProgressChanged();
    void UpdateHeader();
    void UpdateGoldNum();
    void GiftFun();

    // exhibition_window_buttons.cpp
    void OnInitEvent();
    void UpdateBottom();
    void UpdateSpeedUpChoice();
    void UpdateBigtu();
    void RefreshQuestButtonState();
    void RefreshQuestRedpoint();
    void RefreshLevelupRedpoint();
    void UpdateWuNiuLibBtn();
    void UpdateNoviceMission();
    void UpdateVipSyetem();
    void InitVappButton();

    // exhibition_window_scene.cpp
    void UpdateDoorState();
    void CreateRoomDoorUI(Ref<ExhibitionDoorCtrl> door);
    void UpdateDigShopState();
    void InitThiefHpBar();
    void UpdateThiefHp(Ref<ThiefCtrl> thief);
    void InitWNActivityTip();
    void OnClickGold(const std::string& amount, Ref<Node> coin);

    Ref<TableHints> tableHints_;
};

/// An entry to a live stream, which has no behaviour.
class UI_LiveStreamBtnCtrl final : public Component {};

} // namespace Quorvane

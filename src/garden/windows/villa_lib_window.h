#pragma once

#include <string>

#include "foundation/ui/ui_base.h"

namespace Quorvane {

struct UVilla;

/// What the feeding button's ring and countdown show of the running feeding.
struct FeedCountdown {
    /// The remaining time, or "需要投喂" when no feeding runs.
    std::string text;
    /// The ring's fill: from 0.911 at the start of a feeding down towards 0.091, and 0 without one.
    float ring = 0;
};
FeedCountdown FeedCountdownOf(const UVilla& garden);

class UI_VillaLib : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_OpenFishLevelBtn;
    Ref<Node> m_Item;
    Ref<Node> m_ItemList;
    Ref<Node> m_BirdItem;
    Ref<Node> m_BirdList;
    Ref<Button> m_NewBirdCamer;
    Ref<Node> m_BirdCamerList;
    Ref<Node> m_lock;
    Ref<Text> m_starText;
    Ref<Node> m_plus;
    Ref<Node> m_Redpoint;
    Ref<Node> m_growing;
    Ref<Text> m_growingText;
    Ref<Node> m_UpText;
    Ref<Node> m_NoBird;
    Ref<Node> m_HaveBird;
    Ref<Text> m_BirdNameText;
    Ref<Button> m_CollectAtlasBtn;
    Ref<Node> m_ObRedpoint;
    Ref<Button> m_ObtainFeedBtn;
    Ref<Node> m_CapacityNotice;
    Ref<Button> m_FeedingBtn;
    Ref<Image> m_FeedTimeImg;
    Ref<Text> m_FeedTimeText;
    Ref<Node> m_Progress;
    Ref<Image> m_ProgressFill;
    Ref<Text> m_ProgressText;
    Ref<Slider> m_LevelSlider;
    Ref<Text> m_ExhibitName;
    Ref<Button> m_BtnLevel;
    Ref<Text> m_Level;
    Ref<Text> m_StarNum;
    Ref<Text> m_DiamondNum;
    Ref<Text> m_CoinNum;
    Ref<Button> m_Setup;
    Ref<Text> m_EssenceNum;
    Ref<Button> m_CloseBtn;
};

/// The screen of the garden, over its scene: the hall's figures and the essence, a label over each tree and over
/// each tree's bird, the fish food and the feeding countdown, and the way back to the hall.
class UI_VillaLibLogic final : public UI_VillaLib {
    void SetInterestNotify() override;
    void Ready() override;
    void OnClear() override;
    void OnMemberVars() override {}
    void HandleNotification(const NotifyArgs& args) override;
    void Update() override;

    void AddButtons();
    void RefreshHeader();
    void RefreshWealth();
    void OpenCamera();
    void BuildTreeLabels();
    void BuildBirdLabels();
    void RefreshFishFood();
    void RefreshFeedCountdown();
    void RefreshAtlasRedpoint();
    void RefreshTaskRedpoint();
    void RefreshFoodRedpoint();
    void RefreshCapacityNotice();
    void CountEntry();
    void OfferFeedingGuide();
    void OfferTreeGuide();

    void OnOpenAtlas();
    void EnterVilla();

    float lastRefresTime = 0;
    Ref<Node> taskRedpointImg;
    Ref<Node> foodRedpointImg;
};

} // namespace Quorvane

#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"
#include "garden/records/garden_records.h"
#include "garden/records/garden_rows.h"

namespace Quorvane {

class ScrollView;

class UI_VillaFishLevel : public UIBase {
protected:
    void Init() override;

    Ref<Image> m_Giftlcon;
    Ref<Text> m_CoinNum;
    Ref<Node> m_TripleAnim;
    Ref<Node> m_AlreadyStopText;
    Ref<Text> m_TimeDesText;
    Ref<Button> m_AdTripleBtn;
    Ref<Text> m_ADCountText;
    Ref<Slider> m_TripleTimeSlider;
    Ref<Text> m_TimeText;
    Ref<Node> m_Content;
    Ref<ScrollView> m_ScrollView;
    Ref<Button> m_CloseBtn;
    Ref<Node> m_Item;
    Ref<Image> m_ItemIcon;
};

/// Where koi are bought and levelled, with the pond's yield per tick and a video that triples it for a while.
class UI_VillaFishLevelLogic final : public UI_VillaFishLevel {
    void SetInterestNotify() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void Update() override;

    void RefreshProduce();
    void RefreshAdGroup();
    void RefreshFishList();
    void RefreshTripleCountdown();
    void OnAdTripleClick();

    UVilla* villa = nullptr;
    float lastRefresTime = 1;
};

/// One kind of koi in the koi window: its picture, level and the price of the next step.
class UIFishLevelItem final : public Component {
public:
    void Init(Ref<Node> row, const PVillaFairyFishLevel& kind);
    /// Buys the kind, or raises it a level. The guide presses it too.
    void OnButtonClick();

    Ref<Node> child;
    const PVillaFairyFishLevel* pFishLevel = nullptr;
    std::shared_ptr<FishInfo> fishInfo;
    Ref<Text> desc2;
    Ref<Text> desc1;
    Ref<Text> coinNum;
    Ref<Text> duiHuan;
    Ref<Node> yongYou;
    Ref<Button> exchangeBtn;
    Ref<Image> giftlcon;
    Ref<Image> m_ItemIcon;
    Ref<Image> FhisLevel;
    Ref<Text> FishLevelText;
    Ref<Image> BlackGround;
    /// Set by the guide: the next step is free, with no test of the price.
    bool adv = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnNotify(const NotifyArgs& args);
    void FindParts();
    void DateInit();
    void RefreshDes();
};

class VillaFishLevelProxy final : public ProxyBase<VillaFishLevelProxy> {};

} // namespace Quorvane

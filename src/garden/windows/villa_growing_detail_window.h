#pragma once

#include <array>
#include <memory>
#include <string>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"
#include "garden/records/garden_records.h"
#include "garden/records/garden_rows.h"

namespace Quorvane {

class Animator;
class ScrollView;
struct UExhibition;

class UI_VillaGrowingDetail : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_CloseBtn;
    Ref<Node> m_Detail;
    Ref<Text> m_TreeName;
    Ref<Node> m_Tree;
    Ref<Image> m_TreeIcon;
    Ref<Image> m_NextTreeIcon;
    Ref<Node> m_UpEff;
    Ref<Node> m_desc;
    Ref<Text> m_BridNextText;
    Ref<Text> m_BirdName;
    Ref<Button> m_BridDateBut;
    Ref<Image> m_GrowingProgress;
    Ref<Image> m_ProgressFill;
    Ref<Text> m_ProgressText;
    Ref<Button> m_GrowingButton;
    Ref<Image> m_GrowingIcon;
    Ref<Text> m_GrowingCount;
    Ref<ScrollView> m_ScrollView;
    Ref<Node> m_SpeedItem;
    Ref<Node> m_FullLevel;
    Ref<Text> m_FullTreeName;
    Ref<Image> m_FullTreeIcon;
    Ref<Text> m_Time;
    Ref<Button> m_BirdAdvButton;
    Ref<Node> m_HaveBird;
    Ref<Animator> m_AuspiciousBirdIcon;
    Ref<Text> m_HaveBirdName;
    Ref<ScrollView> m_birdScrollView;
    Ref<Node> m_date;
    Ref<Node> m_NoHaveBird;
};

/// One bought tree: it grows for a price, is sped up by items and videos, and shows today's bird.
class UI_VillaGrowingDetailLogic final : public UI_VillaGrowingDetail {
    void SetInterestNotify() override;
    void Ready() override;
    void Update() override;
    void HandleNotification(const NotifyArgs& args) override;

    void ShowTree(const PVillaFairyTree& row);
    void ShowNextBird();
    void UpdateGrowingPrice();
    void OnGrowing();
    void UpdateProgress();
    void BuildSpeedItems();
    void ShowBird();
    void UpdateBirdTime();
    void OnBirdAdv();
    void OnBirdDetail();
    bool HasAbsentBird() const;
    Routine HideUpEffect();

public:
    std::shared_ptr<UVillaTree> uTree;
    const PVillaFairyTree* pVillaFairyTree = nullptr;
    UExhibition* exhibition = nullptr;
    const PVillaFairyTreeLevel* pVillaFairyTreeLevel = nullptr;
    const PVillaFairyTreeLevel* pNextVillaFairyTreeLevel = nullptr;
    const PVillaRuiniao* pBird = nullptr;
    std::shared_ptr<UVillaBird> uBird;
    const PVillaRuiniao* pVillaRuiniao = nullptr;
};

/// One way to take minutes off a tree's growth: a price, or a video that then cools down.
class UI_SpeedItem final : public Component {
public:
    void Init(std::shared_ptr<UVillaTree> tree, std::array<std::string, 3> speedDate, int index);
    void SpeedTimes(int index);
    void CurrencyTextState();
    void CurrencyState();
    void AdvButtonStat();
    void OnClickButton();
    void SpeedAdvTime();
    void ExchangedDate();

    std::array<std::string, 3> speedDate; ///< Currency item id, price, uses a day.
    std::shared_ptr<UVillaTree> tree;
    int speedTimesId = 0;
    std::shared_ptr<USpeedTreeTimes> speedTimes;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void HandleNotification(const NotifyArgs& /*args*/) { CurrencyState(); }
    bool IsAdv() const;
    int Currency() const;
    int Price() const;
    int UsesADay() const;

    Ref<Text> m_SpeedTime;
    Ref<Text> m_DayTimes;
    Ref<Button> m_SpeedButton;
    Ref<Node> m_SpeedAdv;
    Ref<Node> m_Gold;
    Ref<Image> m_MoneyIcon;
    Ref<Text> m_MoneyCount;
    Ref<Text> m_Time;
    Ref<Text> m_SpeedText;
};

/// The reward of the video that calls a bird: the bird present when it ends makes way for another of the tree's
/// birds, picked alike. Null when the tree has none to call.
std::shared_ptr<UVillaBird> CallAnotherBird(int treeKind);

/// A tree's counter of today's uses of one speed-up item, made on first need.
std::shared_ptr<USpeedTreeTimes> TimesOf(UVillaTree& tree, int index);

/// Takes the minutes of one speed-up off a growing tree and pays for it; a video also starts the cool-down. False,
/// with nothing changed, when the tree is no longer growing.
bool SpeedTreeUp(UVillaTree& tree, int index, int currency, int price, int coolDownSeconds);

class VillaGrowingDetailProxy final : public ProxyBase<VillaGrowingDetailProxy> {};

} // namespace Quorvane

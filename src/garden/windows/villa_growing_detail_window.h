/*
 * Declares the window of one owned tree, split into a base that holds the widgets and a logic
 * class that holds the state and behaviour. ShowTree sets the tree and level fields and ShowBird
 * the fields of the present bird; the drawing methods and button handlers read them. The row
 * pointers do not own what they point to, while the tree and bird records are shared with the
 * save.
 */
#pragma once

#include <memory>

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

    // Comes before ShowBird and the drawing methods, which read the record and rows that it
    // stores.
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
    // Null until a tree has been shown, and again if the save holds none of the requested kind.
    std::shared_ptr<UVillaTree> uTree;
    const PVillaFairyTree* pVillaFairyTree = nullptr;
    UExhibition* exhibition = nullptr;
    // The row of the level reached. It sets how long growing takes and which speed items are
    // offered.
    const PVillaFairyTreeLevel* pVillaFairyTreeLevel = nullptr;
    // The row of the level to grow to, which sets the price. Null when the tree is full-grown
    // before any search, or when no further level exists.
    const PVillaFairyTreeLevel* pNextVillaFairyTreeLevel = nullptr;
    // The bird to come, or the current level's own bird when no later level brings one; null if
    // there is neither.
    const PVillaRuiniao* pBird = nullptr;
    std::shared_ptr<UVillaBird> uBird;
    // The table row of uBird, the bird present on the tree; not to be confused with pBird.
    const PVillaRuiniao* pVillaRuiniao = nullptr;
};

class VillaGrowingDetailProxy final : public ProxyBase<VillaGrowingDetailProxy> {};

} // namespace Quorvane

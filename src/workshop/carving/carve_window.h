#pragma once

#include <map>
#include <vector>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"
#include "workshop/records/jade.h"

namespace Quorvane {

class CarveStyleCtrl;
class ScrollView;
class SlicedStone;
class UI_CarveItemCtrl;

class UI_Carve : public UIBase {
public:
    Ref<Button> CarveBtn() const { return m_CarveBtn; }

protected:
    void Init() override;

    Ref<Text> m_Tips;
    Ref<Text> m_txtGold;
    Ref<Image> m_Exhibition;
    Ref<Image> m_CarveItem;
    Ref<Toggle> m_Toggle_1;
    Ref<Toggle> m_Toggle_2;
    Ref<Toggle> m_Toggle_3;
    Ref<ScrollView> m_ScrollView_1;
    Ref<ScrollView> m_ScrollView_2;
    Ref<ScrollView> m_ScrollView_3;
    Ref<Button> m_CarveBtn;
    Ref<Text> m_AddGold;
};

/// Offers the styles that can be laid on a cut face, and turns those that were laid into pieces of jade.
class UI_CarveLogic final : public UI_Carve {
public:
    /// Shows every common style as locked, and makes it deaf to fingers.
    void HideItemForGuide();

    bool HasExhibitionStyle() const;
    bool IsDragLocked() const { return IsLockItemDrag || IsLockSytleDrag; }

    Ref<Quorvane::SlicedStone> SlicedStone;
    /// The styles on the face, in the order in which they were accepted.
    std::vector<Ref<CarveStyleCtrl>> CarveStyleList;
    /// The exhibition entry comes first.
    std::vector<Ref<UI_CarveItemCtrl>> mCarveItemList;
    bool IsLockItemDrag = false;
    bool IsLockSytleDrag = false;

private:
    void OnMemberVars() override;
    void SetInterestNotify() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnClear() override;

    void AddTab(int carveType, Ref<Toggle> toggle, Ref<ScrollView> list);
    void FillList(int carveType, Ref<ScrollView> list);
    Ref<UI_CarveItemCtrl> CreateJade(Node& entry, int jadeId, bool isExhibition, int commonId, Ref<ScrollView> list);
    void SelectTab(int carveType);
    void OnTabClick(Ref<Toggle> toggle, bool isSelected);

    void TintCarveButton();
    void UpdateTopGold(bool wasAdded);
    void FlyPriceOf(const CarveStyleCtrl& style);
    int PriceOf(const CarveStyleCtrl& style) const;

    void OnCarveBtnClick();
    void MakeJade();
    UJade JadeFrom(const CarveStyleCtrl& style) const;
    void OpenPolishIng();

    std::vector<UJade> jadeList;
    std::map<int, Ref<Toggle>> carveTabDict;
    std::map<int, Ref<ScrollView>> scrollRectDict;
};

/// The look of one tab of common styles.
class UI_CarveTabCtrl final : public Component {
public:
    void Init(int carveType) { CarveType = carveType; }
    void OnSelect(bool isSelected);

    int CarveType = 0;

private:
    void OnCreate() override;

    Ref<Image> bgImage;
};

class CarveProxy final : public ProxyBase<CarveProxy> {};

} // namespace Quorvane

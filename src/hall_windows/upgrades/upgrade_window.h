#pragma once

#include <vector>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_ExhibitLevelUp : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_Tabs;
    Ref<Node> m_Content; ///< Its children are the pages, in the order of the tabs.
    Ref<Button> m_CloseBtn;
};

/// The hall's buildings on one page, and its upgrade tracks on the other.
class UI_ExhibitLevelUpLogic final : public UI_ExhibitLevelUp {
public:
    void SelectToggle(int index);

private:
    void SetInterestNotify() override;
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;

    void OnToggleSelected(Ref<Toggle> toggle, bool selected);
    void RefreshBuildingRedpoint();
    void OnCloseBtnClick() { CloseSelf(); }

    std::vector<Ref<Toggle>> m_Toggles;
};

class ExhibitLevelUpProxy final : public ProxyBase<ExhibitLevelUpProxy> {};

/// A scene component of the upgrade window's, which has no fields and no behaviour.
class UI_ExhibitLevelCtrl final : public Component {};

} // namespace Quorvane

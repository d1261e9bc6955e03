#pragma once

#include <memory>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"
#include "hall/records/building_records.h"

namespace Quorvane {

class ScrollView;

/// The button that counts the skins on their way, and the time of the first. It vanishes when there are none.
class UI_BuildingSkinDeliverCDCtrl final : public Component {
    void OnCreate() override;
    void OnStart() override { CheckNewDelive(); }
    void OnDestroy() override;
    void LateUpdate() override;
    void HandleNotification(const NotifyArgs& /*args*/) { CheckNewDelive(); }
    void CheckNewDelive();

    Ref<Text> TotalText;
    Ref<Text> TimeText;
    std::shared_ptr<UBuildingSkin> buildingSkin;
};

/// A skin on its way, with the video that brings it at once. The row hides when the skin has come.
class UI_BuildingSkinDeliverItemCtrl final : public Component {
public:
    void Init(std::shared_ptr<UBuildingSkin> record);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDeliverBtnClick();

    Ref<Image> Icon;
    Ref<Text> Name;
    Ref<Text> TimeText;
    std::shared_ptr<UBuildingSkin> buildingSkin;
};

class UI_BuildingSkinDeliver : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_CloseBtn;
    Ref<ScrollView> m_ScrollView;
    Ref<Node> m_Item;
};

/// Lists the skins that are on their way.
class UI_BuildingSkinDeliverLogic final : public UI_BuildingSkinDeliver {
    void Ready() override;
};

class BuildingSkinDeliverProxy final : public ProxyBase<BuildingSkinDeliverProxy> {};

} // namespace Quorvane

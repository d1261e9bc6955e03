#pragma once

#include <memory>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class ScrollView;
struct PVillaRuiniao;
struct UVillaBird;

/// One bird of the atlas: its picture once it has been greeted, and a mark until it has been looked at.
class UI_ItemDate final : public Component {
public:
    void Init(const PVillaRuiniao& row);

private:
    void OnCreate() override;
    void OnClick();

    Ref<Node> m_BirdData;
    Ref<Node> m_NoBirdData;
    Ref<Node> m_newImage;
    Ref<Button> m_Button;
    Ref<Image> m_Icon;
    Ref<Image> m_bg;
    Ref<Text> m_NameText;
    std::shared_ptr<UVillaBird> uBird;
    const PVillaRuiniao* pVillaRuiniao = nullptr;
};

class UI_VillaBirdAtlas : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_CloseBtn;
    Ref<Node> m_birdDitu;
    Ref<ScrollView> m_ScrollView;
};

/// Every bird of the garden, greeted or not.
class UI_VillaBirdAtlasLogic final : public UI_VillaBirdAtlas {
    void SetInterestNotify() override { mNotificationList = {VILLA_OPEN_ATLAS_DETAIL}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
};

class VillaBirdAtlasProxy final : public ProxyBase<VillaBirdAtlasProxy> {};

} // namespace Quorvane

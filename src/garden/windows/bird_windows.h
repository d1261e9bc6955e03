#pragma once

#include <memory>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class ScrollView;
struct PVillaRuiniao;
struct UVillaBird;

/// Lists the lines of a bird's bonus under the content of `list`, one copy of `line` each.
void ShowBonusLines(const PVillaRuiniao& bird, const Node& line, const ScrollView& list);

/// Gives a bird's picture and its card their sprites.
void ShowBirdPicture(const PVillaRuiniao& bird, Ref<Image> icon, Ref<Image> card);

class UI_VillaNewBirdDetail : public UIBase {
protected:
    void Init() override;

    Ref<Image> m_Icon;
    Ref<Image> m_bg;
    Ref<Node> m_date;
    Ref<Text> m_text;
    Ref<ScrollView> m_birdScrollView;
    Ref<Text> m_birdName;
    Ref<Button> m_QueRenBtn;
};

/// Greets a bird that has just come to a tree.
class UI_VillaNewBirdDetailLogic final : public UI_VillaNewBirdDetail {
    void SetInterestNotify() override { mNotificationList = {VILLA_OPEN_NEWBIRD_DETAIL}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnConfirm();

    std::shared_ptr<UVillaBird> uBird;
    const PVillaRuiniao* pVillaBird = nullptr;
};

class VillaNewBirdDetailProxy final : public ProxyBase<VillaNewBirdDetailProxy> {};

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

class UI_VillaBirdDetail : public UIBase {
protected:
    void Init() override;

    Ref<Node> m_BirdData;
    Ref<Image> m_Icon;
    Ref<Image> m_bg;
    Ref<Node> m_NoBirdData;
    Ref<Button> m_CloseBtn;
    Ref<Text> m_birdName;
    Ref<Text> m_content;
    Ref<Node> m_date;
    Ref<ScrollView> m_ScrollView;
};

/// A bird's page: its tale and its bonus, and its picture once it has been greeted.
class UI_VillaBirdDetailLogic final : public UI_VillaBirdDetail {
    void SetInterestNotify() override { mNotificationList = {VILLA_OPEN_BIRD_DETAIL}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
};

class VillaBirdDetailProxy final : public ProxyBase<VillaBirdDetailProxy> {};

} // namespace Quorvane

#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "hall/records/building_records.h"
#include "platform/scene/component.h"

namespace Quorvane {

class Button;
class Image;
class Text;
class Toggle;
struct NotifyArgs;

/// One skin in the list of buildings. A tap opens its details.
class UI_ExhibitBuildingSkinCtrl final : public Component {
public:
    void Init(const PBuildingSkin& row);
    void UpdateStatus();

    const PBuildingSkin* pBuildingSkin = nullptr;
    std::shared_ptr<UBuildingSkin> buildingSkin; ///< Null while the skin is locked.
    Ref<Button> btn;
    Ref<Image> Icon;

private:
    void OnCreate() override;
    void OnBtnClick();

    Ref<Node> Selected;
    Ref<Text> SkineName;
    Ref<Node> Status;
    Ref<Node> Star;
    Ref<Node> Redpoint;
};

/// The buildings of one side of the street, each a row of its skins.
class UI_ExhibitBuildingCtrl final : public Component {
public:
    using SkinList = std::vector<Ref<UI_ExhibitBuildingSkinCtrl>>;

    int expand = 0;
    SkinList skinList;

    COMPONENT_FIELDS(Component, expand)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void HandleNotification(const NotifyArgs& args);

    void Init();
    void AddRow(const PBuilding& building);
    void UpdateUI();
};

/// The first page of the upgrade window, with a tab for each side of the street.
class UI_ExhibitBuildingPageCtrl final : public Component {
public:
    /// Marks the tabs that hold something new, and says whether any does.
    bool RefreshRedpoint();

private:
    void OnCreate() override;

    std::vector<std::pair<Ref<Toggle>, Ref<UI_ExhibitBuildingCtrl>>> fragments;
};

} // namespace Quorvane

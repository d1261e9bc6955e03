#pragma once

#include <string>

#include "hall_windows/upgrades/upgrade_tracks.h"
#include "platform/scene/component.h"

namespace Quorvane {

class Button;
class Image;
class Text;
struct NotifyArgs;

/// One track in the upgrade window: its level, what the next step brings and costs, and the button that takes it.
class UI_ExhibitLevelUpItemCtrl final : public Component {
public:
    /// A free step goes through the free-upgrade window.
    enum class FreeType { Free = 0, NoFree = 1 };

    /// Opens the free-upgrade window if the next step is free, and says whether it is.
    bool ClickFreeButton();

    LevelUpType levelUpType = LevelUpType::Default;
    Ref<Button> LevelUpBtn;

    COMPONENT_FIELDS(Component, levelUpType)

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HandleNotification(const NotifyArgs& /*args*/) { UpdateUI(); }

    void UpdateUI();
    void UpItemData(int free, int type, int count);
    void ShowMissingRoom(int roomId);
    void ShowButton(const char* captionKey, bool usable);

    void OnLevelUpBtnClick();
    void OpenFreeW();

    FreeType mFreeType = FreeType::NoFree;
    std::string FreeCurrencyCount;
    int FreeCurrencyType = 0;
    bool itemClickLocked = false;
    Vec2 pricePlace_{0};

    Ref<Image> m_Background;
    Ref<Image> ItemImage;
    Ref<Node> m_Content0;
    Ref<Node> m_Content1;
    Ref<Text> CostGold;
    Ref<Text> LevelText;
    Ref<Text> DescLevel;
    Ref<Text> LevelUpBtnText;
    Ref<Image> LevelUpGoldImage;
    Ref<Text> m_MaxLimit;
    Ref<Text> m_MaxAmount;
};

} // namespace Quorvane

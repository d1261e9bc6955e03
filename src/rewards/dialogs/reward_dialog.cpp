/*
 * Shows a reward's icon and count, and tells listeners when it is claimed. ShowRewardDialog opens
 * the window and then sends the reward's data, which HandleNotification reads as type, item and
 * count.
 */
#include "rewards/dialogs/reward_dialog.h"

#include <algorithm>

#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

struct KnownIcon {
    std::string_view name;
    const char* atlas;
};

// Names must match the item's icon exactly, including the space in some of them. An icon that is
// not listed leaves the picture as it was.
constexpr KnownIcon kIcons[] = {
    {"GoldIcon", Const::SPRITE_ATLAS_EXHIBITION},           {"Diamond_Reward", Const::SPRITE_ATLAS_EXHIBITION},
    {"StyleDecoration_ A", Const::SPRITE_ATLAS_EXHIBITION}, {"StyleDecoration_ B", Const::SPRITE_ATLAS_EXHIBITION},
    {"StyleDecoration_C", Const::SPRITE_ATLAS_EXHIBITION},  {"FishFood", Const::SPRITE_ATLAS_EXHIBITION_WALL},
};

/// A number may come as itself or as its decimal text.
int IntegerOf(const Arg& arg) {
    const std::optional<int> number = arg.As<int>();
    return number ? *number : ParseInt(arg.As<std::string>().value_or(""));
}

} // namespace

REGISTER_COMPONENT(UI_RewardDialogLogic);

void UI_RewardDialog::Init() {
    FindWidget(m_ClaimBtn, "m_ClaimBtn");
    FindWidget(m_Icon, "Reward/m_Icon");
    FindWidget(m_Count, "Reward/m_Count");
}

void UI_RewardDialogLogic::Ready() {
    UIHelper::AddButtonClick(m_ClaimBtn, this, &UI_RewardDialogLogic::OnClaim);
    PostSound("Play_MissionComplete");
}

// The type says whether the second argument is an item row or an item id. ShowRewardDialog(7, 3)
// arrives as kByItemId, 7 and 3, so row 7 is looked up and "3" is shown. Another type returns
// before the count or icon is touched. If no row is found, the count still appears but the icon is
// not changed.
void UI_RewardDialogLogic::HandleNotification(const NotifyArgs& args) {
    if (!args.Params())
        return;
    m_DataType = IntegerOf(args.Args[0]);
    if (m_DataType == kByItemRow)
        m_RewardItem = args.Args[1].As<const PItem*>();
    else if (m_DataType == kByItemId)
        m_RewardId = IntegerOf(args.Args[1]);
    else
        return;

    m_RewardCount = IntegerOf(args.Args[2]);
    m_Count->SetActive(true);
    m_Count->SetText(std::to_string(m_RewardCount));
    if (const PItem* item =
            m_DataType == kByItemRow ? m_RewardItem : TableManager::Instance().GetPItemByKey(m_RewardId))
        ShowIcon(*item);
}

void UI_RewardDialogLogic::ShowIcon(const PItem& item) {
    const auto known = std::ranges::find(kIcons, item.icon, &KnownIcon::name);
    if (known == std::end(kIcons))
        return;
    BundleManager::Instance().SetAssetBundleSprite(m_Icon, known->atlas, item.icon);
    m_Icon->SetNativeSize();
}

// The closing is asked for before listeners hear of the claim.
void UI_RewardDialogLogic::OnClaim() {
    CloseSelf();
    SendNotification(COMMON_REWARD_BACK);
}

// The window is opened first, so that it can be there to receive the data. The type is sent as a
// plain int because IntegerOf asks the argument for one.
void ShowRewardDialog(int itemId, int count) {
    UIManager::Instance().OpenWndBy(Wnd::RewardDialog);
    SendNotification(COMMON_REWARD_OPEN, ArgList{int{UI_RewardDialogLogic::kByItemId}, itemId, count});
}

} // namespace Quorvane

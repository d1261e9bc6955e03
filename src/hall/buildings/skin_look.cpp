/*
 * Shared helpers for the views of building skins: they fill in name, icon, price and remaining
 * time, and start the video that speeds up a delivery. They keep no state and write straight to
 * the widgets passed in.
 */
#include "hall/buildings/skin_look.h"

#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/util/util.h"
#include "hall/buildings/building_detail_proxy.h"
#include "hall/exhibition_proxy.h"
#include "hall/wall_timers.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {

void ShowSkin(const PBuildingSkin& row, Ref<Text> name, Ref<Image> icon) {
    name->SetText(LocaleManager::GetTableTranslateString(row, "name"));
    BundleManager::Instance().SetAssetBundleSprite(icon, Const::SPRITE_ATLAS_BUILDING, row.icon);
}

void ShowSkinPrice(const PBuildingSkin& row, Ref<Text> amount, Ref<Image> currency) {
    // A row with 50 diamonds and 1000 gold shows 50 with the diamond icon; its gold price is then
    // not shown.
    const bool inDiamonds = row.spend_diamond != 0;
    amount->SetText(ToText(inDiamonds ? row.spend_diamond : row.cost_gold));
    ExhibitionProxy::Instance().CurrencyIcon(inDiamonds ? Const::REWARD_ITEM_DIAMOND : Const::REWARD_ITEM_GOLD,
                                             *currency);
}

bool ShowDeliveryTime(const UBuildingSkin& skin, Ref<Text> time) {
    // By the wall clock, as the delivery goes on while the game is in the background.
    const double left = SecondsUntil(skin.DeliveEndTime);
    if (left > 0)
        time->SetText(Util::CountdownText(left));
    return left > 0;
}

void DeliverByVideo(std::shared_ptr<UBuildingSkin> skin) {
    // The callback owns a share of the record, which therefore lives until the video ends. The
    // state is checked again at that point, because the delivery may have finished in the
    // meantime.
    PlayAdAndReport(AdPlacement::QuickDelive, GrantOn::Reward, [skin = std::move(skin)] {
        if (skin->State == UBuildingSkin::kInDelivery)
            BuildingDetailProxy::Instance().QuickDelive(*skin);
    });
}

} // namespace Quorvane

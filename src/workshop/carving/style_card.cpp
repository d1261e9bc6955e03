/*
 * Dresses a card node as a carving style: Show sets picture and name, and SetQuality picks frame
 * and badge from a fixed table. Both find the card's children by name, so a card needs StyleImg,
 * StyleName, Quality and Quality/Text.
 */
#include "workshop/carving/style_card.h"

#include <array>

#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "workshop/records/workshop_rows.h"

namespace Quorvane::StyleCard {
namespace {

// An empty badge name means that the quality has no badge; its key then goes unread.
struct QualityLook {
    std::string_view frame;
    std::string_view badge;
    std::string_view badgeKey;
    bool isBest = false;
};

constexpr std::array<QualityLook, 4> kQualityLooks{{
    {"物品底板", "", ""},
    {"物品底板_A", "角标_A", "prefab_text_19"},
    {"物品底板_B", "角标_B", "prefab_text_88", true},
    {"物品底板_C", "角标_C", "prefab_text_90", true},
}};

} // namespace

void Show(Node& card, const PCarveStyle& style) {
    BundleManager::Instance().SetAssetBundleSprite(card.Find<Image>("StyleImg"), Const::SPRITE_ATLAS_CARVESTYLE,
                                                   style.icon);
    card.Find<Text>("StyleName")->SetText(LocaleManager::GetTableTranslateString(style, "name"));
}

void SetQuality(Node& card, int quality, std::string_view bestBadgeAtlas) {
    if (quality < 1 || quality > std::ssize(kQualityLooks))
        return;
    // Qualities count from 1 and the table from 0: quality 3 takes entry 2, whose badge comes from
    // bestBadgeAtlas.
    const QualityLook& look = kQualityLooks[quality - 1];
    BundleManager& bundles = BundleManager::Instance();
    bundles.SetAssetBundleSprite(card.GetComponent<Image>(), Const::SPRITE_ATLAS_SLICE_STONE, look.frame);

    const Ref<Image> badge = card.Find<Image>("Quality");
    // Switched both ways, so that a card filled a second time loses the badge of its earlier
    // style.
    badge->SetActive(!look.badge.empty());
    if (look.badge.empty())
        return;
    bundles.SetAssetBundleSprite(badge, look.isBest ? bestBadgeAtlas : Const::SPRITE_ATLAS_SLICE_STONE, look.badge);
    card.Find<Text>("Quality/Text")->SetText(LocaleManager::GetString(look.badgeKey));
}

} // namespace Quorvane::StyleCard

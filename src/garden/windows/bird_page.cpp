/*
 * Turns a PVillaRuiniao row into what is drawn for a bird: a translated name, one text line per
 * piece of its bonus, and two sprites from the same atlas.
 */
#include "garden/windows/bird_page.h"

#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "garden/birds/bird_line.h"
#include "garden/records/garden_rows.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/core/text.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace Quorvane {
namespace {

// With "a--b", Split yields "a", an empty piece and "b", hence three lines.
constexpr char kLineSeparator = '-';

} // namespace

std::string BirdName(const PVillaRuiniao& bird) {
    return LocaleManager::GetTableTranslateString(bird, "name");
}

void ShowBonusLines(const PVillaRuiniao& bird, const Node& line, const ScrollView& list) {
    // Empty pieces are kept: two separators in a row leave a blank line.
    const std::string lines = LocaleManager::GetTableTranslateString(bird, "attribute_description");
    // Adds to the content and clears nothing; the template must carry a UI_Date.
    for (const std::string& piece : Split(lines, kLineSeparator))
        ShowCopy(line, &list.content->GetNode())->GetComponent<UI_Date>()->Init(piece);
}

void ShowBirdPicture(const PVillaRuiniao& bird, Ref<Image> icon, Ref<Image> card) {
    BundleManager& bundles = BundleManager::Instance();
    bundles.SetAssetBundleSprite(icon, Const::SPRITE_ATLAS_JADEBOOK, bird.icon);
    // Done after the sprite is set, since the native size comes from it; the card is not resized.
    if (icon)
        icon->SetNativeSize();
    bundles.SetAssetBundleSprite(card, Const::SPRITE_ATLAS_JADEBOOK, bird.bg_icon);
}

} // namespace Quorvane

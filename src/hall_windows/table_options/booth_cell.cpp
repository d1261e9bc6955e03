/*
 * Tells the concrete cells about their booth and table, and draws the picture. They fill boothId
 * and table in their own Init before they ask, since the rows are looked up afresh from those two.
 * Taps are passed on to the OnBtnClick of the concrete class.
 */
#include "hall_windows/table_options/booth_cell.h"

#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/util.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "stone/records/stone_rows.h"
#include "workshop/records/workshop_rows.h"

namespace Quorvane {

// A row whose jades are "12,15" gives the jade 12.
const PJade& JadeOf(const PExhibitionTable& row) {
    return GetRow<PJade>(ParseInts(row.jades, ',').at(0));
}

void BoothCell::OnCreate() {
    Icon = GetNode().Find<Image>("Icon");
    Buy = GetNode().Find<Button>("Buy");
    UIHelper::AddButtonClick(Buy, this, &BoothCell::OnBtnClick);
}

const PBooth& BoothCell::Booth() const {
    return GetRow<PBooth>(boothId);
}

const PExhibitionTable& BoothCell::TableRow() const {
    return GetRow<PExhibitionTable>(table->ProtoId);
}

bool BoothCell::HallLevelSuffices() const {
    return Hall().Level >= Booth().unlock_require_exhibition_level;
}

// A null table gives false, so callers need no check of their own.
bool BoothCell::IsOnDisplay() const {
    return table && table->Level == Booth().level;
}

std::string BoothCell::BoothIcon() const {
    // A matching level alone is not enough, as the front of an empty list must not be read.
    if (IsOnDisplay() && !table->Jades.empty())
        return table->Jades.front()->Icon;
    return Split(Booth().jade_icon, ',').front();
}

void BoothCell::ShowIcon(const PExhibitionTable& row, const std::string& sprite, float boxSize) {
    // An atlas_id of 3 picks the bundle SP_ExhibitionJade3.ab.
    const std::string atlas = Format("{0}/SP_ExhibitionJade{1}.ab", Const::SPRITE_ATLAS_BASE_PATH, row.atlas_id);
    BundleManager::Instance().SetAssetBundleSprite(Icon, atlas, sprite);
    Util::ScaleIcon(Icon, boxSize, boxSize);
}

} // namespace Quorvane

/*
 * Answers questions about an activity's collection from its table row and its saved jades, and
 * draws the collected jades into a display. A row holds its tables and its jade slots as text,
 * which is parsed anew on each call. The drawing finds a slot for each jade through the row, loads
 * its sprite from the given atlas and, if asked, lights its effect.
 */
#include "activity_halls/common/collection.h"

#include <algorithm>

#include "foundation/records/record_list.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/util/util.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/render/sprite_renderer.h"

namespace Quorvane {
namespace {

/// Nothing for a jade that the row gives no slot.
Ref<SpriteRenderer> FindSlot(const Node& holder, const ActivityRow& row, int jadeId) {
    for (const auto& [jade, slot] : Util::SplitStringToMap(row.jade_model_ix, ',')) {
        // The row maps a jade's id to a slot number, and zero stands for the name without a
        // number. For a model "M", slot "2" leads to "M/Jade2" and slot "0" to "M/Jade".
        if (jade == std::to_string(jadeId))
            return holder.Find<SpriteRenderer>(row.model + "/Jade" + (ParseInt(slot) > 0 ? slot : ""));
    }
    return {};
}

} // namespace

std::vector<int> TablesOf(const ActivityRow& row) {
    return ParseInts(row.tables, ',');
}

bool OwnsTable(const ActivityRow& row, int tableId) {
    return std::ranges::count(TablesOf(row), tableId) > 0;
}

Ref<ExhibitionTableCtrl> FindTableCtrl(int tableId) {
    for (const Ref<ExhibitionTableCtrl>& ctrl : ExhibitionCtrl::Instance().TableList) {
        if (ctrl->pTable->id == tableId)
            return ctrl;
    }
    return {};
}

bool HoldsJade(const URoomActivity& activity, int jadeId) {
    return FindRecord(activity.Jades, &UExhibitionJade::ProtoId, jadeId) != nullptr;
}

void ShowCollectedJades(const Node& holder, const ActivityRow& row, const URoomActivity& activity,
                        std::string_view atlas, CollectedGlow glow) {
    // Only slots of collected jades are touched. Nothing is cleared, so a slot filled earlier
    // keeps its sprite.
    for (const auto& jade : activity.Jades) {
        const Ref<SpriteRenderer> slot = FindSlot(holder, row, jade->ProtoId);
        if (!slot) {
            Log::Error("the display {} has no slot for the jade {}", row.model, jade->ProtoId);
            // One jade without a slot is logged and passed over, so that the rest are still drawn.
            continue;
        }
        // The display uses another picture than the jade's own icon: "x-A-1" becomes "x-B-1", and
        // that name has to exist in the atlas.
        BundleManager::Instance().SetAssetBundleSprite(slot, atlas, ReplaceAll(jade->Icon, "-A-", "-B-"));
        if (glow == CollectedGlow::Unlit)
            continue;
        // The effect is optional in a slot. Unlit leaves it as it is and does not switch it off.
        if (const Ref<Node> effect = slot->GetNode().Find("VFX_COLLECT"))
            effect->SetActive(true);
    }
}

} // namespace Quorvane

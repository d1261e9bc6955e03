/*
 * Swaps the bird present at a tree for a random other bird of the same tree, then marks the save
 * and tells listeners.
 */
#include "garden/birds/bird_calling.h"

#include <vector>

#include "channel/event_tracking.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "garden/records/garden_rows.h"
#include "garden/trees/tree_rows.h"
#include "garden/villa_lib_proxy.h"
#include "platform/core/random.h"

namespace Quorvane {

std::shared_ptr<UVillaBird> CallAnotherBird(int treeKind) {
    const std::vector<std::shared_ptr<UVillaBird>> birds = BirdsOf(treeKind);
    if (birds.empty())
        return nullptr;
    // Looked up now, not when the window opened: a level-up or midnight may have changed it since.
    const std::shared_ptr<UVillaBird> present = PresentBirdOf(treeKind);
    std::vector<std::shared_ptr<UVillaBird>> candidates;
    for (const auto& bird : birds) {
        if (bird != present)
            candidates.push_back(bird);
    }
    // Checked before anything is changed, so a tree whose only bird is already present keeps it
    // and its bonus.
    if (candidates.empty())
        return nullptr;
    if (present) {
        // The old bird's bonus is withdrawn by adding the negated count: 5 becomes -5.
        present->State = UVillaBird::kAbsent;
        if (const PVillaRuiniao* row = FindRow<PVillaRuiniao>(present->Id))
            VillaLibProxy::Instance().AddBirdAttri(row->attribute_type, -row->attribute_count);
    }
    const std::shared_ptr<UVillaBird> picked = Random::Pick(candidates);
    picked->State = UVillaBird::kPresent;
    if (const PVillaRuiniao* row = FindRow<PVillaRuiniao>(picked->Id))
        EventTracking::OnGardenActionEvent(row->name, 0, "0", "0");
    MarkSaveChanged();
    // Sent last, so listeners find both birds' states already changed.
    SendNotification(VILLA_BIRD_STATE_CHANGED, FindRow<PVillaFairyTree>(treeKind));
    return picked;
}

} // namespace Quorvane

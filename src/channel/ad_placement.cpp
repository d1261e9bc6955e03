/*
 * Looks up what the packaged JSON list says about an ad placement, in a map filled once when the
 * catalogue is constructed.
 */
#include "channel/ad_placement.h"

#include "platform/core/json.h"
#include "platform/core/services.h"
#include "platform/resources/resources.h"

namespace Quorvane::AdPlacements {
namespace {

struct Catalogue {
    Catalogue() {
        std::vector<AdPlacementExtra> entries;
        if (const auto resource = Service<Resources>().Load<TextAsset>("Channel/AdPlacementConfig"))
            FromJson(resource->text, entries);
        // Of two entries with the same id the later one stays. Without the resource the map stays
        // empty, and every lookup gives null.
        for (const auto& entry : entries)
            Placements[static_cast<AdPlacement>(entry.id)] = entry;
    }

    std::map<AdPlacement, AdPlacementExtra> Placements;
};

} // namespace

const AdPlacementExtra* GetExtra(AdPlacement placement) {
    const auto& placements = Service<Catalogue>().Placements;
    const auto found = placements.find(placement);
    return found == placements.end() ? nullptr : &found->second;
}

} // namespace Quorvane::AdPlacements

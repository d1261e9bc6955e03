#pragma once

#include <string>
#include <vector>

#include "foundation/bases/component_singleton.h"
#include "garden/records/garden_records.h"
#include "garden/records/garden_rows.h"

namespace Quorvane {

class Image;

/// The garden's model: it finishes the trees' growth and sums the bonuses of the birds that sit in them.
class VillaLibProxy final : public ProxyBase<VillaLibProxy> {
public:
    /// The summed bonus of the counted birds of one kind.
    struct BirdAttributeType {
        int Type = 0; ///< A PVillaRuiniao::Bonus.
        int Count = 0;
    };

    /// The present total of a PVillaRuiniao::Bonus.
    int FindBirdAttri(int kind) const;
    /// Adds to a total; a negative amount takes a bird's bonus away.
    void AddBirdAttri(int kind, int amount);

    /// Records the bird that a PVillaFairyTreeLevel row attracts. Neither marks the save nor notifies.
    void NewVillaBird(int treeLevelId);

    /// Of a currency item id; a video is always affordable.
    int CurrencyCount(int type) const;
    void ChangeCurrency(int type, int amount);
    void CurrencyIcon(int type, Ref<Image> image) const;

    std::string GetRemainTimeStr(double seconds) const;

    /// Seconds until the next daily roll of the birds, at local midnight.
    double BirdTime() const;

    int EnterVillaNum = -1; ///< 0 during the run's first visit.
    std::vector<BirdAttributeType> uBirdAttributeType;

private:
    void Update() override;
    /// Raises one tree whose growth has ended to its next level.
    void CompleteGrowth(UVillaTree& tree);
};

} // namespace Quorvane

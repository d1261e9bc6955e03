#pragma once

#include <string>

#include "foundation/bases/component_singleton.h"
#include "garden/records/garden_rows.h"

namespace Quorvane {

/// The garden's model: it finishes the trees' growth and sums the bonuses of the birds that sit in them.
class VillaLibProxy final : public ProxyBase<VillaLibProxy> {
public:
    /// The present total of a PVillaRuiniao::Bonus.
    int FindBirdAttri(int kind) const;
    void AddBirdAttri(int kind, int amount);

    /// Records the bird that a PVillaFairyTreeLevel row attracts.
    void NewVillaBird(int treeLevelId);

    int CurrencyCount(int type) const;
    void ChangeCurrency(int type, int amount);
    std::string GetRemainTimeStr(double seconds) const;

    /// Seconds until the next daily roll of the birds.
    double BirdTime() const;

    int EnterVillaNum = -1; ///< 0 during the run's first visit.
};

} // namespace Quorvane

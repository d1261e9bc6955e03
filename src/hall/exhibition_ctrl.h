#pragma once

#include <vector>

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

class ExhibitionBuildingCtrl;
class ExhibitionRoomCtrl;
class ExhibitionTableCtrl;

/// Builds the hall from the save, starts every other area, and routes the taps on the hall.
class ExhibitionCtrl final : public SingletonForMono<ExhibitionCtrl> {
public:
    void InitExhibition();

    /// Collects the coins around one. `click` is the player's own tap, which shows the sum and counts for quests.
    void PickupGold(Ref<Node> hitTrans, bool click);

    /// Where a walker of the main (0) or extended (1) street appears or leaves.
    Ref<Node> RandomStreetPoint(int expand) const;
    void SetDoorState();

    Ref<Node> Environment;
    std::vector<Ref<ExhibitionRoomCtrl>> RoomList;
    std::vector<Ref<ExhibitionTableCtrl>> TableList;
    std::vector<Ref<ExhibitionBuildingCtrl>> BuildingList;
    Ref<Node> BlessingBag;
    int feePerCoin = 0;
};

} // namespace Quorvane

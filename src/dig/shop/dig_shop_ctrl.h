#pragma once

#include <map>
#include <vector>

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

class Arrow;
class ShopCasherCtrl;
class ShopVisitorCtrl;
struct NotifyArgs;

/// The stone shop's building in the hall, with its staff and customers.
class DigShopCtrl final : public SingletonForMono<DigShopCtrl> {
public:
    void Init();

    /// Opens the shop once the hall's level allows it.
    void CheckUnlock();

    Ref<ShopCasherCtrl> GetRandomCasher() const;
    void AddToVisitQueue(Ref<ShopVisitorCtrl> visitor) { VisitQueue.push_back(visitor); }

    std::vector<Ref<Arrow>> visitSeats;           ///< A seat's name ends with its cashier's id.
    std::map<int, Ref<Node>> AwardGoldTransDict;  ///< The parent of each cashier's coins.
    std::vector<Ref<ShopVisitorCtrl>> VisitQueue; ///< Those who have reached their seats, in that order.

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void HandleNotification(const NotifyArgs& args);

    void UpdateShop();
    void ShowWorker(int id);
    void ShowCasher(int id);
    void OpenGlassDoor();
    void NewVisitor();

    /// Flies the chips that a dig has left in the chip box to the level label. `adv` doubles their experience.
    Routine EnterFromDigChip(bool adv);

    std::vector<Ref<ShopCasherCtrl>> shopCashers;
    size_t maxVisitor = 0;
    int newVisitorSpeed = 5;       ///< Seconds between customers.
    double lastNewVisitorTime = 0; ///< The unscaled time after which the next one comes.
};

} // namespace Quorvane

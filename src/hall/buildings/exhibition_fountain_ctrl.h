#pragma once

#include <memory>

#include "foundation/bases/component_singleton.h"
#include "hall/coins/gold_in_flight.h"
#include "hall/records/building_records.h"
#include "platform/render/sprite_renderer.h"

namespace Quorvane {

struct NotifyArgs;

/// The fountain, which fills with gold at a pace set by the hall's stars.
class ExhibitionFountainCtrl final : public SingletonForMono<ExhibitionFountainCtrl> {
public:
    static constexpr int FOUNTAIN_BUILDING_ID = 2;

    void Init();

    /// Does nothing until it is full.
    void CollectGold();

    Ref<SpriteRenderer> GoldSprite; ///< The pile, seen while it is full and wears a skin.
    float totalStar = 0;
    float totalProduceGold = 0;
    std::shared_ptr<UBuildingSkin> fountainSkin;
    float produceSpeedMPerStar = 0; ///< Gold a minute.
    float produceMaxGoldPerStar = 0;

    COMPONENT_FIELDS(Component, GoldSprite)

private:
    void OnDestroy() override;
    void Update() override;
    void HandleNotification(const NotifyArgs& args);

    float Capacity() const { return produceMaxGoldPerStar * totalStar; }
    bool IsFull() const { return totalProduceGold >= Capacity(); }
    void FindSkin();
    void CalcOfflineGoldIncome();
    void PlayFlyGoldAnim(int added);

    GoldInFlight goldInFlight_;
};

} // namespace Quorvane

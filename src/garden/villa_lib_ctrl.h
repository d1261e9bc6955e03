#pragma once

#include <vector>

#include "foundation/bases/component_singleton.h"
#include "garden/records/garden_rows.h"

namespace Quorvane {

class VillaItemCtrl;
struct Finger;
struct NotifyArgs;

/// The garden's scene: its tree slots, its daily roll of birds and its taps.
class VillaLibCtrl final : public SingletonForMono<VillaLibCtrl> {
public:
    void Startup() override;

    /// Once a day: today's speed-ups are offered again and the birds are rolled.
    void DataInitial();
    void BirdDataRoll();
    void SetupTrees();

    void TreeInit(const PVillaFairyTree& row);
    void UpdateBirdJades(const PVillaFairyTree& row);
    void PlayUpEffect(const PVillaFairyTree& row);
    /// Where that tree's bird last sat; nothing before it has had one.
    Ref<Node> FindBirdJades(const PVillaFairyTree& row) const;

    /// Red points of the garden's entry button.
    bool GetTreeUnlockRedPoint() const;
    bool GetTreeGrowRedPoint() const;
    bool GetBirdRedPoint() const;

    /// Opens the koi window, as a tap on the pond does.
    void OnClick();

    std::vector<Ref<VillaItemCtrl>> TreeCtrlList;
    Ref<Node> FishGame; ///< The pond.
    int nowTime = 0;    ///< Day of the year last seen by the frame's check.

    COMPONENT_FIELDS(Component, FishGame)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void HandleNotification(const NotifyArgs& args);
    void HandleFingerTap(const Finger& finger);
    /// The slot of a tree kind, or nothing.
    Ref<VillaItemCtrl> SlotOf(const PVillaFairyTree& row) const;
};

} // namespace Quorvane

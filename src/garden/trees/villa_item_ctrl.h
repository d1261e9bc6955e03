#pragma once

#include <memory>

#include "foundation/bases/component_singleton.h"
#include "garden/records/garden_records.h"
#include "garden/records/garden_rows.h"

namespace Quorvane {

/// The place of one kind of fairy tree in the garden: it shows the tree's model, the bird sitting in it, and counts
/// that bird's bonus. The garden has one for each kind, reached only through VillaLibCtrl::TreeCtrlList.
class VillaItemCtrl final : public SingletonForMono<VillaItemCtrl> {
public:
    void Init(const PVillaFairyTree& row);
    void UpdateTreeJades();
    void UpdateBirdJades();
    /// Counts a bird's bonus, once.
    void BirdAttribute(const PVillaRuiniao& row);
    void PlayUpEffect();
    /// A tap on the tree.
    void OnClick();
    Ref<Node> BirdJades() const { return birdSlot; }

    const PVillaFairyTree* pTree = nullptr;
    const PVillaRuiniao* pVillaRuiniao = nullptr; ///< The bird whose bonus is counted.
    std::shared_ptr<UVillaTree> uTree;
    std::shared_ptr<UVillaBird> uBird;
    Ref<Node> tree;
    Ref<Node> bird;
    Ref<Node> birdSlot;
    Ref<Node> TreeIdleEffect;
    Ref<Node> TreeLevelUpEffect;
    bool playEffect = false;

private:
    void OnCreate() override;
    /// Takes a counted bird's bonus away and its model down.
    void RemoveBird();
    /// The perch of a bird on the present model: where the level that attracted it says.
    Ref<Node> PerchOf(const UVillaBird& present) const;
};

} // namespace Quorvane

/*
 * Shows one kind of tree in the scene: the model of its current level, its effects and the bird on
 * its perch, all brought up to date from the saved records when VillaLibCtrl asks. The tree must
 * be refreshed before the bird, because the perch is a node inside the tree's model. The bird's
 * bonus goes into VillaLibProxy's totals, and `pVillaRuiniao` remembers what was counted so that
 * the same amount can be taken back.
 */
#include "garden/trees/villa_item_ctrl.h"

#include "channel/event_tracking.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "garden/trees/tree_rows.h"
#include "garden/villa_lib_proxy.h"
#include "hall/records/exhibition.h"
#include "platform/animation/animator.h"

namespace Quorvane {

REGISTER_COMPONENT(VillaItemCtrl);

void VillaItemCtrl::OnCreate() {
    // Found by position: the slot's first two children must stay in this order.
    TreeLevelUpEffect = GetNode().Child(0);
    TreeIdleEffect = GetNode().Child(1);
}

void VillaItemCtrl::Init(const PVillaFairyTree& row) {
    pTree = &row;
    UpdateTreeJades();
    UpdateBirdJades();
}

void VillaItemCtrl::UpdateTreeJades() {
    uTree = TreeOf(pTree->id);
    if (TreeIdleEffect)
        TreeIdleEffect->SetActive(uTree != nullptr);
    if (!uTree)
        return;
    // The record's Id is that of the level row, while ProtoId is the kind.
    const PVillaFairyTreeLevel* level = FindRow<PVillaFairyTreeLevel>(uTree->Id);
    if (!level) {
        Log::Warning("tree {} is at level row {}, which the tables lack", pTree->id, uTree->Id);
        return;
    }
    if (tree) {
        // A bird on it is moved to the new model by the bird's refresh, before this one goes at the frame's end.
        tree->Destroy();
        // A new model may play the level-up effect once more.
        playEffect = false;
        tree = nullptr;
    }
    tree = BundleManager::Instance().InstantiateFrom(kTreeModelFolder, level->icon);
    if (!tree)
        return;
    // PerchOf builds its path from this name.
    tree->SetName(level->icon);
    Util::SetParent(tree, Ref<Node>(GetNode()));
    tree->SetRotation(Quat(1, 0, 0, 0));
}

void VillaItemCtrl::UpdateBirdJades() {
    if (Hall().Villa.VillaBirdList.empty())
        return;
    const std::shared_ptr<UVillaBird> present = PresentBirdOf(pTree->id);
    if (!present) {
        // Also when its model could not be shown: a bonus counted must be taken back.
        if (bird || pVillaRuiniao)
            RemoveBird();
        return;
    }
    uBird = present;
    const PVillaRuiniao* row = FindRow<PVillaRuiniao>(present->Id);
    if (!row)
        return;
    // Counted before the perch and model are looked up, so the bonus holds even when the bird
    // cannot be shown.
    BirdAttribute(*row);
    birdSlot = PerchOf(*present);
    if (!birdSlot)
        return;
    // A bird model already there is kept and only gets a new look and parent.
    if (!bird)
        bird = BundleManager::Instance().InstantiateFrom(kBirdModelFolder, kBirdModel);
    if (!bird)
        return;
    if (const Ref<Animator> animator = bird->GetComponent<Animator>())
        animator->SetInt("State", row->anim);
    Util::SetParent(bird, birdSlot);
    bird->SetRotation(Quat(1, 0, 0, 0));
}

Ref<Node> VillaItemCtrl::PerchOf(const UVillaBird& present) const {
    if (!tree)
        return nullptr;
    for (const PVillaFairyTreeLevel& level : Rows<PVillaFairyTreeLevel>()) {
        // The level that attracted the bird may be below the tree's present one. With `bird_slot`
        // "B" and a present model named "T4", the path is "T4/B", so later models need a node of
        // that name too.
        if (level.fairy_tree == present.TreeProtoId && level.ruiniao_Id == present.Id)
            return GetNode().Find(tree->Name() + "/" + level.bird_slot);
    }
    return nullptr;
}

void VillaItemCtrl::BirdAttribute(const PVillaRuiniao& row) {
    // Refreshes come often, and the same row must not add its bonus again. When another bird takes
    // over, BirdDataRoll has already taken the old bonus back.
    if (&row == pVillaRuiniao)
        return;
    pVillaRuiniao = &row;
    VillaLibProxy::Instance().AddBirdAttri(row.attribute_type, row.attribute_count);
}

void VillaItemCtrl::RemoveBird() {
    if (pVillaRuiniao)
        VillaLibProxy::Instance().AddBirdAttri(pVillaRuiniao->attribute_type, -pVillaRuiniao->attribute_count);
    // Forgotten, so that the same bird counts again when it comes back.
    pVillaRuiniao = nullptr;
    uBird = nullptr;
    if (bird)
        bird->Destroy();
    bird = nullptr;
}

void VillaItemCtrl::PlayUpEffect() {
    if (playEffect)
        return;
    if (TreeLevelUpEffect)
        TreeLevelUpEffect->SetActive(uTree && uTree->Status == UVillaTree::kIdle);
    playEffect = true;
}

void VillaItemCtrl::OnClick() {
    // An unplanted tree does not react here; its label opens the window for it.
    if (!TreeOf(pTree->id))
        return;
    UIManager::Instance().OpenWndBy(Wnd::VillaGrowingDetail);
    SendNotification(VILLA_OPEN_GROWING_DETAIL, pTree);
    EventTracking::OnGardenActionEvent("0", 0, pTree->name, "0");
}

} // namespace Quorvane

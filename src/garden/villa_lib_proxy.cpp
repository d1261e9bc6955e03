/*
 * Keeps the totals of the birds' bonuses, deals in the garden's currencies and ends a tree's
 * growth when its time is up. Update compares the saved end times with the clock each frame.
 * CompleteGrowth then raises the level, adds the bird of that level and sends VILLA_TREE_CHANGED,
 * on which labels and slots refresh. The totals are fed by the slots, which add a bird's bonus and
 * take it back, and by the daily roll when one bird replaces another.
 */
#include "garden/villa_lib_proxy.h"

#include <algorithm>
#include <limits>

#include "activity_halls/five_bull/countdown.h"
#include "channel/event_tracking.h"
#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/util/util.h"
#include "garden/trees/tree_rows.h"
#include "hall/records/exhibition.h"
#include "hall/wall_timers.h"

namespace Quorvane {

REGISTER_COMPONENT(VillaLibProxy);

int VillaLibProxy::FindBirdAttri(int kind) const {
    // A kind that was never counted reads as 0.
    const auto total = std::ranges::find(uBirdAttributeType, kind, &BirdAttributeType::Type);
    return total == uBirdAttributeType.end() ? 0 : total->Count;
}

// A negative amount takes a bonus back. Adding 3 and then -3 leaves an entry with a count of 0,
// which reads the same as no entry.
void VillaLibProxy::AddBirdAttri(int kind, int amount) {
    const auto total = std::ranges::find(uBirdAttributeType, kind, &BirdAttributeType::Type);
    if (total == uBirdAttributeType.end())
        uBirdAttributeType.push_back({.Type = kind, .Count = amount});
    else
        total->Count += amount;
}

// Takes the id of a level row, not the level number.
void VillaLibProxy::NewVillaBird(int treeLevelId) {
    const PVillaFairyTreeLevel* level = FindRow<PVillaFairyTreeLevel>(treeLevelId);
    if (!level || level->ruiniao_Id == 0)
        return;
    UVilla& villa = Hall().Villa;
    const auto& birds = villa.VillaBirdList;
    const auto found = [&](auto&& matches) { return std::ranges::find_if(birds, matches) != birds.end(); };
    // A tree has one record for each kind of bird, but the same kind may have a record on another
    // tree as well.
    if (found(
            [&](const auto& bird) { return bird->Id == level->ruiniao_Id && bird->TreeProtoId == level->fairy_tree; }))
        return;
    // A newcomer sits down at once only if no other bird is present; otherwise it waits for a
    // daily roll.
    const bool treeHasBird = PresentBirdOf(level->fairy_tree) != nullptr;
    // A kind already met on another tree keeps that record's badge and atlas flags.
    const auto met = std::ranges::find(birds, level->ruiniao_Id, &UVillaBird::Id);
    auto bird = std::make_shared<UVillaBird>();
    bird->Id = level->ruiniao_Id;
    bird->TreeProtoId = level->fairy_tree;
    bird->State = treeHasBird ? UVillaBird::kAbsent : UVillaBird::kPresent;
    bird->Camer = met == birds.end() ? 1 : (*met)->Camer;
    bird->New = met == birds.end() ? 1 : (*met)->New;
    // Added last, since growing the list can invalidate `met`, which is read just above.
    villa.VillaBirdList.push_back(std::move(bird));
}

int VillaLibProxy::CurrencyCount(int type) const {
    const UExhibition& hall = Hall();
    switch (type) {
    case kCurrencyGold:
        return hall.Gold;
    case kCurrencyDiamond:
        return hall.diamond;
    case kCurrencyVideo:
        // So high that a video offer passes any comparison with its price.
        return std::numeric_limits<int>::max();
    case kCurrencyEssence:
        return hall.Villa.Essence;
    default:
        return 0; // Fish food too: nothing in the garden is priced in it.
    }
}

void VillaLibProxy::ChangeCurrency(int type, int amount) {
    UExhibition& hall = Hall();
    switch (type) {
    case kCurrencyGold:
        hall.AddCoin(amount);
        MarkSaveChanged();
        break;
    case kCurrencyDiamond:
        hall.AddDiamond(amount);
        break;
    case kCurrencyEssence:
        hall.AddEssence(amount);
        break;
    case kCurrencyFishFood:
        hall.AddFishFood(amount);
        break;
    // Reached for a video, which takes nothing from the player.
    default:
        break;
    }
}

void VillaLibProxy::CurrencyIcon(int type, Ref<Image> image) const {
    BundleManager& bundles = BundleManager::Instance();
    switch (type) {
    case kCurrencyGold:
        bundles.SetAssetBundleSprite(image, Const::SPRITE_ATLAS_EXHIBITION, "金币");
        break;
    case kCurrencyDiamond:
        bundles.SetAssetBundleSprite(image, Const::SPRITE_ATLAS_EXHIBITION, "DiamondIcon");
        break;
    case kCurrencyEssence:
        bundles.SetAssetBundleSprite(image, Const::SPRITE_ATLAS_TREE_CHIP, "天地精华图标");
        break;
    // For other types the image keeps the sprite it had.
    default:
        break;
    }
}

std::string VillaLibProxy::GetRemainTimeStr(double seconds) const {
    // The qualifier is needed: without it the member would find its own name first and call
    // itself.
    return Quorvane::GetRemainTimeStr(seconds);
}

double VillaLibProxy::BirdTime() const {
    // The time left until midnight: at 22:30 that is an hour and a half.
    const DateTime now = DateTime::Now();
    return now.Date().AddDays(1) - now;
}

void VillaLibProxy::Update() {
    // By index: a listener may plant a tree while the list is walked.
    auto& trees = Hall().Villa.VillaTreeList;
    for (size_t index = 0; index < trees.size(); ++index) {
        const std::shared_ptr<UVillaTree> tree = trees[index];
        // A growth that ran out while the game was closed is completed here as well, as the end is
        // a point in time and not a counter.
        if (tree->Status == UVillaTree::kGrowing && SecondsUntil(tree->GrowthEndTime) <= 0)
            CompleteGrowth(*tree);
    }
}

void VillaLibProxy::CompleteGrowth(UVillaTree& tree) {
    // The record keeps the old level while it grows: a tree at level 2 is growing to 3.
    const PVillaFairyTreeLevel* next = LevelRowOf(tree.ProtoId, tree.Level + 1);
    const PVillaFairyTree* kind = FindRow<PVillaFairyTree>(tree.ProtoId);
    if (!next || !kind) {
        // The configuration has lost the level that it was growing to: the tree stays where it is, and idle.
        tree.Status = LevelRowOf(tree.ProtoId, tree.Level + 1) ? UVillaTree::kIdle : UVillaTree::kFullGrown;
        MarkSaveChanged();
        return;
    }
    tree.Level = next->level;
    tree.Id = next->id;
    // The bird is recorded before the notification, so the slot finds it when it refreshes.
    NewVillaBird(next->id);
    // Reaching level 3 leaves the tree idle if there is a row for level 4, and full grown if not.
    // Either way it is no longer growing, so Update will not complete it again.
    tree.Status = LevelRowOf(tree.ProtoId, tree.Level + 1) ? UVillaTree::kIdle : UVillaTree::kFullGrown;
    MarkSaveChanged();
    // Sent once level, bird and status are all set, because listeners read them from the record.
    SendNotification(VILLA_TREE_CHANGED, kind);
    EventTracking::OnGardenLevelUpEvent("0", TreeLevelName(*kind, tree.Level), "0");
}

} // namespace Quorvane

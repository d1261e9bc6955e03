/*
 * Finds garden rows and saved records by tree kind with linear searches, and parses the speed-up
 * text of a level. A null result is an ordinary answer: no such level, not planted, or no bird
 * today.
 */
#include "garden/trees/tree_rows.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/save/user_manager.h"
#include "foundation/tables/table_manager.h"
#include "hall/records/exhibition.h"
#include "platform/core/text.h"

namespace Quorvane {

// CompleteGrowth asks for the level after the current one and takes null to mean that the tree is
// full grown.
const PVillaFairyTreeLevel* LevelRowOf(int treeKind, int level) {
    const auto& rows = Rows<PVillaFairyTreeLevel>();
    const auto row =
        std::ranges::find_if(rows, [&](const auto& r) { return r.fairy_tree == treeKind && r.level == level; });
    return row == rows.end() ? nullptr : &*row;
}

std::shared_ptr<UVillaTree> TreeOf(int treeKind) {
    const auto& trees = Hall().Villa.VillaTreeList;
    const auto tree = std::ranges::find(trees, treeKind, &UVillaTree::ProtoId);
    return tree == trees.end() ? nullptr : *tree;
}

// The first match is enough, since BirdDataRoll and NewVillaBird leave at most one bird of a tree
// present.
std::shared_ptr<UVillaBird> PresentBirdOf(int treeKind) {
    for (const auto& bird : Hall().Villa.VillaBirdList) {
        if (bird->TreeProtoId == treeKind && bird->State == UVillaBird::kPresent)
            return bird;
    }
    return nullptr;
}

std::vector<std::shared_ptr<UVillaBird>> BirdsOf(int treeKind) {
    std::vector<std::shared_ptr<UVillaBird>> birds;
    for (const auto& bird : Hall().Villa.VillaBirdList) {
        if (bird->TreeProtoId == treeKind)
            birds.push_back(bird);
    }
    return birds;
}

std::string TreeLevelName(const PVillaFairyTree& kind, int level) {
    return fmt::format("{}_{}", kind.name, level);
}

std::vector<SpeedOffer> ParseSpeedDetail(const std::string& detail) {
    std::vector<SpeedOffer> offers;
    for (const std::string& entry : Split(detail, '-')) {
        const std::vector<int> fields = ParseInts(entry, ':');
        // "100003:20:3-100001:50" gives one offer, {100003, 20, 3}; the second entry has two
        // fields and is dropped.
        if (fields.size() == 3)
            offers.push_back({fields[0], fields[1], fields[2]});
    }
    return offers;
}

} // namespace Quorvane

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "garden/records/garden_records.h"
#include "garden/records/garden_rows.h"

// Look-ups of the garden's trees and birds that its controller, slots, labels and windows share.
namespace Quorvane {

/// Currency item ids of the garden's prices.
inline constexpr int kCurrencyGold = 100001;
inline constexpr int kCurrencyDiamond = 100003;
inline constexpr int kCurrencyVideo = 100004;
inline constexpr int kCurrencyEssence = 100005;
inline constexpr int kCurrencyFishFood = 100006;

/// The row of one level of a kind of tree, the first in table order; null when the kind has no such level.
const PVillaFairyTreeLevel* LevelRowOf(int treeKind, int level);

/// The record of a planted kind, or null.
std::shared_ptr<UVillaTree> TreeOf(int treeKind);

/// The bird sitting in a tree today, or null.
std::shared_ptr<UVillaBird> PresentBirdOf(int treeKind);

/// The birds a tree has attracted, in the order of their arrival.
std::vector<std::shared_ptr<UVillaBird>> BirdsOf(int treeKind);

/// The analytics name of a tree at a level: "name_level".
std::string TreeLevelName(const PVillaFairyTree& kind, int level);

/// A speed-up item of a level's `speed_detail`: currency item id, price and uses a day.
struct SpeedOffer {
    int currency = 0;
    int price = 0;
    int usesADay = 0;
};
std::vector<SpeedOffer> ParseSpeedDetail(const std::string& detail);

} // namespace Quorvane

namespace Quorvane {

/// Where the tree models lie, one bundle for each level's `icon`; and the one bird model, "Bird".
inline constexpr const char* kTreeModelFolder = "Single/Model/Tree";
inline constexpr const char* kBirdModelFolder = "Single/Model/Bird";
inline constexpr const char* kBirdModel = "Bird";

} // namespace Quorvane

/*
 * Ties each hall's design to its own record in the save.
 */
#include "activity_halls/common/hall_designs.h"

#include "foundation/save/user_manager.h"

namespace Quorvane {
namespace {

constexpr int kFirstActivityOfSecondAtlas = 6;

} // namespace

UWuNiuRoom& FiveBullHall::Record() {
    return Hall().WuNiuRoom;
}

const char* FiveBullHall::JadeAtlas(const Row& row) {
    // Row 5 still takes SPRITE_ATLAS_WUNIU, while row 6 is the first to take SPRITE_ATLAS_WUNIU_1.
    return row.id < kFirstActivityOfSecondAtlas ? Const::SPRITE_ATLAS_WUNIU : Const::SPRITE_ATLAS_WUNIU_1;
}

UTigerRoom& TigerHall::Record() {
    return Hall().TigerRoom;
}

} // namespace Quorvane

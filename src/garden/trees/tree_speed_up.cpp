/*
 * Applies one speed-up to a growing tree's saved record: it counts the use, brings the end time
 * forward and takes the price.
 */
#include "garden/trees/tree_speed_up.h"

#include <algorithm>

#include "foundation/const.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/util/util.h"
#include "garden/villa_lib_proxy.h"
#include "hall/wall_timers.h"

namespace Quorvane {

std::shared_ptr<USpeedTreeTimes> TimesOf(UVillaTree& tree, int index) {
    const auto found = std::ranges::find(tree.SpeedTimes, index, &USpeedTreeTimes::Id);
    if (found != tree.SpeedTimes.end())
        return *found;
    auto times = std::make_shared<USpeedTreeTimes>();
    times->Id = index;
    tree.SpeedTimes.push_back(times);
    return times;
}

// Neither the balance nor the day's uses are checked here; that is for the caller to do first.
bool SpeedTreeUp(UVillaTree& tree, int index, int currency, int price, int coolDownSeconds) {
    if (tree.Status != UVillaTree::kGrowing)
        return false;
    if (coolDownSeconds > 0)
        tree.SpeedAdvTimeEnd = Util::NowUnixTime() + coolDownSeconds;
    TimesOf(tree, index)->Times += 1;
    // Ten configured minutes take off 600 seconds. The end may land in the past;
    // VillaLibProxy::Update then completes the growth.
    tree.GrowthEndTime -= int64_t{ConfigInt(Const::KEY_VILLA_ACCELERATION_TIME)} * kSecondsInMinute;
    VillaLibProxy::Instance().ChangeCurrency(currency, -price);
    // A video pays nothing, so nothing else would mark the save.
    MarkSaveChanged();
    return true;
}

} // namespace Quorvane

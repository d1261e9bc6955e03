/*
 * Turns events of the five-bull hall into numbered page actions for the analytics. An activity's
 * numbers are looked up by its row's name.
 */
#include "activity_halls/five_bull/activity_reports.h"

#include <algorithm>
#include <string_view>

#include "channel/event_tracking.h"

namespace Quorvane {
namespace {

constexpr int kPage = 2;
constexpr int kLibraryOpened = 1;
constexpr int kUnknownActivityOpened = 0;

struct Actions {
    std::string_view name;
    int opened;
    int completed;
};

// Each entry gives a name, then the action for opening and the one for completing: the first
// reports 3 when opened and 6 when completed. The name must equal the row's exactly, so renaming a
// row means changing it here too.
constexpr Actions kActions[] = {
    {"五牛", 3, 6}, {"编钟", 4, 7}, {"端午节", 5, 8}, {"夏日冰鉴", 11, 9}, {"千里共婵娟", 12, 10}, {"闲月饮茗", 15, 14},
};

const Actions* ActionsOf(const PWuNiuRoomActivity& row) {
    const Actions* found = std::ranges::find(kActions, std::string_view(row.name), &Actions::name);
    return found == std::end(kActions) ? nullptr : found;
}

} // namespace

void ReportLibraryOpened() {
    EventTracking::OnPageActionEvent(kPage, kLibraryOpened);
}

void ReportActivityOpened(const PWuNiuRoomActivity& row) {
    const Actions* actions = ActionsOf(row);
    // An activity not in the list is still reported as opened, under the general number 0. Its
    // completion is not reported.
    EventTracking::OnPageActionEvent(kPage, actions ? actions->opened : kUnknownActivityOpened);
}

void ReportActivityCompleted(const PWuNiuRoomActivity& row) {
    if (const Actions* actions = ActionsOf(row))
        EventTracking::OnPageActionEvent(kPage, actions->completed);
}

} // namespace Quorvane

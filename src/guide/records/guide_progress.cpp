/*
 * Names the preferences that hold a guide group's progress and deletes them so that the guide can
 * start over. Group 3 uses "GStep-3" and "GStep-3-Last".
 */
#include "guide/records/guide_progress.h"

#include "foundation/tables/table_data.h"
#include "guide/records/guide_rows.h"
#include "platform/core/format.h"
#include "platform/host/preferences.h"

namespace Quorvane {
namespace {

constexpr const char* KEY_GSTEP = "GStep-{0}";
constexpr const char* KEY_GSTEP_LAST = "GStep-{0}-Last";

} // namespace

std::string GuideFlagKey(int group) {
    return Format(KEY_GSTEP, group);
}

std::string GuideLastKey(int group) {
    return Format(KEY_GSTEP_LAST, group);
}

// Doesn't save the preferences itself; ForgetGuideProgress does so once, after its loop.
void ForgetGuideGroup(int group) {
    Service<Preferences>().DeleteKey(GuideFlagKey(group));
    Service<Preferences>().DeleteKey(GuideLastKey(group));
}

void ForgetGuideProgress() {
    // Goes through steps, not groups, so a group with several steps comes up repeatedly.
    for (const PBeginnerGuide& step : Rows<PBeginnerGuide>())
        ForgetGuideGroup(step.group);
    Service<Preferences>().Save();
}

} // namespace Quorvane

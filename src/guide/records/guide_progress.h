#pragma once

#include <string>

namespace Quorvane {

// The guide keeps its progress in the preferences, two whole numbers for each group of steps.

/// Holds 1 once any step of the group has been completed.
std::string GuideFlagKey(int group);

/// Holds the id of the group's last completed step.
std::string GuideLastKey(int group);

/// Lets one group, or the whole guide, start over.
void ForgetGuideGroup(int group);
void ForgetGuideProgress();

} // namespace Quorvane

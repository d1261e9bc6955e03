#pragma once

#include <memory>

#include "garden/records/garden_records.h"

namespace Quorvane {

/// The reward of the video that calls a bird: the bird present when it ends makes way for another of the tree's
/// birds, picked alike. Null when the tree has none to call.
std::shared_ptr<UVillaBird> CallAnotherBird(int treeKind);

} // namespace Quorvane

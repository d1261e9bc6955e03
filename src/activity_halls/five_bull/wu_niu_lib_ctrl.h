#pragma once

#include "activity_halls/common/activity_library.h"

namespace Quorvane {

/// The five-bull library.
class WuNiuLibCtrl final : public ActivityLibrary<FiveBullHall> {};

} // namespace Quorvane

#pragma once

#include "activity_halls/records/activity_rows.h"

namespace Quorvane {

// The analytics of the five-bull hall, which know its activities by their names.

void ReportLibraryOpened();
void ReportActivityOpened(const PWuNiuRoomActivity& row);
void ReportActivityCompleted(const PWuNiuRoomActivity& row);

} // namespace Quorvane

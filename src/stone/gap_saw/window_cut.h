#pragma once

namespace Quorvane {

/// Cuts the next inspection window into the booth's current stone. The slab falls away, and what stays becomes the
/// current stone, with a copy of the record. The new face shows jade, bare rock, or the streaks that draw a rich buyer.
void CutInspectionWindow();

} // namespace Quorvane

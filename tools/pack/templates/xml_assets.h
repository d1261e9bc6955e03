#pragma once

#include "pack/sprites/drawing_library.h"

namespace Quorvane {

/// Adds every template, scene, mesh and other asset that is written in XML. The sounds and locale keys that they name
/// are checked on the way, so those must have been declared.
void MakeXmlAssets(Pack& pack, const DrawingLibrary& drawings);

} // namespace Quorvane

#pragma once

#include "pack/sprites/drawing_library.h"

namespace Quorvane {

/// Adds every atlas and every stand-alone texture.
void MakePictures(Pack& pack, const DrawingLibrary& library);

} // namespace Quorvane

#pragma once

#include <string>

#include "pack/source/element.h"
#include "pack/sprites/drawing_library.h"

namespace Quorvane {

/// The packed form of a `<Mesh>` element.
std::string PackMesh(Pack& pack, const DrawingLibrary& drawings, const Element& recipe);

} // namespace Quorvane

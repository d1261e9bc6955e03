#pragma once

#include <string_view>

namespace Quorvane {

class MeshRenderer;

/// Shows one of the common textures on the plane behind a stage.
void SetStageBackdrop(MeshRenderer& plane, std::string_view textureName);

} // namespace Quorvane

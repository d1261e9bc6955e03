#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "pack/pack.h"
#include "pack/source/element.h"
#include "platform/render/mesh.h"

namespace Quorvane {

/// The circle about a stone's centre that every cut face leaves free for carving.
inline constexpr float kLeastCarvingRadius = 0.055f;

/// Runs `check` on each template of a folder, and reports what it throws.
void CheckModelsIn(Pack& pack, std::string_view folder, const std::function<void(Pack&, const Element&)>& check);

// These throw when there is none.
Element ModelNamed(const Pack& pack, std::string_view folder, std::string_view name);
std::shared_ptr<Mesh> MeshOf(const Pack& pack, const Element& model);

} // namespace Quorvane

/*
 * Finds models and meshes among the packed assets and decodes them. Each lookup walks the asset
 * list and decodes afresh, so callers own what they get and should keep it rather than ask again.
 */
#include "pack/model_checks/models.h"

#include <fmt/format.h>

#include "platform/resources/asset_formats.h"

namespace Quorvane {

void CheckModelsIn(Pack& pack, std::string_view folder, const std::function<void(Pack&, const Element&)>& check) {
    for (const PackedAsset& asset : pack.Assets()) {
        if (asset.folder != folder)
            continue;
        try {
            // Parsing is inside the try as well, so a broken template is reported like a failed
            // check and the next one still gets its turn.
            check(pack, ParseElement(asset.place.file, asset.bytes));
        } catch (const std::runtime_error& problem) {
            pack.Error(asset.place, fmt::format("{}: {}", asset.name, problem.what()));
        }
    }
}

Element ModelNamed(const Pack& pack, std::string_view folder, std::string_view name) {
    for (const PackedAsset& asset : pack.Assets()) {
        if (asset.folder == folder && asset.name == name)
            return ParseElement(asset.place.file, asset.bytes);
    }
    throw std::runtime_error(fmt::format("there is no model \"{}\" in {}", name, folder));
}

std::shared_ptr<Mesh> MeshOf(const Pack& pack, const Element& model) {
    for (const PackedAsset& asset : pack.Assets()) {
        // The folder plays no part here: the first mesh of that name is taken.
        if (asset.kind == Mesh::kAssetKind && asset.name == model.Get("mesh"))
            return std::make_shared<Mesh>(DecodeMesh(asset.bytes));
    }
    throw std::runtime_error("the model needs a mesh on its root");
}

} // namespace Quorvane

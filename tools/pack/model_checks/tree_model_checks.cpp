// Each level of a fairy tree is shown by a model and a picture of its `icon`, and its birds sit on perches of that
// model: a missing one would leave the garden without its tree or its bird.

#include <set>

#include <fmt/format.h>

#include "garden/trees/tree_rows.h"
#include "pack/model_checks/models.h"
#include "pack/table_checks/checked_tables.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

bool HasNodeAt(const Element& model, std::string_view path) {
    const Element* at = &model;
    for (const std::string& step : Split(path, '/')) {
        const auto child = std::ranges::find(at->children, step, [](const Element& e) { return e.Get("name"); });
        if (child == at->children.end())
            return false;
        at = &*child;
    }
    return true;
}

void CheckLevelModel(const Pack& pack, const CheckedTables& tables, const PVillaFairyTreeLevel& row) {
    if (!pack.Has("Sprite", "SP_Gold/" + row.icon))
        throw std::runtime_error(fmt::format("SP_Gold has no picture \"{}\" for the windows", row.icon));
    const Element model = ModelNamed(pack, kTreeModelFolder, row.icon);
    // Every bird that the tree has attracted so far may sit in it at this level.
    for (const PVillaFairyTreeLevel& earlier : tables.Rows<PVillaFairyTreeLevel>()) {
        if (earlier.fairy_tree == row.fairy_tree && earlier.level <= row.level && earlier.ruiniao_Id != 0 &&
            !HasNodeAt(model, earlier.bird_slot))
            throw std::runtime_error(fmt::format("model \"{}\" has no perch \"{}\" for bird {}", row.icon,
                                                 earlier.bird_slot, earlier.ruiniao_Id));
    }
}

void CheckTreeModels(Pack& pack) {
    for (const auto& [folder, sources] : pack.configurations) {
        const CheckedTables tables(sources);
        const std::vector<PVillaFairyTreeLevel>& rows = tables.Rows<PVillaFairyTreeLevel>();
        std::set<std::string> icons;
        for (const PVillaFairyTreeLevel& row : rows) {
            const SourcePlace place{folder + "/cfg_pvillafairytreelevel", 0};
            pack.Reporting(place, [&] {
                if (!icons.insert(row.icon).second)
                    throw std::runtime_error(
                        fmt::format("row {}: another level shows \"{}\" already", row.id, row.icon));
                CheckLevelModel(pack, tables, row);
            });
        }
    }
}

} // namespace

REGISTER_PACK_STEP(Check, CheckTreeModels);

} // namespace Quorvane

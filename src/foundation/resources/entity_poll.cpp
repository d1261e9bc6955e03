/*
 * Get and Store pass nodes through a list of idle instances per model id, beside one inactive
 * template per id that is the source of new copies. Get takes from the idle list first and turns
 * to the template only when no live instance is left there. Clear empties the lists but keeps the
 * templates.
 */
#include "foundation/resources/entity_poll.h"

#include <fmt/format.h>

#include "foundation/resources/bundle_manager.h"
#include "platform/scene/template.h"

namespace Quorvane {

Ref<Node> EntityPoll::Get(int modelId, std::string_view modelPath, std::string_view modelName) {
    // A ref may have outlived its node, so empty ones are popped and skipped until a live one
    // turns up.
    for (std::vector<Ref<Node>>& idle = entityPool[modelId]; !idle.empty();) {
        const Ref<Node> instance = idle.back();
        idle.pop_back();
        if (instance) {
            instance->SetActive(true);
            return instance;
        }
    }

    const std::string name = fmt::format("{}#{}", modelId, modelName);
    Ref<Node>& source = entityTemplate[modelId];
    if (!source) {
        source = BundleManager::Instance().InstantiateGameObject(modelPath, modelName);
        source->SetName(name);
        source->SetActive(false);
    }
    const Ref<Node> copy = Instantiate(*source);
    copy->SetName(name);
    copy->SetActive(true);
    return copy;
}

void EntityPoll::Store(int modelId, Ref<Node> go) {
    if (!go)
        return;
    go->SetParent({}, Keep::World);
    go->SetPosition(Vec3(0));
    go->SetActive(false);
    if (Ref<Node>& source = entityTemplate[modelId]; !source) {
        // The copy is made before the exchange, so the original becomes the template and go now
        // holds the copy, which is pooled below.
        source = std::exchange(go, Instantiate(*go));
        source->SetName(fmt::format("{}_template", modelId));
    }
    entityPool[modelId].push_back(go);
}

int EntityPoll::GetModelCount(int modelId) const {
    const auto idle = entityPool.find(modelId);
    if (idle == entityPool.end())
        return 0;
    return static_cast<int>(std::ranges::count_if(idle->second, [](const Ref<Node>& each) { return bool(each); }));
}

} // namespace Quorvane

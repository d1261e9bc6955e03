/*
 * Supplies the one instance of a component class, first by searching the current world and
 * otherwise by building it on a detached node. Both ways store it in `mInstance`, so `Instance`
 * comes back here only once that reference is empty.
 */
#include "foundation/bases/component_singleton.h"

#include "platform/core/type_name.h"
#include "platform/scene/world.h"

namespace Quorvane {

Component& SingletonCache::FindOrCreate(const ComponentType& type, std::string_view family, LogLevel foundLevel) {
    World& world = World::Current();
    for (const Ref<Component>& component : world.FindComponents<Component>()) {
        // Compares the exact class, so an instance of a derived class is passed over.
        if (component->Type().info != type.info)
            continue;
        const std::string& name = component->GetNode().Name();
        Log::Write(foundLevel, fmt::format("[{}] Using instance already created: {}", family, name));
        mInstance = component;
        return *component;
    }

    std::unique_ptr<Node> node = Node::CreateDetached(fmt::format("Quorvane.{}({})", TypeName(type.info), family));
    node->SurviveSceneLoads();
    Component& instance = node->AddComponent(type);
    // Remembered before it is started, because its creation step may ask for the instance.
    mInstance = instance;
    if (world.IsEnding())
        lifeless = std::move(node);
    else
        world.Adopt(std::move(node));
    return instance;
}

} // namespace Quorvane

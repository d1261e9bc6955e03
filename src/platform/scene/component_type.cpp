/*
 * Keeps the table through which a component class is found by its name.
 */
#include "platform/scene/component_type.h"

#include <map>

namespace Quorvane {
namespace {

std::map<std::string_view, const ComponentType*>& Registry() {
    // Made on first use, because registrations run during static initialization, in no fixed order
    // across source files.
    static std::map<std::string_view, const ComponentType*> registry;
    return registry;
}

} // namespace

bool ComponentType::Register(std::string_view name, const ComponentType& type) {
    // The first class under a name stays; a second gets false. The key does not copy the name,
    // which must outlive the table.
    return Registry().emplace(name, &type).second;
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

} // namespace Quorvane

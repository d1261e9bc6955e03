#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

namespace Quorvane {

class Component;

/// A class of component, for making one without naming the class in code.
struct ComponentType {
    const std::type_info& info;
    std::unique_ptr<Component> (*create)();
    bool needsLayoutRect;

    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type{typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                        T::kNeedsLayoutRect};
        return type;
    }

    /// See `REGISTER_COMPONENT`.
    static bool Register(std::string_view name, const ComponentType& type);

    /// Null when no class was registered under that name.
    static const ComponentType* Named(std::string_view name);
};

} // namespace Quorvane

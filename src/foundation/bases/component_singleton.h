#pragma once

#include <memory>

#include "platform/core/log.h"
#include "platform/core/services.h"
#include "platform/scene/component.h"

namespace Quorvane {

/// Where a component singleton is remembered.
struct SingletonCache {
    /// The component of that class on an active node, or a new one on a node of its own that survives scene loads.
    /// Finding one that something else has made is logged at `foundLevel`.
    Component& FindOrCreate(const ComponentType& type, std::string_view family, LogLevel foundLevel);

    Ref<Component> mInstance;

    /// Carries an instance that is first asked for while the world ends: it answers, but never runs.
    std::unique_ptr<Node> lifeless;
};

/// What managers and proxies share: a component of which the game has one, found or made on first use.
template <class T>
class ComponentSingleton : public Component {
public:
    static T& Instance() {
        SingletonCache& cache = Service<Cache>();
        if (Component* instance = cache.mInstance.Get())
            return static_cast<T&>(*instance);
        return static_cast<T&>(cache.FindOrCreate(ComponentType::Of<T>(), T::kFamily, T::kFoundLevel));
    }

    static void DeleteInstance() {
        if (const Ref<Component> instance = std::exchange(Service<Cache>().mInstance, nullptr))
            instance->DestroyComponentNow();
    }

    /// The start-up work, which the singleton's owner asks for once.
    virtual void Startup() {}

    /// Lets the next `Instance` look again.
    virtual void OnDestory() {
        if (Service<Cache>().mInstance.Get() == this)
            Service<Cache>().mInstance = nullptr;
    }

private:
    struct Cache : SingletonCache {};
};

/// The base of the managers and the scene controllers. One that a scene brings lasts as long as that scene.
template <class T>
class SingletonForMono : public ComponentSingleton<T> {
public:
    static constexpr std::string_view kFamily = "SingletonForMono";
    static constexpr LogLevel kFoundLevel = LogLevel::Warning;
};

/// The base of what a window or a feature remembers beyond the life of the window.
template <class T>
class ProxyBase : public ComponentSingleton<T> {
public:
    static constexpr std::string_view kFamily = "ProxyBase";
    static constexpr LogLevel kFoundLevel = LogLevel::Error;

protected:
    virtual void Ready() {}
    virtual void OnClear() {}

private:
    void OnCreate() final { Ready(); }
    void OnDestroy() final { OnClear(); }
};

} // namespace Quorvane

#pragma once

#include <memory>

#include "platform/core/ref.h"
#include "platform/core/services.h"

namespace Quorvane {

/// The base of a plain class of which the game has one, made on first use.
template <class T>
class Singleton : public Object {
public:
    static T& Instance() {
        std::unique_ptr<T>& instance = Service<Slot>().mInstance;
        if (!instance)
            instance = std::make_unique<T>();
        return *instance;
    }

    static void DeleteInstance() { Service<Slot>().mInstance.reset(); }

private:
    struct Slot {
        std::unique_ptr<T> mInstance;
    };
};

} // namespace Quorvane

#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Quorvane {

/// Everything of which a running game has exactly one. It all goes with the `World`, so the game can start afresh.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static bool Exist() { return current_ != nullptr; }

    static Services& Current() {
        if (!current_)
            ThrowNoWorld();
        return *current_;
    }

    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
    }

    template <class T>
    T& Get() {
        if (T* service = Find<T>())
            return *service;
        if constexpr (std::is_default_constructible_v<T>)
            return Provide<T>(std::make_shared<T>());
        else
            ThrowNotProvided(typeid(T));
    }

    /// Makes `service` the answer for `T`, which may be an interface.
    template <class T>
    T& Provide(std::type_identity_t<std::shared_ptr<T>> service) {
        T& provided = *service;
        Store(SlotOf<T>(), std::move(service));
        return provided;
    }

private:
    struct Owned {
        size_t slot;
        std::shared_ptr<void> service;
    };

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }

    static size_t NextSlot();
    [[noreturn]] static void ThrowNoWorld();
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);
    void Store(size_t slot, std::shared_ptr<void> service);

    static inline thread_local Services* current_ = nullptr;
    std::vector<void*> slots_;
    std::vector<Owned> owned_;
};

/// The running game's one `T`, made on first use.
template <class T>
T& Service() {
    return Services::Current().Get<T>();
}

/// The running game's `T` if it exists already. Safe in destructors.
template <class T>
T* FindService() {
    return Services::Exist() ? Services::Current().Find<T>() : nullptr;
}

/// `ProvideService<Clipboard>(std::make_shared<DesktopClipboard>())`.
template <class T>
T& ProvideService(std::type_identity_t<std::shared_ptr<T>> service) {
    return Services::Current().Provide<T>(std::move(service));
}

} // namespace Quorvane

#pragma once

#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "foundation/bases/singleton.h"
#include "foundation/notify/arg.h"
#include "foundation/notify/notify_ids.h"

namespace Quorvane {

/// What a listener receives. A listener that finds another kind of argument than its id carries ignores the delivery.
struct NotifyArgs {
    CLIENT_NOTIFI_ID NotifyID{};
    Arg Args;

    /// The argument when it is a list, and otherwise null.
    const ArgList* Params() const { return Args.List(); }
};

/// The bus that carries every event between the game's areas, at once and in the order of registration.
class ExNotify final : public Singleton<ExNotify> {
public:
    /// A method of the observer. Unlike other callables, two of them can be compared.
    using NotificationEventHandler = void (Object::*)(const NotifyArgs&);

    /// Registering the same method of the same observer again changes nothing.
    template <class T, class Base>
    void RegisterNotify(CLIENT_NOTIFI_ID notifyID, void (Base::*callback)(const NotifyArgs&), T* observer) {
        static_assert(std::is_base_of_v<Base, T>);
        Register(notifyID, {observer, static_cast<NotificationEventHandler>(callback)});
    }

    template <class T, class Base>
    void RegisterNotify(std::initializer_list<CLIENT_NOTIFI_ID> ids, void (Base::*callback)(const NotifyArgs&),
                        T* observer) {
        for (const CLIENT_NOTIFI_ID id : ids)
            RegisterNotify(id, callback, observer);
    }

    /// Without an observer, removes every listener of the id.
    void UnRegisterNotify(CLIENT_NOTIFI_ID notifyID, const Object* observer);

    /// Removes the observer from every id. One that is destroyed hears nothing more in any case.
    void UnRegisterNotify(const Object* observer);

    /// An error in a listener ends the delivery and reaches the sender.
    void SendNotification(CLIENT_NOTIFI_ID notifyID, Arg arg);
    void SendNotification(CLIENT_NOTIFI_ID notifyID);

private:
    struct NotifyContext {
        Ref<Object> Observer;
        NotificationEventHandler Callback;

        bool operator==(const NotifyContext&) const = default;
    };

    void Register(CLIENT_NOTIFI_ID notifyID, NotifyContext context);

    std::unordered_map<CLIENT_NOTIFI_ID, std::vector<NotifyContext>> mClientNotifyDict;
};

inline void SendNotification(CLIENT_NOTIFI_ID notifyID) {
    ExNotify::Instance().SendNotification(notifyID);
}

inline void SendNotification(CLIENT_NOTIFI_ID notifyID, Arg arg) {
    ExNotify::Instance().SendNotification(notifyID, std::move(arg));
}

} // namespace Quorvane

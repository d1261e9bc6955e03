#include "foundation/notify/ex_notify.h"

namespace Quorvane {

void ExNotify::Register(CLIENT_NOTIFI_ID notifyID, NotifyContext context) {
    std::vector<NotifyContext>& listeners = mClientNotifyDict[notifyID];
    if (std::ranges::find(listeners, context) != listeners.end())
        return;
    // Only from the end, so that no listener changes its position in a delivery that is under way.
    while (!listeners.empty() && !listeners.back().Observer)
        listeners.pop_back();
    listeners.push_back(context);
}

void ExNotify::UnRegisterNotify(CLIENT_NOTIFI_ID notifyID, const Object* observer) {
    const auto found = mClientNotifyDict.find(notifyID);
    if (found == mClientNotifyDict.end())
        return;
    std::erase_if(found->second,
                  [observer](const NotifyContext& context) { return !observer || context.Observer.Get() == observer; });
}

void ExNotify::UnRegisterNotify(const Object* observer) {
    for (const auto& [id, listeners] : mClientNotifyDict)
        UnRegisterNotify(id, observer);
}

void ExNotify::SendNotification(CLIENT_NOTIFI_ID notifyID, Arg arg) {
    const auto found = mClientNotifyDict.find(notifyID);
    if (found == mClientNotifyDict.end())
        return;
    const std::vector<NotifyContext>& listeners = found->second;
    const NotifyArgs args{notifyID, std::move(arg)};

    // Walk the live list by position: a listener added during delivery hears this same notification,
    // and the one after a listener that removes itself misses it.
    for (size_t i = 0; i < listeners.size(); ++i) {
        const NotifyContext context = listeners[i];
        if (Object* observer = context.Observer.Get())
            (observer->*context.Callback)(args);
    }
}

void ExNotify::SendNotification(CLIENT_NOTIFI_ID notifyID) {
    SendNotification(notifyID, NotifyArgs{});
}

} // namespace Quorvane

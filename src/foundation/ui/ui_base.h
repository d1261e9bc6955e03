#pragma once

#include <vector>

#include "foundation/notify/ex_notify.h"
#include "platform/scene/component.h"

namespace Quorvane {

class Button;
class Image;
class RawImage;
class Slider;
class Text;
class Toggle;

/// The layer of the canvas that a window lies on.
enum class RootFlag { BACK = 1, MIDDLE, FRONT };
ENUM_NAMES(RootFlag, BACK, MIDDLE, FRONT);

/// The component on the root of every window. `UI_X` finds the widgets; `UI_XLogic` on top of it does the rest.
class UIBase : public Component {
public:
    static constexpr bool kNeedsLayoutRect = true;

    /// The window manager opens and closes a window with these two.
    void WakeUp();
    void Sleep();

    /// The open window is opened again, or hidden. It stays visible either way.
    virtual void Show() { RegisterNotify(); }
    virtual void Hide() { UnRegisterNotify(); }

    void RegisterNotify();
    void UnRegisterNotify();

    RootFlag CustomFlag = RootFlag::BACK;

    COMPONENT_FIELDS(Component, CustomFlag)

protected:
    // In the order in which waking runs them. The window hears its ids from just before `Ready`.
    virtual void OnMemberVars() {}
    virtual void SetInterestNotify() {}
    virtual void Init() {}
    virtual void Ready() {}

    virtual void HandleNotification(const NotifyArgs& /*args*/) {}

    /// On closing, when it no longer hears its ids. `OnMemberVars` follows.
    virtual void OnClear() {}

    /// Points a member at the widget at `path` under the window. One that is missing is logged.
    template <class T>
    void FindWidget(Ref<T>& widget, std::string_view path) const {
        const Ref<Node> node = FindWidgetNode(path);
        if constexpr (std::is_same_v<T, Node>) {
            widget = node;
        } else {
            widget = node ? node->GetComponent<T>() : nullptr;
            if (node && !widget)
                WarnOfWrongWidget(*node, typeid(T));
        }
    }

    /// Closes this window through the window manager.
    void CloseSelf();

    std::vector<CLIENT_NOTIFI_ID> mNotificationList;

private:
    Ref<Node> FindWidgetNode(std::string_view path) const;
    static void WarnOfWrongWidget(const Node& node, const std::type_info& wanted);
};

} // namespace Quorvane

/*
 * Runs a window's life between opening and closing. Waking lets the subclass fill its list of ids
 * before they are registered; sleeping unregisters them before the subclass clears up, so no
 * notification reaches a half-cleared window.
 */
#include "foundation/ui/ui_base.h"

#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/type_name.h"

namespace Quorvane {

void UIBase::WakeUp() {
    OnMemberVars();
    SetInterestNotify();
    Init();
    RegisterNotify();
    Ready();
}

void UIBase::Sleep() {
    UnRegisterNotify();
    OnClear();
    OnMemberVars();
}

void UIBase::RegisterNotify() {
    for (const CLIENT_NOTIFI_ID id : mNotificationList)
        ExNotify::Instance().RegisterNotify(id, &UIBase::HandleNotification, this);
}

void UIBase::UnRegisterNotify() {
    for (const CLIENT_NOTIFI_ID id : mNotificationList)
        ExNotify::Instance().UnRegisterNotify(id, this);
}

void UIBase::CloseSelf() {
    // This relies on the node bearing the name under which the manager opened it, so a window must
    // not rename its node.
    UIManager::Instance().CloseWndBy(GetNode().Name());
}

Ref<Node> UIBase::FindWidgetNode(std::string_view path) const {
    return UIHelper::GetObject(GetNode(), path);
}

void UIBase::WarnOfWrongWidget(const Node& node, const std::type_info& wanted) {
    Log::Warning("\"{}\" has no {}", node.Path(), TypeName(wanted));
}

} // namespace Quorvane

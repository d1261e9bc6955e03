/*
 * Wires up widgets and opens the common pop-ups for all windows. Lookups and switching report a
 * missing object in the log and by their result, while the click and toggle helpers need a widget
 * that exists. The pop-ups all work alike: open the window, then send it its content as a
 * notification.
 */
#include "foundation/ui/ui_helper.h"

#include "foundation/resources/bundle_manager.h"
#include "foundation/resources/delay_destroy.h"
#include "foundation/sound/sound_fac.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "platform/host/desktop.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace Quorvane::UIHelper {
namespace {

// A button with a SoundFac plays its own sound; without one, or without a button, the common click
// is posted.
void PlayClickSound(Ref<Button> button) {
    if (const Ref<SoundFac> own = button ? button->GetComponent<SoundFac>() : nullptr)
        own->SetSound();
    else
        PostSound("Play_UI_DianJi");
}

void PutOnLayer(Node& node, Layer layer) {
    node.SetLayer(layer);
    for (const auto& child : node.ChildList()) {
        // An inactive child is passed over with its whole subtree, so what is activated later
        // keeps its old layer.
        if (child->IsActiveInScene())
            PutOnLayer(*child, layer);
    }
}

} // namespace

Ref<Node> GetObject(Ref<Node> obj, std::string_view path) {
    if (!obj) {
        Log::Error("//// 父节点为空: {}", path);
        return {};
    }
    const Ref<Node> found = obj->Find(path);
    if (!found)
        Log::Warning("//// 不存在请检查，界面名称:{}", path);
    return found;
}

void AddButtonClick(Ref<Button> button, Action func) {
    // Without this, a window that wires its buttons at each waking would run the handler once more
    // per opening.
    button->clicked.Clear();
    button->clicked.Add([button, func = std::move(func)] {
        CallIfSet(func);
        PlayClickSound(button);
    });
}

void AddToggleClick(Ref<Toggle> toggle, std::function<void(Ref<Toggle>, bool)> func) {
    toggle->changed.Clear();
    toggle->changed.Add([toggle, func = std::move(func)](bool isOn) { CallIfSet(func, toggle, isOn); });
}

bool TrySetActive(bool status, Ref<Object> object) {
    if (const Ref<Node> node = object.As<Node>())
        node->SetActive(status);
    else if (const Ref<Component> component = object.As<Component>())
        component->SetActive(status);
    else
        Log::Warning("//// 对象为空");
    // The result tells whether the object was there, which is what stops the chain in SetActive.
    return static_cast<bool>(object);
}

void ShowTips(std::string_view tips) {
    // The window must be open first: it hears its ids only once woken, so a notification sent
    // earlier would miss it.
    UIManager::Instance().OpenWndBy(Wnd::Tip);
    SendNotification(TIP_OPEN, tips);
}

void ShowMessage(std::string_view message) {
    UIManager::Instance().OpenWndBy(Wnd::Message);
    SendNotification(MESSAGE_TIP, message);
}

void ShowConfirm(std::string_view tips, Action callback) {
    UIManager::Instance().OpenWndBy(Wnd::Confirm);
    SendNotification(POP_CONFIRM, ArgMap{{"tips", tips}, {"callback", callback}});
}

void CopyString(const std::string& text) {
    ShowTips("cs_showtips_5");
    Service<Desktop>().SetClipboard(text);
}

void SetLayer(Ref<Node> go, std::string_view layerName) {
    PutOnLayer(*go, layerName);
}

void PlayVFX(Ref<Node> vfxGo, float delay, Action callback) {
    const Ref<Node> root =
        BundleManager::Instance().InstantiateGameObject("Single/UIPrefab/Common/VFXRoot.ab", "VFXRoot");
    // RootC is the layer of FRONT windows.
    Util::SetParent(root, UIManager::Instance().RootC);
    Util::SetParent(vfxGo, root);
    root->AddComponent<DelayDestroy>()->Init(delay, std::move(callback));
}

} // namespace Quorvane::UIHelper

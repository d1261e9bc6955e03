#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/component.h"

namespace Quorvane {

class Button;
class Toggle;

/// What the windows of every area do with their widgets.
namespace UIHelper {

/// The descendant at `path`; an empty path is `obj` itself. One that is missing is logged.
Ref<Node> GetObject(Ref<Node> obj, std::string_view path);

/// The widget of a kind at `path`, or nothing: `Get<Text>(cell, "Buy/Price")`.
template <class T>
Ref<T> Get(Ref<Node> obj, std::string_view path) {
    const Ref<Node> node = GetObject(obj, path);
    return node ? node->GetComponent<T>() : nullptr;
}

/// Replaces the button's handler. The click sound follows the handler.
void AddButtonClick(Ref<Button> button, Action func);

template <class T, class Base>
void AddButtonClick(Ref<Button> button, T* owner, void (Base::*method)()) {
    AddButtonClick(button, Bind(owner, method));
}

/// Replaces the toggle's handler. Silent.
void AddToggleClick(Ref<Toggle> toggle, std::function<void(Ref<Toggle>, bool)> func);

/// False, and logged, when the node or component is missing.
bool TrySetActive(bool status, Ref<Object> object);

/// Switches nodes, or the nodes of components, in order. It stops at the first that is missing.
template <class... Objects>
void SetActive(bool status, const Objects&... objects) {
    static_cast<void>((TrySetActive(status, objects) && ...));
}

/// A line that fades by itself. `tips` is a locale key or a text.
void ShowTips(std::string_view tips);

/// A message that stays until the player acknowledges it.
void ShowMessage(std::string_view message);

/// A question; `callback` runs if the player confirms.
void ShowConfirm(std::string_view tips, Action callback);

/// Puts a text on the clipboard, and says so.
void CopyString(const std::string& text);

/// Puts a node and its active descendants on a layer.
void SetLayer(Ref<Node> go, std::string_view layerName);

/// Shows an effect in front of all windows. After `delay` seconds `callback` runs and the effect is destroyed.
void PlayVFX(Ref<Node> vfxGo, float delay, Action callback = {});

} // namespace UIHelper
} // namespace Quorvane

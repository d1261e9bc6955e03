#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// A web page over a part of the interface. The desktop has no browser to embed: this keeps the view's history, draws
/// nothing, and hands addresses to the system's browser. A window that shows a page of the game's own shows its words.
class WebView final : public Component {
public:
    /// On a new node of its own.
    static Ref<WebView> Create();

    /// A page that the game holds itself, standing at `baseAddress`.
    void LoadHtml(std::string_view html, std::string baseAddress);
    void LoadAddress(std::string address);

    bool CanGoBack() const { return history_.size() > 1; }
    void GoBack();

    /// As the back gesture does: destroys the view unless `shouldClose` refuses.
    void RequestClose();

    std::function<bool()> shouldClose;

private:
    std::vector<std::string> history_;
};

} // namespace Quorvane

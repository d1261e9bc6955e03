#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// A web page over a part of the interface. The desktop has no browser to embed: this keeps the view's state and
/// history, draws nothing, and hands addresses to the system's browser.
class WebView final : public Component {
public:
    struct Look {
        /// The rectangle that the page covers; without one it fills the screen.
        Ref<Node> frame;
        bool toolbar = false;
        bool verticalScrollBar = true;
        float appearSeconds = 0;
    };

    /// On a new node of its own.
    static Ref<WebView> Create();

    void LoadHtml(std::string html, std::string baseAddress);
    void LoadAddress(std::string address);
    void Show(const Look& look) { look_ = look; }

    bool CanGoBack() const { return history_.size() > 1; }
    void GoBack();

    /// As the back gesture does: destroys the view unless `shouldClose` refuses.
    void RequestClose();

    const std::string& Html() const { return html_; }
    std::string Address() const { return history_.empty() ? "" : history_.back(); }
    const std::optional<Look>& ShownAs() const { return look_; }

    std::function<bool()> shouldClose;
    /// The path of a message that the page sent.
    Event<const std::string&> messageReceived;

private:
    std::string html_;
    std::vector<std::string> history_;
    std::optional<Look> look_;
};

} // namespace Quorvane

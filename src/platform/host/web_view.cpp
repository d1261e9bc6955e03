/*
 * Keeps a list of addresses with the current page last: a page of the game's own starts it afresh,
 * and an opened address is added to it.
 */
#include "platform/host/web_view.h"

#include "platform/host/host.h"

namespace Quorvane {

Ref<WebView> WebView::Create() {
    return Node::Create("WebView")->AddComponent<WebView>();
}

void WebView::LoadHtml(std::string_view /*html*/, std::string baseAddress) {
    history_ = {std::move(baseAddress)};
}

void WebView::LoadAddress(std::string address) {
    Service<Host>().OpenLink(address);
    history_.push_back(std::move(address));
}

void WebView::GoBack() {
    if (CanGoBack())
        history_.pop_back();
}

void WebView::RequestClose() {
    // The callback runs from a copy, so it may replace shouldClose meanwhile.
    if (const auto ask = shouldClose; !ask || ask())
        GetNode().Destroy();
}

} // namespace Quorvane

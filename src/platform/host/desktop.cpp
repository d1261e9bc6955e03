/*
 * Passes clipboard and link requests on to SDL; where SDL refuses to write or to open, the caller
 * learns nothing and only a warning is logged.
 */
#include "platform/host/desktop.h"

#include "platform/core/log.h"

#include <SDL.h>

namespace Quorvane {
namespace {

class SystemDesktop final : public Desktop {
    void SetClipboard(const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) != 0)
            Log::Warning("Cannot write to the clipboard: {}", SDL_GetError());
    }

    std::string Clipboard() override {
        // SDL allocates this text, so SDL_free must release it, which happens after the returned
        // string has taken its copy. A null result becomes an empty string.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    // SDL hands the link to the opener as one argument; no shell sees it.
    void OpenCheckedLink(const std::string& link) override {
        if (SDL_OpenURL(link.c_str()) != 0)
            Log::Warning("Cannot open a link: {}", SDL_GetError());
    }

    void OpenAppSettings() override { Log::Info("This desktop has no settings page for the game"); }
    void Vibrate(int64_t, int) override {}
};

} // namespace

std::unique_ptr<Desktop> MakeSystemDesktop() {
    return std::make_unique<SystemDesktop>();
}

} // namespace Quorvane

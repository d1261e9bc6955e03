#include "platform/host/start_refusal.h"

#include <SDL.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core/text.h"

namespace Quorvane {
namespace {

constexpr int kRefused = 1;

/// SDL's drivers that show nothing, whatever display there is.
constexpr std::string_view kUnseenDrivers[] = {"offscreen", "dummy"};

bool IsSet(const char* value) {
    return value && *value;
}

/// The sentences begin small, to follow the program's name on the standard error; a box shows them on their own.
std::string AsOwnSentence(std::string_view sentence) {
    std::string text(sentence);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace

const char* ReadEnvironment(const char* name) {
    return std::getenv(name);
}

bool HasVisibleDisplay(const EnvironmentReader& environment) {
    if (!IsSet(environment("DISPLAY")) && !IsSet(environment("WAYLAND_DISPLAY")))
        return false;
    const char* driver = environment("SDL_VIDEODRIVER");
    return !driver || std::ranges::none_of(kUnseenDrivers, [driver](std::string_view unseen) {
        return EqualsIgnoringCase(Trim(driver), unseen);
    });
}

MessageBox DesktopMessageBox(std::string title, const EnvironmentReader& environment) {
    if (!HasVisibleDisplay(environment))
        return {};
    return [title = std::move(title)](const std::string& sentence) {
        // Without a parent window the box needs no part of SDL started; a box that cannot be shown is no worse than
        // none, since the standard error has the sentence.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), AsOwnSentence(sentence).c_str(), nullptr);
    };
}

int RefuseToStart(std::string_view program, std::string_view sentence, const MessageBox& box) {
    fmt::print(stderr, "{}: {}\n", program, sentence);
    std::fflush(stderr);
    if (box)
        box(std::string(sentence));
    return kRefused;
}

} // namespace Quorvane

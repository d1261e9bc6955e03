#include "platform/host/start_refusal.h"

#include <SDL.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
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

/// What the box shows of a failure that says nothing in the game's language.
std::string ForeignBoxText(std::string_view sentence) {
    return fmt::format("游戏没有启动，原因如下：\n{}", sentence);
}

} // namespace

StartRefused UnreadableFileRefusal(const std::system_error& error, std::string_view role,
                                   const std::filesystem::path& file) {
    const std::string path = file.string();
    const int cause = error.code().default_error_condition().value();
    if (cause == EISDIR)
        return {error.what(),
                fmt::format("{}的位置上是一个文件夹，游戏读不了：\n{}\n\n请把这个文件夹移走或改名，再打开游戏。", role,
                            path)};
    if (cause == EACCES || cause == EPERM)
        return {
            error.what(),
            fmt::format("游戏没有读取{}的权限：\n{}\n\n请让这个文件可以读取，或把它移走，再打开游戏。", role, path)};
    return {error.what(), fmt::format("游戏读不了{}：\n{}\n（{}）\n\n请检查这个文件，或把它移走，再打开游戏。", role,
                                      path, error.code().message())};
}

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
    return [title = std::move(title)](const std::string& text) {
        // Without a parent window the box needs no part of SDL started; a box that cannot be shown is no worse than
        // none, since the standard error has the sentence.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    };
}

int RefuseToStart(std::string_view program, const std::exception& reason, const MessageBox& box) {
    fmt::print(stderr, "{}: {}\n", program, reason.what());
    std::fflush(stderr);
    if (box) {
        const auto* refused = dynamic_cast<const StartRefused*>(&reason);
        box(refused ? refused->BoxText() : ForeignBoxText(reason.what()));
    }
    return kRefused;
}

} // namespace Quorvane

/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into calls on the world's
 * Input and into the minimised and focused events. HandleEvents drives this: it first brings text
 * input in line with the area being edited, then offers each queued event to the window, pointer
 * and keyboard handlers, which pass over types that are not theirs. Pointer positions are in
 * window units, not pixels, until ToScreen maps them. Opening can fail halfway, so Close copes
 * with a missing window or context.
 */
#include "platform/host/desktop_window.h"

#include <SDL.h>

#include <map>

#include "platform/core/services.h"
#include "platform/host/desktop.h"
#include "platform/host/quiet_stderr.h"
#include "platform/host/start_refusal.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"

namespace Quorvane {
namespace {

constexpr int kMousePointer = -1;
constexpr int kSmallestHeight = 480;
constexpr int kLargestFirstHeight = 1440;

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;

/// A signal does not wake a sleeping SDL, so it has to look now and then.
constexpr int kLongestSleepMilliseconds = 250;

constexpr const char* kNoDisplay = "there is no display to open a window on";
constexpr const char* kNoDisplayForBox = "游戏找不到可以打开窗口的屏幕，没能启动。\n\n请在图形桌面里打开游戏。";

// Reads SDL's last error, so it has to be called straight after the SDL call that failed, before
// another one replaces the message.
[[noreturn]] void Fail(std::string_view advice, std::string boxText) {
    throw StartRefused(fmt::format("{} ({})", advice, SDL_GetError()), std::move(boxText));
}

int FirstHeight() {
    // The preset height remains if SDL cannot tell the bounds.
    SDL_Rect usable{0, 0, 0, kLargestFirstHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Dividing and multiplying by 2 makes the height even, so that the width, half of it, is
    // exact: 1030 usable gives 947, then 946, and a width of 473.
    return std::clamp(static_cast<int>(usable.h * kShareOfDisplay) / 2 * 2, kSmallestHeight, kLargestFirstHeight);
}

/// With no display SDL may fall back on drivers that show nothing, and the player would wait in vain.
bool IsUnseenUnasked() {
    // Needs the video subsystem to be running: before that SDL returns null, from which no
    // string_view can be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, so even one that shows nothing is accepted
    // then.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

} // namespace

DesktopWindow::DesktopWindow(const std::string& title) {
    try {
        // No destructor runs for an object whose constructor throws, so whatever Open had already
        // made is released here before the error travels on.
        Open(title);
    } catch (const std::exception&) {
        Close();
        throw;
    }
}

DesktopWindow::~DesktopWindow() {
    Close();
}

void DesktopWindow::Open(const std::string& title) {
    // Otherwise SDL would also report a finger as a mouse, and one tap would reach Input twice,
    // the second time as kMousePointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus is delivered as a press too, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (const QuietStderr quiet; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail(kNoDisplay, kNoDisplayForBox);
    if (IsUnseenUnasked())
        throw StartRefused(kNoDisplay, kNoDisplayForBox);

    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const int height = FirstHeight();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height / 2, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A missing window leaves the context null as well, so the one check below catches both
    // failures.
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_)
        Fail("OpenGL ES 3 is needed; the packages libgles2 and libgl1-mesa-dri provide it",
             "这台电脑缺少游戏作画所需的 OpenGL ES 3，游戏没能启动。\n\n"
             "请安装软件包 libgles2 和 libgl1-mesa-dri，或更新显卡驱动，再打开游戏。");

    SDL_SetWindowMinimumSize(window_, kSmallestHeight / 2, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    SDL_DisableScreenSaver();
    // SDL may switch text input on by itself when video starts. FollowEditedText acts only on a
    // change, and editedArea_ starts empty, so it would not switch it off.
    SDL_StopTextInput();
}

// The context goes before the window it belongs to. SDL_Quit ends every SDL subsystem, not just
// video, so nothing may use SDL after this.
void DesktopWindow::Close() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool DesktopWindow::HandleEvents() {
    FollowEditedText();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events queued behind this one are left unhandled.
        if (event.type == SDL_QUIT)
            return false;
        HandleWindowEvent(event);
        HandlePointerEvent(event);
        HandleKeyboardEvent(event);
    }
    return true;
}

void DesktopWindow::WaitForEvent() {
    // With no event to fill, SDL leaves what it finds in the queue, where HandleEvents picks it
    // up.
    SDL_WaitEventTimeout(nullptr, kLongestSleepMilliseconds);
}

void DesktopWindow::HandleWindowEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT)
        return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        minimised.Raise(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        minimised.Raise(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused.Raise(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    }
}

void DesktopWindow::HandlePointerEvent(const SDL_Event& event) {
    Input& input = Service<Input>();
    // Keeping the low 31 bits makes the id non-negative, so no finger can pass for kMousePointer,
    // which is -1. An id of 0x80000005 becomes 5.
    const auto touchId = [&] { return static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF); };
    // SDL gives a finger's place as a fraction of the window: (0.5, 0.25) in a window of 480 by
    // 960 is the point (240, 240).
    const auto touchPoint = [&] { return ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(Size())); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.PointerDown(kMousePointer, ToScreen(Vec2(event.button.x, event.button.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.PointerUp(kMousePointer, ToScreen(Vec2(event.button.x, event.button.y)));
        break;
    case SDL_MOUSEMOTION:
        // Sent whether or not a button is held.
        input.PointerMove(kMousePointer, ToScreen(Vec2(event.motion.x, event.motion.y)));
        break;
    case SDL_MOUSEWHEEL: {
        glm::ivec2 mouse;
        SDL_GetMouseState(&mouse.x, &mouse.y);
        // The precise value keeps the fractions of a notch that touchpads and fine wheels report.
        input.Wheel(ToScreen(mouse), event.wheel.preciseY);
        break;
    }
    case SDL_FINGERDOWN:
        input.PointerDown(touchId(), touchPoint());
        break;
    case SDL_FINGERMOTION:
        input.PointerMove(touchId(), touchPoint());
        break;
    case SDL_FINGERUP:
        input.PointerUp(touchId(), touchPoint());
        break;
    }
}

void DesktopWindow::HandleKeyboardEvent(const SDL_Event& event) {
    static const std::map<SDL_Keycode, Key> kKeys = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    };
    Input& input = Service<Input>();
    if (event.type == SDL_TEXTINPUT) {
        input.TypeText(event.text.text);
    } else if (event.type == SDL_TEXTEDITING) {
        // This text is still being composed in the input method; the finished text arrives as
        // SDL_TEXTINPUT.
        input.Compose(event.edit.text);
    } else if (event.type == SDL_KEYDOWN) {
        // A held key repeats as further key-down events, so holding Backspace keeps pressing it.
        const SDL_Keysym& key = event.key.keysym;
        if (key.sym == SDLK_v && (key.mod & KMOD_CTRL))
            input.TypeText(Service<Desktop>().Clipboard());
        else if (kKeys.contains(key.sym))
            input.PressKey(kKeys.at(key.sym));
    }
}

void DesktopWindow::FollowEditedText() {
    const std::optional<Rect> area = Service<Input>().editedArea;
    // Stores the new area and compares the old one with it in a single step, so SDL is told only
    // of changes.
    if (std::exchange(editedArea_, area) == area)
        return;
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    // The input method puts its candidates beside this rectangle.
    const PixelRect viewport = Screen::Viewport(Size().x, Size().y);
    const float scale = static_cast<float>(viewport.height) / Screen::kHeight;
    // The game's y grows upwards and SDL's downwards, so the area's max.y becomes the rectangle's
    // top. At a scale of 0.5, an area starting 100 below the screen's top starts 50 below the
    // viewport's.
    const glm::ivec2 corner = Vec2(area->min.x, Screen::kHeight - area->max.y) * scale;
    const glm::ivec2 size = area->Size() * scale;
    SDL_Rect rect{viewport.x + corner.x, viewport.y + corner.y, size.x, size.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
}

glm::ivec2 DesktopWindow::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 DesktopWindow::Pixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

Vec2 DesktopWindow::ToScreen(Vec2 windowPoint) const {
    return Screen::FromWindow(windowPoint, Size().x, Size().y);
}

void DesktopWindow::Present() {
    // With the swap interval of 1 set in Open, this can wait for the display's next refresh.
    SDL_GL_SwapWindow(window_);
}

} // namespace Quorvane

#pragma once

#include <optional>
#include <string>

#include "platform/core/event.h"
#include "platform/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace Quorvane {

/// The portrait window on the desktop, with its GL context. It feeds the running world's `Input`.
class DesktopWindow {
public:
    /// Throws, with advice for the player, when there is no display or no OpenGL ES 3.
    explicit DesktopWindow(const std::string& title);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// False once the player has closed the window, or the process has been told to end.
    bool HandleEvents();

    /// Sleeps until there may be something to handle.
    void WaitForEvent();

    /// The size of the picture, which on a dense screen is larger than that of the window.
    glm::ivec2 Pixels() const;
    void Present();

    Event<bool> minimised;
    Event<bool> focused;

private:
    void Open(const std::string& title);
    void Close();
    void HandleWindowEvent(const SDL_Event& event);
    void HandlePointerEvent(const SDL_Event& event);
    void HandleKeyboardEvent(const SDL_Event& event);
    void FollowEditedText();
    glm::ivec2 Size() const;
    Vec2 ToScreen(Vec2 windowPoint) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::optional<Rect> editedArea_;
};

} // namespace Quorvane

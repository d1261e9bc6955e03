#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/window_names.h"

namespace Quorvane {

class Camera;
class Canvas;
class Template;

/// Owns the canvas, and opens and closes every window by its name.
class UIManager final : public SingletonForMono<UIManager> {
public:
    using Windows = std::map<std::string, Ref<Node>, std::less<>>;

    /// Builds the canvas, which lasts for the whole run.
    void Startup() override;

    /// The window has woken and hears its ids when this returns, so the notification that fills it can follow at once.
    /// One that is open already comes to the front of its layer. Nothing when its template cannot be loaded. It shows
    /// once all its pictures can be drawn, which the first time may be a few frames later.
    Ref<Node> OpenWndBy(std::string_view mediatorName) { return OpenWndByRootFlag(mediatorName); }
    Ref<Node> OpenWndByRootFlag(std::string_view mediatorName);
    void CloseWndBy(std::string_view mediatorName);

    /// Lets the window hide itself. It still counts as open.
    void HideWnd(std::string_view mediatorName);
    bool CheckWndOpened(std::string_view mediatorName) const { return mExistMediators.contains(mediatorName); }

    /// Whether the window is open and not yet shown, for its pictures are still loading.
    bool WaitsForPictures(std::string_view mediatorName) const;

    /// The open window of that name, or nothing.
    Ref<Node> FindWnd(std::string_view mediatorName) const;
    const Windows& OpenWindows() const { return mExistMediators; }

    /// Loads a window ahead of its first opening.
    void CreatePreloadingWnd(const std::string& mediatorName, Action callback);

    /// Keeps the window loaded when it closes.
    void AddToDontDestory(std::string_view mediatorName) { mDontDestory.emplace(mediatorName); }

    /// Holds the window's template for the rest of the run, for a window that is built anew at each of many openings.
    /// Once nothing holds it, the memory clean-up lets it go, and the next opening reads it all again.
    void KeepTemplate(std::string_view mediatorName);

    /// Whether the middle of the screen lies under some widget.
    bool CheckScreenCover() const;
    /// The open windows in the order in which a tap reaches them.
    std::vector<Ref<Node>> WindowsFrontFirst() const;
    /// Whether a widget of the window takes a tap at the screen point.
    bool TakesTapAt(Node& window, Vec2 screenPoint) const;

    /// While locked, no tap reaches anything.
    void LockScreen(bool enable);
    void SetBGCamera(bool enabled);
    void SetLog(std::string log);
    Ref<Camera> UICamera() const { return mUICamera; }

    Ref<Node> RootA;
    Ref<Node> RootB;
    Ref<Node> RootC;
    Ref<Text> LogText;

    /// While set, windows open unseen.
    bool HideUI = false;

private:
    Ref<Node> OpenWnd(std::string_view name, bool& isExists);
    void CloseWnd(std::string name);
    Ref<Node> PopFromPreloadingMap(std::string_view name);
    void PushToPreloadingMap(const std::string& name, Ref<Node> window);
    Ref<Node> RootOf(RootFlag flag) const;

    Windows mExistMediators;
    Windows mPreloadingMediators;
    std::set<std::string, std::less<>> mDontDestory;
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> mKeptTemplates;
    Ref<Canvas> mCanvas;
    Ref<Camera> mUICamera;
    Ref<Camera> mBGCamera;
    Ref<Node> UILock;
};

} // namespace Quorvane

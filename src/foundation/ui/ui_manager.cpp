/*
 * Keeps windows by name in two maps: those that are open, and those that are loaded but closed.
 * Opening looks in the first, then takes from the second, and only then loads the window anew; it
 * is put on the layer its CustomFlag names and woken. Closing puts it to sleep, then either stores
 * it in the second map or destroys it. Startup must come first, for it finds the layers, cameras
 * and lock that the other methods use.
 */
#include "foundation/ui/ui_manager.h"

#include <algorithm>

#include "foundation/resources/bundle_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/paths.h"
#include "platform/core/format.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/resources/resources.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

/// These are needed before any bundle can be read.
constexpr std::string_view kBuiltInWindows[] = {Wnd::Loading, Wnd::AntiAddiction, Wnd::UserAgreement};

/// Each window has a bundle of its own in this folder.
constexpr std::string_view kWindowFolder = "Single/Windows";

// A window named "Shop" lies at "Single/Windows/Shop." followed by the bundle variant.
std::string BundleOfWindow(std::string_view name) {
    return Format("{0}/{1}.{2}", kWindowFolder, name, Util::BUNDLE_VARIANT);
}

Ref<Node> InstantiateBuiltIn(const std::string& path) {
    const auto source = Service<Resources>().Load<Template>(path);
    return source ? Instantiate(*source) : nullptr;
}

Ref<Node> InstantiateForTheRun(const std::string& name) {
    const Ref<Node> node = InstantiateBuiltIn(name);
    // No window can be shown without these nodes, so a failure here throws, while a window that
    // fails to load only gives null.
    if (!node)
        throw std::runtime_error(fmt::format("the built-in resource \"{}\" is missing or damaged", name));
    node->SetName(name);
    node->SurviveSceneLoads();
    return node;
}

/// Nothing for what is no window, such as the placeholder that stands for an unreadable bundle.
Ref<Node> OnlyIfWindow(Ref<Node> node) {
    // Null passes through, so callers need only one check for both a failed load and a wrong node.
    if (!node || node->GetComponent<UIBase>())
        return node;
    // The node is already in the scene and would stay there if it were merely dropped.
    node->Destroy();
    return {};
}

Ref<Node> LoadWindow(const std::string& name) {
    if (std::ranges::count(kBuiltInWindows, name) > 0)
        return OnlyIfWindow(InstantiateBuiltIn("Windows/" + name));
    return OnlyIfWindow(BundleManager::Instance().InstantiateGameObject(BundleOfWindow(name), name));
}

} // namespace

void UIManager::Startup() {
    const Ref<Node> canvas = InstantiateForTheRun("Canvas");
    RootA = canvas->Find("RootA");
    RootB = canvas->Find("RootB");
    RootC = canvas->Find("RootC");
    LogText = canvas->Find<Text>("LogText");
    mCanvas = canvas->GetComponent<Canvas>();
    mUICamera = canvas->Find<Camera>("UICamera");
    mBGCamera = canvas->Find<Camera>("BGCamera");
    UILock = canvas->Find("Lock");
    SetBGCamera(false);
    InstantiateForTheRun("EventSystem");
}

Ref<Node> UIManager::OpenWndByRootFlag(std::string_view mediatorName) {
    bool isExists = false;
    const Ref<Node> window = OpenWnd(mediatorName, isExists);
    if (!window)
        return {};
    // A window from the preloading map was switched off when it was stored. It is switched on
    // before it wakes.
    window->SetActive(true);
    // Scaling to zero hides the window but leaves it active, so it still wakes and hears its ids.
    window->SetLocalScale(HideUI ? 0.0f : 1.0f);
    if (mCanvas)
        mCanvas->Hold(*window);
    // A window that is already open only gets Show; WakeUp would run its whole set-up a second
    // time.
    if (isExists) {
        window->BringToFront();
        window->GetComponent<UIBase>()->Show();
    } else {
        window->GetComponent<UIBase>()->WakeUp();
    }
    return window;
}

Ref<Node> UIManager::OpenWnd(std::string_view name, bool& isExists) {
    Ref<Node> window = FindWnd(name);
    isExists = static_cast<bool>(window);
    if (isExists)
        return window;

    // This takes the window out of the map, so that it is never listed as both open and in store.
    window = PopFromPreloadingMap(name);
    if (!window)
        window = LoadWindow(std::string(name));
    if (!window)
        return {};

    // CloseSelf passes the node's name to the manager, so it must equal the key in the map.
    window->SetName(std::string(name));
    // A preloaded window was parked under RootA and moves to its own layer here. With a flag that
    // has no root it stays where it is.
    if (const Ref<Node> root = RootOf(window->GetComponent<UIBase>()->CustomFlag))
        window->SetParent(root, Keep::Local);
    window->BringToFront();
    mExistMediators[window->Name()] = window;
    return window;
}

bool UIManager::WaitsForPictures(std::string_view mediatorName) const {
    const Ref<Node> window = FindWnd(mediatorName);
    return window && mCanvas && mCanvas->Holds(*window);
}

Ref<Node> UIManager::RootOf(RootFlag flag) const {
    switch (flag) {
    case RootFlag::BACK:
        return RootA;
    case RootFlag::MIDDLE:
        return RootB;
    case RootFlag::FRONT:
        return RootC;
    }
    // Reached by a value outside the enum, such as 0, since the flags start at 1.
    return {};
}

void UIManager::CloseWndBy(std::string_view mediatorName) {
    if (CheckWndOpened(mediatorName))
        CloseWnd(std::string(mediatorName));
}

// The name is taken by value because it may come from the very node that is destroyed here, and
// the erase at the end still needs it.
void UIManager::CloseWnd(std::string name) {
    if (const Ref<Node> window = FindWnd(name)) {
        // A window that fails in clearing up must still go, or it would cover the game for good.
        Guarded(name, [&] { window->GetComponent<UIBase>()->Sleep(); });
        // A stored window has been through Sleep and will go through WakeUp again at its next
        // opening, as a new one does.
        if (mDontDestory.contains(name))
            PushToPreloadingMap(name, window);
        else
            window->Destroy();
    }
    // Erased last, so the window still counts as open while its Sleep runs.
    mExistMediators.erase(name);
}

void UIManager::HideWnd(std::string_view mediatorName) {
    if (const Ref<Node> window = FindWnd(mediatorName))
        window->GetComponent<UIBase>()->Hide();
}

void UIManager::KeepTemplate(std::string_view mediatorName) {
    if (mKeptTemplates.contains(mediatorName))
        return;
    // A failed load is not recorded, so the next call tries again.
    if (auto source = BundleManager::Instance().LoadBundle<Template>(kWindowFolder, mediatorName))
        mKeptTemplates.emplace(mediatorName, std::move(source));
}

Ref<Node> UIManager::FindWnd(std::string_view mediatorName) const {
    const auto found = mExistMediators.find(mediatorName);
    return found == mExistMediators.end() ? nullptr : found->second;
}

void UIManager::CreatePreloadingWnd(const std::string& mediatorName, Action callback) {
    // There is nothing to load, so the callback runs at once, before this method returns.
    if (mPreloadingMediators.contains(mediatorName) || CheckWndOpened(mediatorName)) {
        CallIfSet(callback);
        return;
    }
    const auto keep = [self = Ref(this), mediatorName, callback](Ref<Node> loaded) {
        if (const Ref<Node> window = OnlyIfWindow(loaded)) {
            window->SetName(mediatorName);
            // RootA is only a place to wait; OpenWnd chooses the real layer. The window is not
            // woken here.
            window->SetParent(self->RootA, Keep::Local);
            self->PushToPreloadingMap(mediatorName, window);
        }
        // The callback runs even if the load failed, so a caller that counts finished windows does
        // not wait forever.
        CallIfSet(callback);
    };
    BundleManager::Instance().InstantiateGameObjectAsync(BundleOfWindow(mediatorName), mediatorName, keep);
}

Ref<Node> UIManager::PopFromPreloadingMap(std::string_view name) {
    const auto entry = mPreloadingMediators.extract(std::string(name));
    return entry ? entry.mapped() : nullptr;
}

void UIManager::PushToPreloadingMap(const std::string& name, Ref<Node> window) {
    mPreloadingMediators[name] = window;
    window->SetActive(false);
}

bool UIManager::CheckScreenCover() const {
    return Service<Input>().IsOverUi(Screen::Size() / 2.0f);
}

std::vector<Ref<Node>> UIManager::WindowsFrontFirst() const {
    std::vector<Ref<Node>> windows;
    for (const auto& [name, window] : mExistMediators) {
        // The sort below reads the parent of each window, so those without one are left out.
        if (window && window->Parent())
            windows.push_back(window);
    }
    // The layers are siblings too, and what is drawn last is the first that a tap reaches.
    std::ranges::sort(windows, std::greater{}, [](const Ref<Node>& window) {
        // The layer counts before the place within it: (2, 0) comes ahead of (1, 5).
        return std::pair(window->Parent()->SiblingIndex(), window->SiblingIndex());
    });
    return windows;
}

bool UIManager::TakesTapAt(Node& window, Vec2 screenPoint) const {
    return mCanvas && mCanvas->NodeAt(window, screenPoint);
}

void UIManager::LockScreen(bool enable) {
    UIHelper::SetActive(enable, UILock);
}

void UIManager::SetBGCamera(bool enabled) {
    mBGCamera->SetEnabled(enabled);
}

void UIManager::SetLog(std::string log) {
    LogText->SetText(std::move(log));
}

} // namespace Quorvane

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane {

/// What the game asks of the machine around it.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void SetClipboard(const std::string& text) = 0;
    virtual std::string Clipboard() = 0;
    /// Called by Host::OpenLink, which has checked the link.
    virtual void OpenCheckedLink(const std::string& link) = 0;
    virtual void OpenAppSettings() = 0;
    virtual void Vibrate(int64_t milliseconds, int strength) = 0;

    /// Only the phones of one distribution channel have such a screen.
    virtual bool HasVideoPlatform() { return false; }
    virtual void OpenVideoPlatform() {}
};

/// The real desktop. It has no motor and no settings page for the game, so those two requests are dropped.
std::unique_ptr<Desktop> MakeSystemDesktop();

/// Touches nothing and remembers what it was asked, for the driver and tests.
class RecordingDesktop final : public Desktop {
public:
    void SetClipboard(const std::string& text) override { clipboard = text; }
    std::string Clipboard() override { return clipboard; }
    void OpenCheckedLink(const std::string& link) override { openedLinks.push_back(link); }
    void OpenAppSettings() override { ++appSettingsOpened; }
    void Vibrate(int64_t, int) override { ++vibrations; }
    bool HasVideoPlatform() override { return hasVideoPlatform; }
    void OpenVideoPlatform() override { ++videoPlatformOpened; }

    std::string clipboard;
    std::vector<std::string> openedLinks;
    int appSettingsOpened = 0;
    int vibrations = 0;
    /// No desktop has the screen; a test may say that this one has, as a phone of that channel would.
    bool hasVideoPlatform = false;
    int videoPlatformOpened = 0;
};

} // namespace Quorvane

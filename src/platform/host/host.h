#pragma once

#include "platform/core/event.h"
#include "platform/host/desktop.h"
#include "platform/host/instance_lock.h"
#include "platform/scene/world.h"

#include <filesystem>
#include <optional>

namespace Quorvane {

struct HostOptions {
    /// Empty for $XDG_DATA_HOME/quorvane.
    std::filesystem::path persistentFolder;
    /// Empty for the folder "data" beside the program.
    std::filesystem::path packagedFolder;
    /// Empty for "settings.conf" in the persistent folder, which need not exist.
    std::filesystem::path settingsFile;
    /// Each a "key=value", laid over the file.
    std::vector<std::string> settings;
    /// With no sound device, clipboard or browser: what is asked of them is recorded instead.
    bool headless = false;
};

/// The machine that the game runs on. Making one sets up the running world's services:
///
///     Service<Host>()          folders, device id, links       Service<Desktop>()        clipboard, vibration
///     Service<Settings>()      the deployment's settings       Service<Audio>()          sound
///     Service<Preferences>()   small stored values             Service<Http>()           requests
///     Service<PublisherSdk>()  the stand-in, also known as Service<LocalPublisher>()
///
/// A headless host's desktop is also Service<RecordingDesktop>().
class Host final : public System {
public:
    /// Of Service<Preferences>(), in the persistent folder.
    static constexpr const char* PreferencesFileName = "preferences.json";

    /// Throws, with a message for the player, on a bad setting or a data folder that is unwritable or in use.
    static Host& Install(HostOptions options);

    explicit Host(HostOptions options);
    ~Host() override;

    /// Holds the save; see CanWritePersistentFolder.
    const std::filesystem::path& PersistentFolder() const { return options_.persistentFolder; }
    /// False where the folder could not be made or is read-only: the game then plays on, keeping nothing.
    bool CanWritePersistentFolder() const { return lock_.Holds(); }
    /// Why the folder cannot be written; empty where it can.
    const std::error_code& WhyPersistentFolderIsUnwritable() const { return lock_.WhyNotHeld(); }
    /// Read-only; what the pack tool made.
    const std::filesystem::path& PackagedFolder() const { return options_.packagedFolder; }
    bool IsHeadless() const { return options_.headless; }

    /// Drawn at random for each data folder, so it tells nothing about the machine.
    const std::string& DeviceId() const { return deviceId_; }

    /// Whether OpenLink hands `link` to the system: not one without a scheme, or whose scheme reads files or runs
    /// scripts, or that holds blanks or control bytes.
    static bool IsSafeLink(std::string_view link);
    bool OpenLink(const std::string& link) const;

    /// A link with which another app addressed the running game. The one at launch is `Settings::launchLink`.
    Event<const std::string&> linkReceived;

private:
    void Step() override;

    HostOptions options_;
    InstanceLock lock_;
    std::string deviceId_;
    double nextSaveAt_ = 0;
};

} // namespace Quorvane

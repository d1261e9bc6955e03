/*
 * Settles the game's folders, locks the persistent one and then provides the services that depend
 * on it. The order matters: settings are read first because they may name the device id, and the
 * publisher comes last because it needs that id. From then on Step saves the preferences at the
 * end of frames and the destructor saves them once more. Links pass through OpenLink, which hands
 * the desktop only those that IsSafeLink accepts.
 */
#include "platform/host/host.h"

#include "platform/audio/audio.h"
#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/host/preferences.h"
#include "platform/host/settings.h"
#include "platform/host/start_refusal.h"
#include "platform/publisher/local_publisher.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace Quorvane {
namespace fs = std::filesystem;
namespace {

constexpr double kSaveRetrySeconds = 10;
/// Fixed, so that two driven runs write the same save.
constexpr const char* kHeadlessDeviceId = "00000000000000000000000000000001";

fs::path DefaultPersistentFolder() {
    // A relative path here is ignored as if the variable were unset, since it would depend on the
    // folder the game was started from.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "quorvane";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/quorvane";
    throw StartRefused(
        "there is no home folder to keep the save in; choose a folder with --data-dir",
        "找不到用户的主文件夹，存档无处可放。\n\n请用 --data-dir 指定一个存放存档的文件夹，再打开游戏。");
}

HostOptions WithFolders(HostOptions options) {
    if (options.persistentFolder.empty())
        options.persistentFolder = DefaultPersistentFolder();
    // On Linux this link leads to the running program, so the data is found from whatever folder
    // the game is started.
    if (options.packagedFolder.empty())
        options.packagedFolder = fs::read_symlink("/proc/self/exe").parent_path() / "data";
    // Made absolute once, so that a later change of the working folder cannot move the save.
    options.persistentFolder = fs::absolute(options.persistentFolder).lexically_normal();
    options.packagedFolder = fs::absolute(options.packagedFolder).lexically_normal();
    return options;
}

void ReadSettings(Settings& settings, const HostOptions& options) {
    const fs::path usualFile = options.persistentFolder / "settings.conf";
    // A file named in the options replaces the usual one; the two are never combined. The single
    // assignments follow, so that they are laid over either.
    if (!options.settingsFile.empty())
        settings.ReadFile(options.settingsFile);
    else if (fs::exists(usualFile))
        settings.ReadFile(usualFile);
    for (const auto& assignment : options.settings)
        settings.AssignFlag(assignment);
}

std::string DrawnDeviceId() {
    std::random_device random;
    // Four draws of 32 bits, each padded to 8 digits, always make 32 digits.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string StoredDeviceId(const fs::path& file) {
    std::string id;
    try {
        id = Trim(Files::ReadIfPresent(file).value_or(""));
    } catch (const std::system_error& error) {
        // Left as it is, as an unreadable save is: it may be readable again next time.
        Log::Warning("The device's id cannot be read, so one is drawn for this game only: {}", error.what());
        return DrawnDeviceId();
    }
    // A missing file and one that holds only blanks both count as having no id yet.
    if (id.empty()) {
        id = DrawnDeviceId();
        // In a folder that cannot be written the id lasts as long as the game, like everything else played there.
        try {
            Files::WriteAtomically(file, id);
        } catch (const std::system_error& error) {
            Log::Warning("The device's id is kept for this game only: {}", error.what());
        }
    }
    return id;
}

} // namespace

Host& Host::Install(HostOptions options) {
    return ProvideService<Host>(std::make_shared<Host>(std::move(options)));
}

// Members are built in the order of their declaration, so options_ has its final folders before
// lock_ uses one. The lock is settled before the body reads or writes anything in that folder, and
// a refusal ends the construction there.
Host::Host(HostOptions options)
    : System(FramePhase::EndOfFrame), options_(WithFolders(std::move(options))), lock_(options_.persistentFolder) {
    auto& settings = Service<Settings>();
    ReadSettings(settings, options_);
    auto& preferences = Service<Preferences>();
    preferences.Open(PersistentFolder() / PreferencesFileName);
    // Through a link they could still be written, while a second copy of the game may be writing them too.
    if (!CanWritePersistentFolder())
        preferences.StopSaving();

    // An id from the settings wins, and the stored one is then neither read nor made.
    deviceId_ = settings.deviceId;
    if (deviceId_.empty())
        deviceId_ = IsHeadless() ? kHeadlessDeviceId : StoredDeviceId(PersistentFolder() / "device_id");

    if (IsHeadless()) {
        // One object under two names: the game asks through Desktop, and a test reads what was
        // asked through RecordingDesktop.
        const auto desktop = std::make_shared<RecordingDesktop>();
        ProvideService<RecordingDesktop>(desktop);
        ProvideService<Desktop>(desktop);
    } else {
        ProvideService<Desktop>(MakeSystemDesktop());
        Service<Audio>().OpenDevice();
    }

    const auto publisher = std::make_shared<LocalPublisher>(deviceId_, PersistentFolder() / "analytics.log");
    ProvideService<LocalPublisher>(publisher);
    ProvideService<PublisherSdk>(publisher);
}

Host::~Host() {
    // The service may be absent by now, so it is looked up rather than demanded. This save does
    // not wait for nextSaveAt_.
    if (auto* preferences = FindService<Preferences>())
        preferences->Save();
}

void Host::Step() {
    if (Time::UnscaledElapsed() < nextSaveAt_)
        return;
    auto& preferences = Service<Preferences>();
    preferences.Save();
    // Changes that remain after a save put off the next attempt: one at 100 seconds is followed by
    // another at 110. Otherwise nextSaveAt_ stays in the past and the next step saves again.
    if (preferences.HasUnsavedChanges())
        nextSaveAt_ = Time::UnscaledElapsed() + kSaveRetrySeconds;
}

bool Host::IsSafeLink(std::string_view link) {
    constexpr std::string_view kRefusedSchemes[] = {"file", "javascript", "vbscript",   "data",
                                                    "blob", "jar",        "view-source"};
    // Without a colon, find returns npos and the whole link lands here, which is why the next
    // check asks for the colon too. Lower case lets "FILE" match the refused "file".
    const std::string scheme = ToLower(link.substr(0, link.find(':')));
    // A scheme has to begin with a letter: "a+b:x" has one, "1a:x" and ":x" have none.
    const bool hasScheme = Contains(link, ":") && !scheme.empty() && scheme[0] >= 'a' && scheme[0] <= 'z' &&
                           scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == scheme.npos;
    // Openers are often scripts, which would split a link at its blanks.
    const bool isOneWord = std::ranges::none_of(link, [](unsigned char letter) { return letter <= ' '; });
    return hasScheme && isOneWord && std::ranges::count(kRefusedSchemes, scheme) == 0;
}

bool Host::OpenLink(const std::string& link) const {
    if (!IsSafeLink(link)) {
        Log::Warning("A link was not opened: its scheme is missing or unsafe, or it holds blanks");
        return false;
    }
    Service<Desktop>().OpenCheckedLink(link);
    return true;
}

} // namespace Quorvane

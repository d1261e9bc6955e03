#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <map>
#include <system_error>

#include <fmt/format.h>

#include "platform/host/files.h"
#include "support/game_test.h"
#include "support/log_capture.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;

/// While it lives, this thread obeys the permissions of files also when it runs as root: it lays aside the capabilities
/// that let root read and write anywhere, and takes them up again at the end. The game's frames run on this thread, and
/// a thread that it starts meanwhile inherits the same.
class ObeyingPermissions {
public:
    ObeyingPermissions() {
        Exchange(SYS_capget, saved_);
        Capabilities lowered = saved_;
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            lowered[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        Exchange(SYS_capset, lowered);
    }
    ~ObeyingPermissions() { Exchange(SYS_capset, saved_); }

    ObeyingPermissions(const ObeyingPermissions&) = delete;
    ObeyingPermissions& operator=(const ObeyingPermissions&) = delete;

private:
    using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

    // The system call, not a library: only it changes the calling thread alone.
    static void Exchange(long call, Capabilities& capabilities) {
        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
        if (syscall(call, &header, capabilities.data()) != 0)
            throw std::system_error(errno, std::generic_category(), "the thread's capabilities");
    }

    Capabilities saved_{};
};

constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

/// The game on a data folder that already holds the middle save, and where nothing more can be written.
class UnwritableFolder : public GameTest {
protected:
    UnwritableFolder() { Load(); }

    /// The middle save afresh, and what the folder holds before the game starts on it.
    void Load() {
        Play("now 2027-02-01T10:00\nload ../saves/middle");
        TakeStock();
    }

    void TakeStock() {
        before.clear();
        for (const fs::directory_entry& file : fs::directory_iterator(data.Path()))
            before[file.path()] = Files::Read(file.path());
    }

    /// Takes the permission away from the folder and all its files, or gives it back.
    void AllowWriting(bool allowed) const {
        const fs::perm_options change = allowed ? fs::perm_options::add : fs::perm_options::remove;
        const fs::perms perms = allowed ? fs::perms::owner_write : kWrite;
        for (const auto& [file, bytes] : before)
            fs::permissions(file, perms, change);
        fs::permissions(data.Path(), perms, change);
    }

    /// Plays from the start, as far as a close: the player must be told with the message, and can play on.
    void PlayTold(std::string_view message) {
        // Each write that fails is logged as an error.
        const LogCapture log(LogLevel::Error);
        Play(
            fmt::format("hall\n"
                        "until MessageWnd 15\n"
                        "expect-text MessageWnd/m_Message {}\n"
                        "tap MessageWnd/m_Confirm\n"
                        "monkey 200\n"
                        "away 600\n"
                        "hall",
                        message));
        driver.Close();
    }

    void ExpectTheSaveAsItWas() const {
        for (const auto& [file, bytes] : before)
            EXPECT_EQ(Files::Read(file), bytes) << file.filename().string();
    }

    std::map<fs::path, std::string> before;
};

TEST_F(UnwritableFolder, ReadOnlyIsToldAndPlaysWithoutTouchingTheSave) {
    AllowWriting(false);
    {
        const ObeyingPermissions likeAUser;
        PlayTold("存档文件夹不允许写入*");
    }
    AllowWriting(true);
    ExpectTheSaveAsItWas();
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(data.Path())), std::ssize(before)) << "nothing is added";
}

// A damaged file there cannot be kept aside, so it is left as the only copy, and the game plays on with defaults.
TEST_F(UnwritableFolder, ADamagedFileInItIsToldAndPlaysWithoutTouchingIt) {
    const struct {
        const char* file;
        const char* told;
    } cases[] = {
        {"player.dt", "存档已损坏，文件夹又不允许写入*"},
        {"preferences.json", "设置文件已损坏且无法写入*"},
    };
    for (const auto& [file, told] : cases) {
        SCOPED_TRACE(file);
        Load();
        Files::Write(data / file, "{\"damaged");
        TakeStock();
        AllowWriting(false);
        {
            const ObeyingPermissions likeAUser;
            PlayTold(told);
        }
        AllowWriting(true);
        ExpectTheSaveAsItWas();
        EXPECT_EQ(std::ranges::distance(fs::directory_iterator(data.Path())), std::ssize(before)) << "nothing is added";
    }
}

// A save that is there but cannot be read may be whole: the game plays a new one beside it and saves nothing.
TEST_F(UnwritableFolder, AnUnreadableSaveIsToldAndNeitherReplacedNorKeptAside) {
    const fs::perms kRead = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(data / "player.dt", kRead, fs::perm_options::remove);
    {
        const ObeyingPermissions likeAUser;
        PlayTold("存档无法打开*");
    }
    fs::permissions(data / "player.dt", fs::perms::owner_read, fs::perm_options::add);
    ExpectTheSaveAsItWas();
    for (const char* made : {"player.dt.damaged-1", "player.dt.tmp"})
        EXPECT_FALSE(fs::exists(data / made)) << made;
}

// Whatever stands in the way of reading a file, the game plays on and says so, and makes nothing beside the file.
TEST_F(UnwritableFolder, AFileThatCannotBeReadIsToldAndLeftAsItIs) {
    const fs::perms kRead = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::path elsewhere = data / "elsewhere";
    const struct {
        const char* file;
        const char* inItsPlace;
        const char* told;
    } cases[] = {
        {"player.dt", "a link that leads nowhere", "存档无法打开*"},
        {"player.dt", "a link to a folder", "存档无法打开*"},
        {"preferences.json", "no permission to read", "设置文件无法打开*"},
        {"preferences.json", "a link that leads nowhere", "设置文件无法打开*"},
        {"preferences.json", "a link to a folder", "设置文件无法打开*"},
    };
    for (const auto& [file, inItsPlace, told] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", file, inItsPlace));
        const std::string_view way = inItsPlace;
        fs::remove_all(data.Path());
        Load();
        if (way == "no permission to read") {
            fs::permissions(data / file, kRead, fs::perm_options::remove);
        } else {
            fs::remove(data / file);
            if (way == "a link to a folder")
                fs::create_directory(elsewhere);
            fs::create_symlink(elsewhere, data / file);
        }
        {
            const ObeyingPermissions likeAUser;
            PlayTold(told);
        }
        if (way == "no permission to read") {
            fs::permissions(data / file, fs::perms::owner_read, fs::perm_options::add);
            EXPECT_EQ(Files::Read(data / file), before.at(data / file));
        } else {
            EXPECT_TRUE(fs::is_symlink(data / file)) << "the link stays";
            EXPECT_EQ(fs::exists(elsewhere), way == "a link to a folder") << "nothing is written where it leads";
        }
        for (const std::string made : {".damaged-1", ".tmp"})
            EXPECT_FALSE(fs::exists(data / (file + made))) << made;
    }
}

// Through a link, a save could still be written out of a folder that cannot be written; but no lock keeps a second copy
// of the game out of that folder, so nothing is written.
TEST_F(UnwritableFolder, ASaveLinkedOutOfItIsNotWrittenWhereTheLinkLeads) {
    const TempFolder synced;
    for (const auto& [file, bytes] : before) {
        fs::rename(file, synced / file.filename());
        fs::create_symlink(synced / file.filename(), file);
    }
    AllowWriting(false);
    {
        const ObeyingPermissions likeAUser;
        PlayTold("存档文件夹不允许写入*");
    }
    AllowWriting(true);
    ExpectTheSaveAsItWas();
    for (const auto& [file, bytes] : before)
        EXPECT_TRUE(fs::is_symlink(file)) << file.filename().string();
}

// Every file that the game writes leads to a device that is always full.
TEST_F(UnwritableFolder, FullIsToldAndPlaysWithoutTouchingTheSave) {
    for (const char* name : {"player.dt.tmp", "preferences.json.tmp", "analytics.log"})
        fs::create_symlink("/dev/full", data / name);
    PlayTold("存储空间已满*");
    ExpectTheSaveAsItWas();
}

// Nor can a copy of a damaged save be written there, and the game says that it is the disk, not the folder.
TEST_F(UnwritableFolder, ADamagedSaveOnAFullDiskIsToldSoAndPlaysWithoutTouchingIt) {
    Files::Write(data / "player.dt", "{\"damaged");
    TakeStock();
    for (const char* name : {"player.dt.damaged-1.tmp", "analytics.log"})
        fs::create_symlink("/dev/full", data / name);
    PlayTold("存档已损坏，存储空间又已满*");
    ExpectTheSaveAsItWas();
}

} // namespace
} // namespace Quorvane

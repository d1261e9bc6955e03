/*
 * Checks the host's dealings with the system: settings files, atomic writes, the instance lock,
 * saved preferences and links handed to the desktop. Most tests work on real files in a temporary
 * folder of their own and read the result back from disk, through a second object where the first
 * might answer from memory. Others capture the log or record the desktop's calls.
 */
#include "support/host_test.h"

#include "platform/host/files.h"
#include "platform/host/preferences.h"
#include "support/log_capture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Quorvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Settings, FlagsAreLaidOverTheFile) {
    const TempFolder data;
    // The value of backend.sign_key holds an = and a #, so a line is split at its first = and a #
    // starts a comment at most at the beginning of a line. Spaces around the key and value and the
    // carriage return are dropped, and the last line needs no line end.
    Files::Write(data / "settings.conf", "# a comment\r\n\nbackend.sign_key = a=b#c \r\nvideo.seconds=9\nab.xinnian=0");
    const World world;
    Host::Install({.persistentFolder = data.Path(), .settings = {"video.seconds=0.5"}, .headless = true});

    EXPECT_EQ(Service<Settings>().backend.production.signKey, "a=b#c");
    EXPECT_EQ(Service<Settings>().publisher.videoSeconds, 0.5f);
    EXPECT_EQ(Service<Settings>().abValues.at("xinnian"), "0");
}

TEST(Settings, AMistakeIsNamedWithItsLineButNeverQuotesTheValue) {
    const TempFolder data;
    // The values break in different ways: an unknown key, a line without =, a word for a switch, a
    // number out of range, a number with letters after it, and a key that ends at its dot. The
    // empty line put before them makes 2 the right line number, so blank lines must be counted.
    for (const std::string line : {"backend.signkey=SECRET", "SECRET", "update.enabled=SECRET", "video.seconds=-1",
                                   "video.load_error=7SECRET", "ab.=SECRET"}) {
        Files::Write(data / "bad.conf", "\n" + line);
        EXPECT_THAT([&] { Settings().ReadFile(data / "bad.conf"); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.conf:2"), Not(HasSubstr("SECRET")))))
            << line;
    }
}

TEST(Files, AWriterKilledAtAnyMomentLeavesAWholeFile) {
    const TempFolder data;
    const auto file = data / "player.dt";
    // The versions differ in letter and length, so a file that is cut short or mixed from both
    // equals neither.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    Files::WriteAtomically(file, versions[0]);
    for (useconds_t delay = 0; delay < 6000; delay += 300) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child must not leave this loop, or it would go on running the tests as a second
            // process. It ends by the parent's kill.
            for (size_t round = 1;; ++round)
                Files::WriteAtomically(file, versions[round % 2]);
        }
        usleep(delay);
        kill(writer, SIGKILL);
        // Waiting for the child's end makes sure that nothing writes while the file is read.
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(std::ranges::count(versions, Files::Read(file)), 1) << "killed after " << delay << " microseconds";
    }
}

// As players link a save into a folder that is synced elsewhere.
TEST(Files, AnAtomicWriteToALinkReplacesWhereItLeadsAndLeavesTheLink) {
    const TempFolder data;
    const auto synced = data / "synced/player.dt";
    const struct {
        const char* shape;
        std::vector<std::pair<const char*, std::filesystem::path>> links;
    } cases[] = {
        {"absolute", {{"player.dt", synced}}},
        {"relative", {{"player.dt", "synced/player.dt"}}},
        {"chain", {{"player.dt", "second"}, {"second", synced}}},
    };
    for (const auto& [shape, links] : cases) {
        SCOPED_TRACE(shape);
        // This removes the data folder itself too, so the write that follows has to make the
        // folders it needs.
        std::filesystem::remove_all(data.Path());
        Files::Write(synced, "old");
        for (const auto& [name, target] : links)
            std::filesystem::create_symlink(target, data / name);

        Files::WriteAtomically(data / "player.dt", "new");
        EXPECT_EQ(Files::Read(synced), "new");
        // The link's stored target is compared, not what it resolves to, so a relative link must
        // stay relative.
        for (const auto& [name, target] : links)
            EXPECT_EQ(std::filesystem::read_symlink(data / name), target) << name;
        const auto files = [](const std::filesystem::path& folder) {
            return std::ranges::distance(std::filesystem::directory_iterator(folder));
        };
        EXPECT_EQ(files(data / "synced"), 1) << "no draft is left beside what the link leads to";
        // What remains is the links and the synced folder: two entries, or three for the chain.
        EXPECT_EQ(files(data.Path()), std::ssize(links) + 1);
    }
}

TEST(Files, ANameFromOutsideCannotLeaveItsFolder) {
    // Backslashes count as separators on any system. "a/.." stays within the folder but names the
    // folder itself, which is refused like an empty name, while dots inside a name, as in b..c,
    // are allowed.
    for (const char* name : {"", ".", "./", "..", "../x", "a/../../x", "a/..", "/etc/x", "..\\x", "\\x"})
        EXPECT_EQ(Files::Inside("/data", name), std::nullopt) << name;
    EXPECT_EQ(Files::Inside("/data", "a\\b..c/./d"), "/data/a/b..c/d");
}

TEST(InstanceLock, KeepsASecondCopyOutUntilTheFirstEnds) {
    const TempFolder data;
    {
        // The folder does not exist yet, so taking the lock has to create it. The inner block ends
        // the first lock before the check below takes a new one.
        const InstanceLock first(data / "new");
        EXPECT_THAT([&] { InstanceLock second(data / "new"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("another copy")));
    }
    EXPECT_TRUE(InstanceLock(data / "new").Holds());
    // Nothing can be written there, so the game plays without a lock and tells the player that nothing is saved.
    LogCapture log;
    EXPECT_FALSE(InstanceLock(data / "new/lock/x").Holds());
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("cannot be written")));
}

TEST_F(HostTest, PreferencesAreOnDiskWhenTheFrameEndsAndKeepTheirTypes) {
    Service<Preferences>().SetInt("music", -1);
    Service<Preferences>().SetFloat("speed", 1);
    Service<Preferences>().SetString("name", "玉");
    Frames(1);

    // A second object has to read the file, so the values cannot come from the first one's memory.
    Preferences next;
    next.Open(data / "preferences.json");
    EXPECT_EQ(next.GetInt("music", 1), -1);
    EXPECT_EQ(next.GetFloat("speed"), 1);
    EXPECT_EQ(next.GetString("name"), "玉");
    // The name is held as a string, so asking for an int gives the caller's fallback, not a
    // conversion.
    EXPECT_EQ(next.GetInt("name", 7), 7);
}

TEST(Preferences, ADamagedFileIsKeptUnderANewName) {
    const TempFolder data;
    const LogCapture log;
    // The first text breaks off; the second is valid JSON but no object. Both are moved aside, and
    // the second gets the next number instead of replacing the first.
    for (const char* damage : {"{\"a\":", "[1]"}) {
        Files::Write(data / "p", damage);
        Preferences().Open(data / "p");
    }
    EXPECT_EQ(Files::Read(data / "p.damaged-1"), "{\"a\":");
    EXPECT_EQ(Files::Read(data / "p.damaged-2"), "[1]");
}

TEST_F(HostTest, OnlyLinksWithAHarmlessSchemeReachTheSystem) {
    const LogCapture log;
    // Refused are texts without a scheme, with a space in them, with a colon only after a slash or
    // dash, and with schemes such as file in any case. The link with $( and ; must arrive
    // unchanged, as one piece.
    for (const char* link :
         {"", "/etc/passwd", "--help:x", "FILE:///etc/passwd", "javascript:go()", " data:text/html,x",
          "https://a.example/ --flag", "a/b:c", "https://a.example/?q=$(x);y", "app2://back"})
        Service<Host>().OpenLink(link);
    EXPECT_THAT(Service<RecordingDesktop>().openedLinks, ElementsAre("https://a.example/?q=$(x);y", "app2://back"));
}

} // namespace
} // namespace Quorvane

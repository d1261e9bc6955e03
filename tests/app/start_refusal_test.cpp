/*
 * Makes the game fail to start in a number of ways and checks what is said about each. Every case
 * throws from its start function, and RefuseToStart turns the exception into an exit code, a
 * sentence on the standard error and a text for the message box. The sentence is compared whole,
 * while the box is searched for the parts that a player needs. A new temporary folder for each
 * case keeps the files of one from reaching the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <CLI/CLI.hpp>

#include <functional>

#include "app/flags.h"
#include "app/game.h"
#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/host/instance_lock.h"
#include "platform/host/temp_folder.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Starts the game on a data folder, as far as the host.
void Install(const fs::path& data, std::vector<std::string> settings = {}) {
    // The world is local, so it is taken down again even when Install throws, and the next case
    // starts with a new one.
    const World world;
    Host::Install({.persistentFolder = data, .settings = std::move(settings), .headless = true});
}

// Reads the arguments as the host's flags and turns a parse error into the refusal that the player
// sees.
void ParseFlags(const std::vector<std::string>& arguments) {
    CLI::App flags;
    HostOptions options;
    AddHostFlags(flags, options);
    try {
        // CLI11 takes a vector of arguments from its back, so they are handed over in reverse.
        flags.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::ParseError& error) {
        // The refusal gets the arguments in the order they were given. The box can therefore show
        // "--bogus 1", although CLI11's own sentence names them as "1 --bogus".
        throw FlagRefusal("quorvane", error.what(), arguments);
    }
}

// The standard error keeps its sentence for whoever reads it; the box tells the player in the game's language what is
// wrong and what to do, with what was given and where. "{data}" stands for the data folder.
TEST(StartRefusal, EachRefusalTellsThePlayerInChineseWhatToDo) {
    // "sentence" is what the standard error must say after the program's name, and each entry of
    // "boxHolds" must occur somewhere in the box.
    const struct {
        const char* refusal;
        std::function<void(const fs::path& data)> start;
        std::string sentence;
        std::vector<std::string> boxHolds;
    } cases[] = {
        {"a second copy",
         [](const fs::path& data) {
             // The lock is held until the lambda ends, so Install meets a data folder that is
             // already in use.
             const InstanceLock first(data);
             Install(data);
         },
         "another copy of the game is running on {data}",
         {"已经有一个游戏开着，用的是同一个存档文件夹：\n{data}\n", "请先关掉开着的那个游戏"}},
        {"an unknown key from the flag",
         [](const fs::path& data) {
             // A good setting stands before the bad one, and the box must name only the bad one,
             // without the space in front of it.
             Install(data, {"video.seconds=2", " foo.bar = 1"});
         },
         "unknown setting \"foo.bar\" (see docs/settings.md)",
         {"启动参数 --set：\nfoo.bar = 1\n没有叫“foo.bar”的设置。", "请改正或删去这一项"}},
        {"a setting without its value",
         [](const fs::path& data) { Install(data, {"video.seconds"}); },
         "a setting is written as key=value",
         {"启动参数 --set：\nvideo.seconds\n一项设置要写成“名称=值”。"}},
        {"a bad value in the file",
         [](const fs::path& data) {
             Files::Write(data / "settings.conf", "# the network\nnetwork.reachability = wifi\n");
             Install(data);
         },
         "{data}/settings.conf:2: the setting \"network.reachability\" must be one of none, carrier, local",
         {"设置文件 {data}/settings.conf 第 2 行：\nnetwork.reachability = wifi\n",
          "“network.reachability”不能是“wifi”，它应当是 none、carrier、local 中的一个。"}},
        {"a number of seconds out of range",
         [](const fs::path& data) { Install(data, {"video.seconds=-1"}); },
         "the setting \"video.seconds\" must be a number of seconds",
         {"“video.seconds”不能是“-1”，它应当是 0 到 86400 之间的秒数。"}},
        {"a folder in place of the settings file",
         [](const fs::path& data) {
             // A folder of this name exists but cannot be read as a file, which must not pass for
             // settings that are merely absent.
             fs::create_directory(data / "settings.conf");
             Install(data);
         },
         "cannot read {data}/settings.conf: Is a directory",
         {"设置文件的位置上是一个文件夹", "{data}/settings.conf\n", "请把这个文件夹移走或改名"}},
        {"a missing pack",
         [](const fs::path& data) {
             // Nothing has been put into the new data folder, so there is no pack at this path.
             const Game game({.host = {.persistentFolder = data, .packagedFolder = data / "pack", .headless = true}});
         },
         "the resource pack {data}/pack is missing or damaged",
         {"资源包不见了，或已损坏：\n{data}/pack\n", "请重新安装游戏", "--pack"}},
        {"an unknown flag",
         [](const fs::path&) {
             ParseFlags({"--bogus", "1"});
         },
         "The following arguments were not expected: 1 --bogus (see --help)",
         {"启动游戏的参数有错", "所给的参数：--bogus 1\n", "“quorvane --help”"}},
    };
    for (const auto& [refusal, start, sentence, boxHolds] : cases) {
        const TempFolder data;
        const auto withData = [&](std::string_view text) { return ReplaceAll(text, "{data}", data.Path().string()); };
        std::vector<std::string> shown;
        const MessageBox box = [&shown](const std::string& text) { shown.push_back(text); };
        try {
            start(data.Path());
            // A start that does not throw leaves the box empty as well, and the size check below
            // then ends the test.
            ADD_FAILURE() << refusal << " started";
        } catch (const std::exception& error) {
            // Capturing begins only after the throw, so that the text compared is what
            // RefuseToStart itself writes.
            testing::internal::CaptureStderr();
            EXPECT_NE(RefuseToStart("quorvane", error, box), 0);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "quorvane: " + withData(sentence) + "\n") << refusal;
        }
        // This has to be an ASSERT, since shown[0] is read right after it and would not exist if
        // no box had been shown.
        ASSERT_EQ(shown.size(), 1u) << refusal;
        for (const std::string& part : boxHolds)
            EXPECT_THAT(shown[0], HasSubstr(withData(part))) << refusal;
        // The box must not repeat the English sentence or send the player to the docs folder.
        EXPECT_THAT(shown[0], AllOf(Not(HasSubstr("docs/")), Not(HasSubstr(withData(sentence))))) << refusal;
    }
}

} // namespace
} // namespace Quorvane

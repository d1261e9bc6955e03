#include <climits>

#include <nlohmann/json.hpp>

#include "foundation/save/user_manager.h"
#include "hall/thieves/thief_ctrl.h"
#include "platform/core/text.h"
#include "platform/host/files.h"
#include "support/game_test.h"
#include "support/log_capture.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;

/// The game on a played data folder whose save was changed from outside before the start.
class EditedSave : public GameTest {
protected:
    /// Starts the game on the middle save with these bytes in its place, as far as the save is loaded.
    void BootOn(std::string_view bytes) {
        Play("now 2027-02-01T10:00\nload ../saves/middle");
        Files::Write(save, bytes);
        Play("boot");
    }

    std::string Middle() const { return Files::Read(SourceFolder() / "tests/saves/middle/player.dt"); }

    /// The first room, with its pieces, wrapped in a list where a room's record belongs.
    std::string MiddleWithAListForItsFirstRoom() const {
        nlohmann::ordered_json middle = nlohmann::ordered_json::parse(Middle());
        nlohmann::ordered_json& first = middle["CurrentExhibition"]["RoomList"][0];
        first = nlohmann::ordered_json::array({first});
        return middle.dump(1);
    }

    /// The hall comes up with the message, which names the copy, and the save's bytes are kept there as they were.
    void ExpectKeptAndTold(std::string_view bytes, std::string_view told) {
        Play(fmt::format(
            "hall\nuntil MessageWnd 15\nexpect-text MessageWnd/m_Message {}\ntap MessageWnd/m_Confirm\nwait 11", told));
        ASSERT_EQ(UserManager::Instance().DamagedSave, data / "player.dt.damaged-1");
        EXPECT_THAT(UserManager::Instance().StartNotice(), testing::HasSubstr("\nplayer.dt.damaged-1\n"));
        EXPECT_EQ(Files::Read(data / "player.dt.damaged-1"), bytes);
        EXPECT_NE(Files::Read(save), bytes) << "what was played is saved";
        fs::remove(data / "player.dt.damaged-1");
    }

    const fs::path save = data / "player.dt";
};

TEST_F(EditedSave, ANumberOutOfItsFieldIsBroughtIntoItAndTheSaveKeptAsideAndTold) {
    const std::string digits400(400, '9');
    const struct {
        const char* gold;
        int read;
    } cases[] = {
        {"\"44680\"", 44680}, {"1e30", INT_MAX},  {"2147483648", INT_MAX},      {"44680.5", 44681},
        {"-5000", 0},         {"1e999", INT_MAX}, {digits400.c_str(), INT_MAX},
    };
    const LogCapture log;
    for (const auto& [gold, read] : cases) {
        SCOPED_TRACE(gold);
        const std::string edited = ReplaceAll(Middle(), "\"Gold\": 44680,", fmt::format("\"Gold\": {},", gold));
        BootOn(edited);
        EXPECT_EQ(Hall().Gold, read);
        ExpectKeptAndTold(edited, "存档有些内容无法读取，原样另存为*");
    }
}

TEST_F(EditedSave, AKeyGivenTwiceIsKeptAsideAndTold) {
    const LogCapture log;
    const std::string edited = ReplaceAll(Middle(), "\"Gold\": 44680,", "\"Gold\": 44680,\n  \"Gold\": 50000,");
    BootOn(edited);
    EXPECT_EQ(Hall().Gold, 50000);
    ExpectKeptAndTold(edited, "存档有些内容无法读取，原样另存为*");
}

// The hall shows the name: a whole one of many megabytes would take all the memory there is to draw.
TEST_F(EditedSave, ANameLongerThanTheGameWritesIsCutAndTheSaveKeptAsideAndTold) {
    const LogCapture log;
    std::string name;
    for (int i = 0; i < 400'000; ++i)
        name += "玉";
    const std::string edited = ReplaceAll(Middle(), "\"Name\": \"\",", fmt::format("\"Name\": \"{}\",", name));
    BootOn(edited);
    EXPECT_EQ(Player().Name, name.substr(0, UserManager::LongestText / 3 * 3));
    ExpectKeptAndTold(edited, "存档有些内容无法读取，原样另存为*");
}

// The largest float is written in its shortest form, which as a double is a little above it.
TEST_F(EditedSave, AFloatBroughtToItsLargestIsKeptAsideOnceAndTakenWholeAtTheStartsAfter) {
    const LogCapture log;
    const std::string edited = ReplaceAll(Middle(), "\"SpeedUpPower\": 26.805796,", "\"SpeedUpPower\": 1e39,");
    BootOn(edited);
    ExpectKeptAndTold(edited, "存档有些内容无法读取，原样另存为*");
    for (int start = 0; start < 3; ++start) {
        Play("restart\nhall");
        EXPECT_EQ(UserManager::Instance().StartNotice(), "") << start;
        EXPECT_FALSE(fs::exists(data / "player.dt.damaged-1")) << start;
    }
}

TEST_F(EditedSave, AFirstRoomOfTheWrongTypeIsKeptAsideWithItsPiecesAndTold) {
    const LogCapture log;
    const std::string edited = MiddleWithAListForItsFirstRoom();
    BootOn(edited);
    ExpectKeptAndTold(edited, "存档有些内容无法读取*");
}

TEST_F(EditedSave, AnEmptySaveIsKeptAsideAndToldAndANewGameBegins) {
    const LogCapture log;
    BootOn("");
    EXPECT_EQ(Hall().Level, 1);
    ExpectKeptAndTold("", "存档无法读取，已另存为*");
}

TEST_F(EditedSave, ThePlayedSavesAreTakenWhole) {
    const LogCapture log;
    for (const char* folder : {"early", "middle", "late"}) {
        Play(fmt::format("now 2027-02-01T10:00\nload ../saves/{}\nboot", folder));
        EXPECT_EQ(UserManager::Instance().StartNotice(), "") << folder;
        EXPECT_EQ(UserManager::Instance().DamagedSave, fs::path()) << folder << Join(log.lines, "\n");
    }
}

// The sanitizers' build finds any sum or product that overflows on the way.
TEST_F(EditedSave, ArithmeticOnCountsNearTheLargestIntStopsThere) {
    const std::pair<const char*, int> middle[] = {{"StarNum", 3}, {"Gold", 44680}, {"diamond", 30}, {"Essence", 590}};
    std::string huge = Middle();
    for (const auto& [count, value] : middle)
        huge =
            ReplaceAll(huge, fmt::format("\"{}\": {},", count, value), fmt::format("\"{}\": {},", count, INT_MAX - 5));
    BootOn(huge);
    EXPECT_EQ(Hall().GetStars(), INT_MAX);
    EXPECT_EQ(ThiefCtrl::TargetAmount(), INT_MAX);
    Play("hall\nmonkey 300");
}

} // namespace
} // namespace Quorvane

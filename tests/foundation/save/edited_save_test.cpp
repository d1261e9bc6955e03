/*
 * Starts the whole game on save files that were changed by hand and checks what is read, what the
 * player is told and which copy is kept. Each test builds its bytes from the middle save, either
 * by replacing text or through JSON, and hands them to BootOn. The hall is then played far enough
 * to show the message and to write a new save. UserManager holds the notice and the path of the
 * damaged copy, and the copies lie beside the save in the data folder. Tests that loop over cases
 * remove those copies after each one, so that the next case starts without them.
 */
#include <algorithm>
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
        // The order matters: loading puts the middle save in place, the write then replaces it,
        // and only the boot reads it. The clock is fixed so that the result does not depend on the
        // day of the run.
        Play("now 2027-02-01T10:00\nload ../saves/middle");
        Files::Write(save, bytes);
        Play("boot");
    }

    // Read from the source folder and not from the data folder, where playing overwrites the save.
    std::string Middle() const { return Files::Read(SourceFolder() / "tests/saves/middle/player.dt"); }

    /// The first room, with its pieces, wrapped in a list where a room's record belongs.
    std::string MiddleWithAListForItsFirstRoom() const {
        nlohmann::ordered_json middle = nlohmann::ordered_json::parse(Middle());
        nlohmann::ordered_json& first = middle["CurrentExhibition"]["RoomList"][0];
        // The explicit array call makes a list with one element. Plain braces around a single JSON
        // value may be taken as a copy of that value instead.
        first = nlohmann::ordered_json::array({first});
        return middle.dump(1);
    }

    /// The middle save with one value changed, at a JSON pointer. Under the tiger's prize, a prize waits to be taken.
    std::string MiddleWith(std::string_view pointer, const nlohmann::ordered_json& value) const {
        nlohmann::ordered_json middle = nlohmann::ordered_json::parse(Middle());
        // The whole prize is put in before the single value is changed, so that the change lands
        // on it and is not overwritten. The prize's other fields stay as given here.
        if (pointer.starts_with(kPrize))
            middle[nlohmann::ordered_json::json_pointer(kPrize)] = {
                {"Gold", 500},  {"JadeId", 900}, {"ProtoId", 146},   {"Icon", "Tiger-A-Honey"},
                {"StoneId", 1}, {"CoreId", 6},   {"CoreParams", ""}, {"ExhibitionTableId", 51},
                {"BoothId", 1}};
        middle[nlohmann::ordered_json::json_pointer(std::string(pointer))] = value;
        return middle.dump(1);
    }

    /// The names of the copies beside the save.
    std::vector<std::string> Copies() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(data.Path())) {
            // The dot at the end of the prefix keeps the save itself, player.dt, out of the list.
            if (const std::string name = entry.path().filename().string(); name.starts_with("player.dt."))
                names.push_back(name);
        }
        // A directory is listed in no particular order, so the names are sorted to be comparable.
        std::ranges::sort(names);
        return names;
    }

    static constexpr const char* kPrize = "/CurrentExhibition/TigerRoom/PrizeToTake";

    /// The hall comes up with the message, which names the copy, and the save's bytes are kept there as they were.
    void ExpectKeptAndTold(std::string_view bytes, std::string_view told) {
        // The script waits for the message, compares its text, closes it and then lets 11 seconds
        // pass, so that the game has written its own save before the files are compared.
        Play(fmt::format(
            "hall\nuntil MessageWnd 15\nexpect-text MessageWnd/m_Message {}\ntap MessageWnd/m_Confirm\nwait 11", told));
        // An ASSERT, since the checks below read this very file.
        ASSERT_EQ(UserManager::Instance().DamagedSave, data / "player.dt.damaged-1");
        EXPECT_THAT(UserManager::Instance().StartNotice(), testing::HasSubstr("\nplayer.dt.damaged-1\n"));
        EXPECT_EQ(Files::Read(data / "player.dt.damaged-1"), bytes);
        // If the two were equal, nothing would have been saved over the edited file and the kept
        // copy would prove little.
        EXPECT_NE(Files::Read(save), bytes) << "what was played is saved";
        // Removing the copy lets the next case in a loop find the number 1 free again.
        fs::remove(data / "player.dt.damaged-1");
    }

    const fs::path save = data / "player.dt";
};

TEST_F(EditedSave, ANumberOutOfItsFieldIsBroughtIntoItAndTheSaveKeptAsideAndTold) {
    // A number of 400 digits is beyond even a double, whose largest value is about 1.8e308, as is
    // 1e999.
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
        // The text is replaced directly, because passing such numbers through a JSON value could
        // change how they are written. The replaced text must match the middle save exactly.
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
    // The later of the two values is the one that counts.
    EXPECT_EQ(Hall().Gold, 50000);
    ExpectKeptAndTold(edited, "存档有些内容无法读取，原样另存为*");
}

// The hall shows the name: a whole one of many megabytes would take all the memory there is to draw.
TEST_F(EditedSave, ANameLongerThanTheGameWritesIsCutAndTheSaveKeptAsideAndTold) {
    const LogCapture log;
    std::string name;
    // Each character takes three bytes in UTF-8, so the name is 1,200,000 bytes long.
    for (int i = 0; i < 400'000; ++i)
        name += "玉";
    const std::string edited = ReplaceAll(Middle(), "\"Name\": \"\",", fmt::format("\"Name\": \"{}\",", name));
    BootOn(edited);
    // Dividing by 3 and multiplying again drops the remainder, so the cut falls between
    // characters: a limit of 1000 bytes would keep 999, which is 333 characters.
    EXPECT_EQ(Player().Name, name.substr(0, UserManager::LongestText / 3 * 3));
    ExpectKeptAndTold(edited, "存档有些内容无法读取，原样另存为*");
}

// The largest float is written in its shortest form, which as a double is a little above it.
TEST_F(EditedSave, AFloatBroughtToItsLargestIsKeptAsideOnceAndTakenWholeAtTheStartsAfter) {
    const LogCapture log;
    // 1e39 is above the largest float, about 3.4e38, though a double holds it easily.
    const std::string edited = ReplaceAll(Middle(), "\"SpeedUpPower\": 26.805796,", "\"SpeedUpPower\": 1e39,");
    BootOn(edited);
    ExpectKeptAndTold(edited, "存档有些内容无法读取，原样另存为*");
    // The save written after the first start now holds the largest float. Reading it back must not
    // count as out of range, or each start would keep another copy and tell the player again.
    for (int start = 0; start < 3; ++start) {
        Play("restart\nhall");
        EXPECT_EQ(UserManager::Instance().StartNotice(), "") << start;
        EXPECT_FALSE(fs::exists(data / "player.dt.damaged-1")) << start;
    }
}

TEST_F(EditedSave, AFirstRoomOfTheWrongTypeIsKeptAsideWithItsPiecesAndTold) {
    const LogCapture log;
    // The room's data is still complete inside the list, so the kept copy is the only place where
    // its pieces survive as they were.
    const std::string edited = MiddleWithAListForItsFirstRoom();
    BootOn(edited);
    ExpectKeptAndTold(edited, "存档有些内容无法读取*");
}

TEST_F(EditedSave, AnEmptySaveIsKeptAsideAndToldAndANewGameBegins) {
    const LogCapture log;
    BootOn("");
    // Level 1 is the sign of a new game. The message differs from the other cases, as nothing at
    // all could be read.
    EXPECT_EQ(Hall().Level, 1);
    ExpectKeptAndTold("", "存档无法读取，已另存为*");
}

/// How a start takes a save.
enum class Taken {
    Whole,       ///< Played without a word, and nothing kept.
    PassingOver, ///< Played without a word, and the file kept once as another version's.
    Told,        ///< The player is told, and the file kept as damaged.
};

TEST_F(EditedSave, ASavedIdThatNamesNoRowStartsToTheHallAndIsToldOnlyWhereSomethingOfThePlayersIsLost) {
    // Each case changes a single value, so the outcome belongs to that field alone. Cases under
    // the tiger's prize also get the waiting prize that MiddleWith puts in.
    const struct {
        const char* pointer;
        Taken taken;
    } cases[] = {
        {"/CurrentExhibition/RoomList/1/ProtoId", Taken::Told},
        {"/CurrentExhibition/RoomList/0/TableList/0/ProtoId", Taken::Told},
        {"/CurrentExhibition/BuildingSkins/1/ProtoId", Taken::Told},
        {"/CurrentExhibition/Villa/VillaTreeList/0/Id", Taken::Told},
        {"/CurrentExhibition/Villa/VillaTreeList/0/ProtoId", Taken::Told},
        {"/CurrentExhibition/Villa/VillaBirdList/0/Id", Taken::Told},
        {"/CurrentExhibition/Villa/FishInfoList/0/ID", Taken::Told},
        {"/CurrentExhibition/Villa/FishFoodCapacityLevel", Taken::Told},
        {"/CurrentExhibition/Level", Taken::Told},
        {"/CurrentExhibition/TourBusLevel", Taken::Told},
        {"/CurrentExhibition/DigShop/Level", Taken::Told},
        {"/CurrentExhibition/DigShop/WorkerList/0", Taken::Told},
        {"/CurrentExhibition/DigShop/CasherList/0", Taken::Told},
        {"/CurrentExhibition/TigerRoom/PrizeToTake/ExhibitionTableId", Taken::Told},
        {"/CurrentExhibition/TigerRoom/PrizeToTake/ProtoId", Taken::Told},
        {"/CurrentExhibition/TigerRoom/PrizeToTake/CoreId", Taken::Told},
        {"/SawTableForSlice", Taken::Told},
        {"/NewVipSystemBook/CurrentLevel", Taken::Told},
        {"/CurrentExhibition/PSpecialGiftDate/0/key", Taken::PassingOver},
        {"/NewVipSystemBook/VipSyetemList/0/Id", Taken::PassingOver},
        {"/CurrentExhibition/RoomList/0/TableList/0/Jades/0/ProtoId", Taken::Whole},
        {"/CurrentExhibition/RoomList/0/TableList/0/Jades/0/CoreId", Taken::Whole},
        {"/CurrentExhibition/WuNiuRoom/ShowActivity", Taken::Whole},
        {"/CurrentExhibition/WuNiuRoom/ActivityList/0/ProtoId", Taken::Whole},
        {"/CurrentExhibition/WuNiuRoom/ActivityList/0/Jades/0/ProtoId", Taken::Whole},
        {"/CurrentExhibition/TigerRoom/FightingActivity", Taken::Whole},
        {"/CurrentExhibition/TigerRoom/ActivityList/1/ProtoId", Taken::Whole},
        {"/CurrentExhibition/TigerRoom/ActivityList/1/Jades/0/CoreId", Taken::Whole},
        {"/CurrentExhibition/TigerRoom/PrizeToTake/BoothId", Taken::Whole},
        {"/CurrentExhibition/TigerRoom/PrizeToTake/StoneId", Taken::Whole},
        {"/CurrentExhibition/BuildingSkins/1/BuildingId", Taken::Whole},
        {"/CurrentExhibition/QuestRecord/List1/0/ProtoId", Taken::Whole},
        {"/CurrentExhibition/VillTaskRecord/List3/0/ProtoId", Taken::Whole},
        {"/CurrentExhibition/PSpecialGiftDate/0/giftDate/0/itemID", Taken::Whole},
        {"/CurrentExhibition/Villa/VillaTreeList/0/SpeedTimes/0/Id", Taken::Whole},
        {"/CurrentExhibition/Villa/VillaBirdList/0/TreeProtoId", Taken::Whole},
        {"/UnlockCarveStyleList/0", Taken::Whole},
        {"/NoviceMissionBook/CurrentMission", Taken::Whole},
        {"/NoviceMissionBook/RecordList/0/ProtoId", Taken::Whole},
        {"/NewVipSystemBook/VipSyetemList/0/ProtoId", Taken::Whole},
    };
    constexpr int kNoRow = 999999;
    const LogCapture log;
    for (const auto& [pointer, taken] : cases) {
        SCOPED_TRACE(pointer);
        const std::string edited = MiddleWith(pointer, kNoRow);
        BootOn(edited);
        // Reaching the hall is itself part of the check, as the unknown id must not stop the start
        // on any of these paths.
        Play("hall");
        const std::string notice = UserManager::Instance().StartNotice();
        switch (taken) {
        case Taken::Whole:
            EXPECT_EQ(notice, "");
            // No copy of either kind may exist here, so a silent backup would fail the case as
            // well.
            EXPECT_THAT(Copies(), testing::IsEmpty());
            break;
        case Taken::PassingOver:
            EXPECT_EQ(notice, "");
            EXPECT_THAT(Copies(), testing::ElementsAre("player.dt.other-version"));
            break;
        case Taken::Told:
            EXPECT_THAT(notice, testing::StartsWith("存档有些内容无法读取"));
            EXPECT_THAT(Copies(), testing::ElementsAre("player.dt.damaged-1"));
            break;
        }
        // Copies returns a finished list, so files can be deleted while it is walked. A copy left
        // behind would be counted in the next case.
        for (const std::string& copy : Copies())
            fs::remove(data / copy);
    }
}

TEST_F(EditedSave, APrizeOfGoldBelowZeroReadsAsNoneAndIsTold) {
    const LogCapture log;
    // The path begins with the prize's own, so a complete prize is put in first and only its gold
    // is made negative.
    const std::string edited = MiddleWith(std::string(kPrize) + "/Gold", -20000);
    BootOn(edited);
    EXPECT_EQ(Hall().TigerRoom.PrizeToTake.Gold, 0);
    Play("hall");
    // Handing over -20000 would leave 44680 - 20000 = 24680. The comparison allows for more gold,
    // as the hall may earn some while it is played.
    EXPECT_GE(Hall().Gold, 44680) << "the prize is handed over at the hall's start";
    ExpectKeptAndTold(edited, "存档有些内容无法读取*");
}

// The counterpart of the edited cases: saves that were played and not changed must bring no
// notice, no damaged copy and no other-version copy.
TEST_F(EditedSave, ThePlayedSavesAreTakenWhole) {
    const LogCapture log;
    for (const char* folder : {"early", "middle", "late"}) {
        Play(fmt::format("now 2027-02-01T10:00\nload ../saves/{}\nboot", folder));
        EXPECT_EQ(UserManager::Instance().StartNotice(), "") << folder;
        EXPECT_EQ(UserManager::Instance().DamagedSave, fs::path()) << folder << Join(log.lines, "\n");
        EXPECT_FALSE(
            fs::exists(data.Path() / (std::string(UserManager::SaveFileName) + UserManager::OtherVersionSuffix)))
            << folder;
    }
}

// The sanitizers' build finds any sum or product that overflows on the way.
TEST_F(EditedSave, ArithmeticOnCountsNearTheLargestIntStopsThere) {
    // The values must be those in the middle save, since each replacement looks for the name and
    // the value together.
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

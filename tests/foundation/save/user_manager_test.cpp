/*
 * Drives the game's saving from the outside: each test puts a file, a link or a fault in place,
 * starts the user manager or a whole scripted game, and judges by what then lies on disk. First a
 * player with a value in each field goes through JSON and back. The tests on the small hand-made
 * tables start one manager on a chosen text and read the file afresh. The scripted ones play a
 * whole game on a data folder with links or a full device. The manager is a singleton, so it has
 * to be deleted before a test can start it on another file.
 */
#include "channel/backend/network_config.h"
#include "guide/records/guide_progress.h"
#include "platform/host/files.h"
#include "platform/host/preferences.h"
#include "platform/scene/world.h"
#include "support/game_test.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/save_test.h"
#include "support/self_signed_certificate.h"

namespace Quorvane {
namespace {

using testing::HasSubstr;

/// Gives every field of a record, at any depth, a value of its own, and every list two elements.
void Fill(Field field, int& next) {
    std::shared_ptr<void> owner;
    switch (field.type->kind) {
    case FieldKind::Record:
        for (const NamedField& member : FieldList(field))
            Fill(member, next);
        break;
    case FieldKind::SharedRecord:
        Fill(field.type->newRecord(owner, field.address), next);
        break;
    case FieldKind::List:
        // Two elements, because the test looks at index 1, and one element could not show a
        // changed order.
        field.type->resize(field.address, 2);
        for (size_t i = 0; i < 2; ++i)
            Fill(field.type->element(field.address, i), next);
        break;
    case FieldKind::String:
        // The quote has to be escaped in JSON and the character takes several bytes in UTF-8, so
        // each string tries both. The counter goes up before it is used: the first value filled,
        // if a string, ends in 1.
        field.As<std::string>() = "玉\"|" + std::to_string(++next);
        break;
    case FieldKind::Long:
        // Above 2,147,483,647, the most that 32 bits with a sign hold, so a value narrowed to an
        // int on its way would come back different.
        field.As<int64_t>() = 5'000'000'000 + ++next;
        break;
    case FieldKind::Float:
        // Has a fraction, so that reading it as a whole number would show: as the third value
        // filled it is about 3.1.
        field.As<float>() = 0.1f + ++next;
        break;
    default:
        // Whatever kind is not named above is written through an int. The counter is shared by the
        // whole recursion, so no two of these ints are equal and swapped fields would show.
        field.As<int>() = ++next;
    }
}

TEST(SaveFormat, EveryRecordSurvivesWritingAndReading) {
    UPlayer written;
    int values = 0;
    Fill(FieldOf(written), values);

    UPlayer read;
    std::vector<std::string> problems;
    FromJson(ToJson(written), read, &problems);
    EXPECT_THAT(problems, testing::IsEmpty());
    EXPECT_EQ(ToJson(read), ToJson(written));
    // The two texts would also agree if writing left a field out both times, so one value deep in
    // the nested lists is compared in the objects themselves. The read side uses at(), which
    // throws if a list came back too short.
    EXPECT_EQ(read.CurrentExhibition.TigerRoom.ActivityList.at(1)->Jades.at(1)->Icon,
              written.CurrentExhibition.TigerRoom.ActivityList[1]->Jades[1]->Icon);
}

class Saving : public HostTest {
protected:
    Saving() {
        LoadRows<PExhibition>(R"([{"id":9}])");
        // Room 4 and table 8 belong to other owners and stand among the rows that fit. Only room 5
        // belongs to exhibition 9, and only tables 7 and 6 belong to room 5, so a new game that
        // ignored the owner would show.
        LoadRows<PExhibitionRoom>(R"([{"id":4,"exhibition_id":8}, {"id":5,"exhibition_id":9}])");
        LoadRows<PExhibitionTable>(
            R"([{"id":7,"exhibition_room":5}, {"id":8,"exhibition_room":4}, {"id":6,"exhibition_room":5}])");
        // Two rows make 2 the highest level, which is what the tests with a level of 40 or 0 in
        // the save are held against.
        LoadRows<PTicketFeeLevel>(R"([{"id":1}, {"id":2}])");
        LoadRows<PBeginnerGuide>(R"([{"id":1,"group":3}])");
        LoadRows<PVIPSystem>(R"([{"id":1}, {"id":2}])");
        // The 70 is how later tests recognise a new game: the saves they start from hold other
        // gold or none that can be read.
        LoadRows<PConfig>(R"([{"key":"PlayerInitialGold","value":"70"}, {"key":"PlayerInitialDiamond","value":"3"}])");
    }

    // The file must be there before Startup, which reads it. A test that has started a manager
    // already deletes that instance first.
    void StartFrom(std::string_view save) {
        Files::Write(file, save);
        UserManager::Instance().Startup();
    }

    // Read from disk at each call, not taken from the running player, so a change that still waits
    // to be written does not show here.
    UPlayer Stored() const {
        UPlayer player;
        FromJson(Files::Read(file), player);
        return player;
    }

    const std::filesystem::path file = data.Path() / "player.dt";
};

// No save exists here, and the guide flag set beforehand stands for one left by an earlier game.
TEST_F(Saving, ANewGameIsWrittenAtOnceAndRestartsTheGuide) {
    Service<Preferences>().SetInt(GuideFlagKey(3), 1);
    UserManager::Instance().Startup();

    const UExhibition hall = Stored().CurrentExhibition;
    EXPECT_EQ(std::tuple(hall.Id, hall.ProtoId, hall.Gold, hall.diamond), std::tuple(1, 9, 70, 3));
    ASSERT_EQ(hall.RoomList.size(), 1u);
    const UExhibitionRoom& room = *hall.RoomList[0];
    // Numbers are given out from the hall down: hall 1, room 2, then its tables, so the second
    // table has 4. It is row 6, because the tables keep the order of their rows and row 8 is
    // passed over.
    EXPECT_EQ(std::tuple(room.Id, room.ProtoId, room.DoorState), std::tuple(2, 5, 1));
    ASSERT_EQ(room.TableList.size(), 2u);
    EXPECT_EQ(std::tuple(room.TableList[1]->Id, room.TableList[1]->ProtoId), std::tuple(4, 6));
    EXPECT_EQ(Stored().Id, Service<Host>().DeviceId());
    EXPECT_FALSE(Service<Preferences>().HasKey(GuideFlagKey(3)));
}

TEST_F(Saving, AnOddSaveIsPlayedAsFarAsItMakesSense) {
    LogCapture log;
    Service<Preferences>().SetInt(GuideFlagKey(3), 1);
    // Each oddity has its own check below: an unknown field, text where a number belongs, a level
    // beyond the table, a null room, and the number 77, which no table row has.
    const std::string odd =
        R"({"Future":1, "LastLogoutTime":1234, "CurrentExhibition":{"ProtoId":9, "Gold":55, "Level":"high",
        "TicketLevel":40, "BuildingSkins":[{"ProtoId":77}], "Villa":{"FishInfoList":[{"ID":77}]},
        "RoomList":[null, {"ProtoId":77}, {"ProtoId":5, "TableList":[{"ProtoId":77}, {"ProtoId":7, "Level":2}]}]},
        "NewVipSystemBook":{"Id":1, "CurrentLevel":99, "VipSyetemList":[{"Id":77}, {"Id":2}]}})";
    StartFrom(odd);

    EXPECT_EQ(Files::Read(UserManager::Instance().DamagedSave), odd) << "what was not taken is kept";
    EXPECT_THAT(UserManager::Instance().StartNotice(), testing::StartsWith("存档有些内容无法读取"));
    // Gold is taken as it is. The level that was text falls back to 1, and the ticket level of 40
    // comes down to 2, the last row.
    EXPECT_EQ(std::tuple(Hall().Gold, Hall().Level, Hall().TicketLevel), std::tuple(55, 1, 2));
    EXPECT_EQ(Player().SawTableLevel, 1);
    EXPECT_EQ(Hall().RoomList.size(), 1u);
    EXPECT_EQ(Hall().GetTableByProtoId(77), nullptr);
    EXPECT_EQ(Hall().GetTableByProtoId(7)->Level, 0) << "a table without a jade has no level";
    EXPECT_EQ(Hall().BuildingSkins.size() + Hall().Villa.FishInfoList.size(), 0u);
    EXPECT_EQ(Player().NewVipSystemBook.CurrentLevel, 2);
    EXPECT_EQ(Player().NewVipSystemBook.VipSyetemList.size(), 1u);
    EXPECT_EQ(UserManager::Instance().LastOfflineTime, 1234);
    // Unlike after a new game, the guide's flag stays, since this save is still the one being
    // played.
    EXPECT_TRUE(Service<Preferences>().HasKey(GuideFlagKey(3)));
}

// As a newer version writes it, or an update's tables leave it: a field that this version does not know, a festival
// that is over, a VIP task of a level that has gone, and a level below its track.
TEST_F(Saving, WhatAnotherVersionWroteIsPlayedWithoutAWordAndKeptAsideOnce) {
    LogCapture log;
    const std::string other =
        R"({"NewerVersionField":7, "CurrentExhibition":{"ProtoId":9, "Gold":55, "TicketLevel":0, "PSpecialGiftDate":[
        {"key":77, "pickUpCount":3}], "RoomList":[{"ProtoId":5, "Later":{"a":1}, "TableList":[{"ProtoId":7}]}]},
        "NewVipSystemBook":{"Id":1, "CurrentLevel":2, "VipSyetemList":[{"Id":77}, {"Id":2}]}})";
    const std::filesystem::path aside = file.string() + UserManager::OtherVersionSuffix;
    // Counts each file beside the save whose name begins with the save's, so a second copy under
    // another suffix or number would be found too.
    const auto copies = [&] {
        return std::ranges::count_if(std::filesystem::directory_iterator(data.Path()), [](const auto& entry) {
            return entry.path().filename() != "player.dt" && entry.path().filename().string().starts_with("player.dt");
        });
    };

    StartFrom(other);
    EXPECT_EQ(UserManager::Instance().StartNotice(), "");
    EXPECT_EQ(UserManager::Instance().DamagedSave, std::filesystem::path());
    EXPECT_EQ(Files::Read(aside), other);
    EXPECT_EQ(std::tuple(Hall().Gold, Hall().TicketLevel, Hall().PSpecialGiftDate.size()), std::tuple(55, 1, 0u));
    EXPECT_THAT(log.lines, testing::IsEmpty()) << "only the information's level tells of it";
    // No ten seconds are waited for: after a single frame the file must already differ from what
    // was found.
    Frames(1);
    EXPECT_NE(Files::Read(file), other) << "the save is written as this version has it";

    // The same file again, as when the rewrite did not happen or that version wrote it once more.
    for (const std::string& found : {other, Files::Read(file), other}) {
        UserManager::DeleteInstance();
        StartFrom(found);
        EXPECT_EQ(UserManager::Instance().StartNotice(), "");
        // The list of the loop is built before its first round, so the middle text is the save as
        // rewritten after the first start. That one needs no copy, and the other two find theirs
        // already made.
        EXPECT_EQ(copies(), 1);
        EXPECT_EQ(Files::Read(aside), other);
    }
}

TEST_F(Saving, ASaveThatCannotBePlayedIsKeptAsideAndANewGameBegins) {
    LogCapture log;
    // Keyed by path, so a name used twice would overwrite its entry and leave fewer than four.
    std::map<std::filesystem::path, std::string> kept;
    for (const char* damaged : {R"({"CurrentExhibition":{"Gol)", "[1]", "{}", ""}) {
        UserManager::DeleteInstance();
        StartFrom(damaged);
        EXPECT_EQ(Stored().CurrentExhibition.Gold, 70) << damaged;
        kept[UserManager::Instance().DamagedSave] = damaged;
    }
    EXPECT_EQ(kept.size(), 4u);
    for (const auto& [path, text] : kept)
        EXPECT_EQ(Files::Read(path), text);
}

// So that a player who puts the kept save back can put back the guide's progress with it, under the same number.
TEST_F(Saving, ASaveThatGivesWayToANewGameIsKeptWithThePreferences) {
    LogCapture log;
    Service<Preferences>().SetInt(GuideFlagKey(3), 1);
    // Takes number 1 for the preferences only. The save could still have had 1, but both must go
    // on to 2 to stay a pair.
    Files::Write(data / "preferences.json.damaged-1", "kept by an earlier start");
    StartFrom("[1]");

    EXPECT_EQ(Files::Read(data / "player.dt.damaged-2"), "[1]");
    Preferences kept;
    kept.Open(data / "preferences.json.damaged-2");
    EXPECT_EQ(kept.GetInt(GuideFlagKey(3)), 1);
    EXPECT_FALSE(Service<Preferences>().HasKey(GuideFlagKey(3))) << "the new game's guide begins again";
    // The line breaks around each name require it to stand on a line of its own in the notice.
    EXPECT_THAT(UserManager::Instance().StartNotice(),
                testing::AllOf(HasSubstr("\nplayer.dt.damaged-2\n"), HasSubstr("\npreferences.json.damaged-2\n")));
}

TEST_F(Saving, AChangeIsWrittenAfterTenRealSecondsThatCountOnlyWhileOneIsWaiting) {
    UserManager::Instance().Startup();
    Time::SetScale(2);
    // At twice the speed, 31 real seconds are 62 of the game, just over one minute. They also pass
    // before the change is made, so a countdown that ran without one would write the name too
    // early.
    RunFor(31);
    EXPECT_EQ(Player().OnlineTime, 1) << "minutes played are game time";

    Player().SetName("玉");
    RunFor(9.9);
    EXPECT_EQ(Stored().Name, "");
    RunFor(0.2);
    EXPECT_EQ(Stored().Name, "玉");
}

TEST_F(Saving, AChangeWaitsTenRealSecondsAlsoInSlowFrames) {
    UserManager::Instance().Startup();
    RunFor(11);
    const struct {
        // The margin grows with the frame, as writing can only happen in one. With frames of a
        // second, the change is still unwritten after 11 seconds and must be on disk after 12.
        double frameLength, unwrittenFor, writtenAfter;
    } cases[] = {{1.0 / 60, 9.9, 10.1}, {0.1, 9.9, 10.2}, {1, 11, 12}};
    for (const auto& [length, unwrittenFor, writtenAfter] : cases) {
        frameLength = length;
        RunFor(1);
        Player().SetName(fmt::format("{}", length));
        RunFor(unwrittenFor);
        EXPECT_NE(Stored().Name, Player().Name) << length;
        RunFor(writtenAfter - unwrittenFor);
        EXPECT_EQ(Stored().Name, Player().Name) << length;
    }
}

TEST_F(Saving, AFailedWriteIsTriedAgainAndAStoppedOneIsNotMade) {
    UserManager& manager = UserManager::Instance();
    manager.Startup();
    std::filesystem::remove(file);
    // A folder that is not empty cannot be replaced by renaming a file onto it, so the write fails
    // even for root.
    std::filesystem::create_directories(file / "in the way");

    LogCapture log(LogLevel::Error);
    Hall().Gold = 1;
    manager.MaybeChanged(true);
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("could not be written")));
    std::filesystem::remove_all(file);
    // Nothing changes in between: the failed write has to be repeated by itself once the way is
    // clear.
    RunFor(10.1);
    EXPECT_EQ(Stored().CurrentExhibition.Gold, 1);

    manager.StopWriteArchive = true;
    Hall().Gold = 2;
    // Pausing writes at once otherwise, so the gold that stays at 1 shows that the stop holds
    // there too.
    world.SendPause(true);
    EXPECT_EQ(Stored().CurrentExhibition.Gold, 1);
}

/// Stores something on pausing, as the fountain does, and then fails.
struct Absentee : Object {
    void OnPause(const NotifyArgs&) {
        Hall().fountainProduceGold = 12;
        throw std::runtime_error("a broken listener");
    }
    // The time of leaving has to be read during the notification, because it is back at -1 once
    // resuming is over.
    void OnResume(const NotifyArgs&) { awaySince = UserManager::Instance().LastOfflineTime; }

    int64_t awaySince = 0;
};

TEST_F(Saving, GoingAwayWritesWhatListenersStoreEvenIfOneFailsAndTheAbsenceIsToldOnce) {
    UserManager::Instance().Startup();
    Absentee listener;
    ExNotify::Instance().RegisterNotify(APPLICATION_PAUSE, &Absentee::OnPause, &listener);
    ExNotify::Instance().RegisterNotify(APPLICATION_RESUME, &Absentee::OnResume, &listener);
    const int64_t leftAt = DateTime::Now().UnixSeconds();

    LogCapture log;
    world.SendPause(true);
    EXPECT_EQ(Stored().CurrentExhibition.fountainProduceGold, 12);
    EXPECT_EQ(Stored().LastLogoutTime, leftAt);

    // Moves the wall clock on by ten minutes, so the time of leaving cannot be mistaken for that
    // of the return.
    Service<Clock>().ShiftWall(600);
    world.SendPause(false);
    EXPECT_EQ(listener.awaySince, leftAt);
    EXPECT_EQ(UserManager::Instance().LastOfflineTime, -1);
}

using Closing = GameTest;

TEST_F(Closing, LeavesFirstAlsoWhenTheGameAskedToQuit) {
    // The logout time is set to 0 so that a later value above 0 can only come from leaving.
    Play("hall\nput CurrentExhibition.Gold 4321\nput LastLogoutTime 0");
    // As when the publisher ends the play time of a minor.
    World::Current().RequestQuit();
    Play("restart\nboot\nexpect CurrentExhibition.Gold 4321\nexpect LastLogoutTime > 0");
}

using LinkedSave = GameTest;

// As a player keeps them in a folder that is synced elsewhere: what is played reaches that folder, and the links stay.
TEST_F(LinkedSave, TheSaveAndThePreferencesAreWrittenWhereTheirLinksLead) {
    namespace fs = std::filesystem;
    const TempFolder synced;
    Play("now 2027-02-01T10:00\nload ../saves/middle");
    for (const char* file : {"player.dt", "preferences.json"}) {
        fs::rename(data / file, synced / file);
        // A relative link is resolved from the folder it stands in, not from the working
        // directory, so its target is given relative to the data folder.
        fs::create_symlink(synced.Path().lexically_relative(data.Path()) / file, data / file);
    }
    // Emptied, so that the guide's key found at the end must have been written through the link.
    Files::Write(synced / "preferences.json", "{}");
    Play("hall\nput Name 玉\nrestart\nboot\nexpect Name 玉");

    for (const char* file : {"player.dt", "preferences.json"})
        EXPECT_TRUE(fs::is_symlink(data / file)) << file;
    EXPECT_EQ(UserManager::ReadSave(Files::Read(synced / "player.dt"))->Name, "玉");
    EXPECT_THAT(Files::Read(synced / "preferences.json"), HasSubstr(GuideFlagKey(1)));
}

using FullDisk = GameTest;

// The save's draft leads to a device that is always full, so that writing it fails as on a full disk.
TEST_F(FullDisk, ThePlayerIsToldOnceThatNothingIsSavedAndAgainWhenItIsAndFailsOnceMore) {
    const std::filesystem::path draft = data.Path() / "player.dt.tmp";
    const auto fill = [&] { std::filesystem::create_symlink("/dev/full", draft); };
    LogCapture log(LogLevel::Error);
    Play("hall");
    fill();
    // The wait of 30 seconds leaves room for further failed tries, none of which may open the
    // window again.
    Play(
        "put CurrentExhibition.Gold 4321\n"
        "until MessageWnd 11\n"
        "expect-text MessageWnd/m_Message 存储空间已满*\n"
        "tap MessageWnd/m_Confirm\n"
        "put CurrentExhibition.Gold 4322\n"
        "wait 30\n"
        "expect-hidden MessageWnd");
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("No space left on device")));
    EXPECT_GE(log.lines.size(), 3u) << "it is tried again";

    // Removes the link, not the device it leads to, so the next try can write a real draft.
    std::filesystem::remove(draft);
    Play("until TipWnd 11\nexpect-text TipWnd/m_Text 存档恢复正常*\nexpect-hidden MessageWnd");
    EXPECT_EQ(UserManager::ReadSave(Files::Read(data.Path() / "player.dt"))->CurrentExhibition.Gold, 4322);

    fill();
    Play("put CurrentExhibition.Gold 4323\nuntil MessageWnd 11");
    std::filesystem::remove(draft);
}

// A folder where the draft belongs fails neither for space nor for permission: the player hears only that the save
// cannot be written, and the save on disk stays the last one that was.
TEST_F(FullDisk, AnyOtherFailureIsToldPlainlyAndLeavesTheLastSaveWhole) {
    const std::filesystem::path save = data.Path() / "player.dt";
    LogCapture log(LogLevel::Error);
    Play("hall\nput CurrentExhibition.Gold 4321\nwait 11");
    // Opening a folder for writing fails with an error of its own, neither that of a full disk nor
    // that of a missing permission.
    std::filesystem::create_directory(data.Path() / "player.dt.tmp");
    Play(
        "put CurrentExhibition.Gold 4322\n"
        "until MessageWnd 11\n"
        "expect-text MessageWnd/m_Message 存档无法写入*");
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("Is a directory")));
    EXPECT_EQ(UserManager::ReadSave(Files::Read(save))->CurrentExhibition.Gold, 4321);
}

TEST_F(Saving, AStartWithoutNetworkLogsInWhenItComesAndKeepsTheUserIdWhenItGoes) {
    const std::string certificate = data / "backend.pem";
    WriteCertificate(certificate);
    // One file holds both the certificate and its key. Being self-signed, it is also given to the
    // client as the authority to check against.
    LoopbackServer<httplib::SSLServer> server(certificate.c_str(), certificate.c_str());
    server.Post("/api/user/auth", [](const httplib::Request&, httplib::Response& reply) {
        reply.body = R"({"code":"0","data":{"token":"t","uid":"1","userid":"U7","sdkid":"s","timestamp":"5"}})";
    });
    LogCapture log;
    Set("backend.url=" + server.Start());
    Set("network.ca_file=" + certificate);
    Set("network.reachability=none");
    UserManager::Instance().Startup();
    EXPECT_EQ(Player().UserId, "NotReachable");

    Set("network.reachability=carrier");
    ASSERT_TRUE(RunUntil([] { return NetworkConfig::Session().IsLoginSuccess; }));
    Set("network.reachability=none");
    ASSERT_TRUE(RunUntil([] { return !NetworkConfig::Session().IsLoginSuccess; }));
    // The id comes from the reply's userid, not its uid, and outlasts the session that brought it.
    EXPECT_EQ(Player().UserId, "U7");
}

TEST_F(Saving, TheGuidesBackupFillsOnlyThePreferencesThatAreMissing) {
    UserManager& manager = UserManager::Instance();
    // Comes first because Guid is used right after it.
    manager.LoadPlayerGuid();
    manager.Guid->AddNewGuid("begun", 1);
    manager.Guid->AddNewGuid("dropped", 1);
    manager.Guid->RemoveNewGuid("dropped");
    manager.Guid->AddLastGuid("last", 4);
    manager.Guid->AddLastGuid("last", 5);
    manager.SaveNewGuid();

    auto& preferences = Service<Preferences>();
    // Differs from the 1 in the backup, so it shows that a preference already there wins, while
    // the missing one is filled with 5, the later of its two values.
    preferences.SetInt("begun", 9);
    manager.LoadPlayerGuid();
    manager.CheckUserNewGuid();
    EXPECT_EQ(preferences.GetInt("begun"), 9);
    EXPECT_EQ(preferences.GetInt("last"), 5);
    EXPECT_FALSE(preferences.HasKey("dropped"));
}

} // namespace

} // namespace Quorvane

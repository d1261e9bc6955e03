#include "foundation/save/user_manager.h"

#include <cerrno>

#include "channel/backend/network_config.h"
#include "channel/backend/network_helper.h"
#include "channel/backend/network_monitor.h"
#include "channel/event_tracking.h"
#include "channel/json_object.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/save_repair.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/window_names.h"
#include "foundation/util/util.h"
#include "guide/records/guide_progress.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/host/host.h"
#include "platform/host/preferences.h"
#include "rewards/quests/quest_manager.h"

namespace Quorvane {
namespace {

constexpr float kStoreSeconds = 10;
constexpr float kSecondsInAMinute = 60;
constexpr int64_t kSecondsBetweenUploads = 8 * 60 * 60;

constexpr const char* kFullDiskText = "存储空间已满，存档无法写入。\n腾出空间之前，新的进度不会保存。";
constexpr const char* kReadOnlyText = "存档文件夹不允许写入，\n新的进度不会保存。";
constexpr const char* kUnwritableText = "存档无法写入，\n新的进度不会保存。";
constexpr const char* kWrittenAgainText = "存档恢复正常，进度已保存。";

constexpr const char* kReplacedText = "存档无法读取，已另存为\n{0}\n游戏将从头开始。";
constexpr const char* kReplacedWithPreferencesText = "存档无法读取，已另存为\n{0}\n设置也另存为\n{1}\n游戏将从头开始。";
constexpr const char* kRepairedText = "存档有些内容无法读取，原样另存为\n{0}\n其余的进度照常继续。";
constexpr const char* kUnreadableText = "存档无法打开，这次游戏从头开始，\n进度不会保存，原来的存档保持不动。";
constexpr const char* kUnkeptFullDiskText = "存档已损坏，存储空间又已满，\n无法另存一份，这次的进度不会保存。";
constexpr const char* kUnkeptReadOnlyText = "存档已损坏，文件夹又不允许写入，\n无法另存一份，这次的进度不会保存。";
constexpr const char* kUnkeptText = "存档已损坏，又无法另存一份，\n这次的进度不会保存。";

/// What the player is told of a file that could not be written, by what they can do about it: on a full disk, in a
/// folder that is read-only, and for any other cause. The log has the details.
struct WriteFailureTexts {
    const char* fullDisk;
    const char* readOnly;
    const char* other;

    const char* For(const std::error_code& error) const {
        if (error == std::errc::no_space_on_device || error == std::errc::file_too_large || error.value() == EDQUOT)
            return fullDisk;
        if (error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
            error == std::errc::operation_not_permitted)
            return readOnly;
        return other;
    }
};

/// Of a save that could not be written.
constexpr WriteFailureTexts kUnwrittenSave = {kFullDiskText, kReadOnlyText, kUnwritableText};
/// Of a damaged save of which no copy could be written.
constexpr WriteFailureTexts kUnkeptSave = {kUnkeptFullDiskText, kUnkeptReadOnlyText, kUnkeptText};

std::filesystem::path InDataFolder(const char* name) {
    return Service<Host>().PersistentFolder() / name;
}

} // namespace

void UserManager::Startup() {
    LoadUserData();
    Owner->LastLoginTime = Util::NowUnixTime();
    MaybeChanged();
    LastOfflineTime = Owner->LastLogoutTime;
    WatchNetwork();
}

std::unique_ptr<UPlayer> UserManager::ReadSave(std::string_view text, SaveChanges* changes) {
    if (text.empty())
        throw std::runtime_error("it is empty");

    auto player = std::make_unique<UPlayer>();
    SaveChanges found;
    FromJson(text, *player, &found.lost, &found.passedOver, LongestText);
    FitSaveToTables(*player, found);
    if (!FindRow<PExhibition>(player->CurrentExhibition.ProtoId) || player->CurrentExhibition.RoomList.empty())
        throw std::runtime_error("it holds no museum");
    if (changes)
        *changes = std::move(found);
    return player;
}

void UserManager::LoadUserData() {
    const std::filesystem::path file = InDataFolder(SaveFileName);
    std::optional<std::string> text;
    try {
        text = Files::ReadIfPresent(file);
    } catch (const std::system_error& error) {
        // The save may be whole and only out of reach for now: a new game written over it would end it.
        Log::Error("The save cannot be read: {}", error.what());
        PlayWithoutSaving(Trouble::Unreadable);
        CreateDefaultUser();
        return;
    }
    if (!text) {
        CreateDefaultUser();
        return;
    }

    SaveChanges changes;
    try {
        Owner = ReadSave(*text, &changes);
    } catch (const std::exception& error) {
        changes.lost.push_back(error.what());
    }
    if (!changes.passedOver.empty())
        Log::Info("The save holds what this version passes over: {}", Join(changes.passedOver, "; "));
    if (changes.lost.empty()) {
        if (!changes.passedOver.empty())
            KeepOtherVersionsSave(file, *text);
        return;
    }
    Log::Warning("The save is not taken whole: {}", Join(changes.lost, "; "));
    trouble = Owner ? Trouble::Repaired : Trouble::Replaced;
    KeepDamagedSave(file, *text);
    if (!Owner)
        CreateDefaultUser();
}

// One copy, replaced only by another file: a save that keeps the same field of a newer version, because it could not
// be written or that version wrote it again, makes no second copy.
void UserManager::KeepOtherVersionsSave(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path aside = file.string() + OtherVersionSuffix;
    try {
        if (Files::ReadIfPresent(aside) != text) {
            Files::WriteAtomically(aside, text);
            Log::Info("The save as it was found is kept as {}", aside.string());
        }
    } catch (const std::system_error& error) {
        // What is passed over is no loss of the player's, so the game plays and saves on.
        Log::Warning("The save as it was found cannot be kept aside: {}", error.what());
    }
}

void UserManager::KeepDamagedSave(const std::filesystem::path& file, std::string_view text) {
    try {
        // A new game forgets the guide's progress in the preferences, so a player who puts the kept save back needs
        // the preferences as they were too.
        const Preferences& preferences = Service<Preferences>();
        if (trouble == Trouble::Replaced && preferences.WhatOpeningFound() == Preferences::Found::Whole) {
            const std::string settings = preferences.Text();
            const auto kept = Files::KeepAside({{file, text}, {InDataFolder(Host::PreferencesFileName), settings}});
            DamagedSave = kept[0];
            keptPreferences = kept[1];
        } else {
            DamagedSave = Files::KeepAside(file, text);
        }
        Log::Error("The save was not taken whole, and is kept as {}", DamagedSave.string());
    } catch (const std::system_error& error) {
        // Then the file on disk is the only copy of what the player had.
        Log::Error("The damaged save cannot be kept aside: {}", error.what());
        keepError = error.code();
        PlayWithoutSaving(Trouble::Unkept);
    }
}

// The preferences hold the guide's progress, which belongs to the save, so they are left as they are too.
void UserManager::PlayWithoutSaving(Trouble why) {
    trouble = why;
    playsWithoutSaving = true;
    Service<Preferences>().StopSaving();
}

std::string UserManager::StartNotice() const {
    switch (trouble) {
    case Trouble::None:
        return {};
    case Trouble::Repaired:
        return Format(kRepairedText, DamagedSave.filename().string());
    case Trouble::Replaced:
        if (!keptPreferences.empty())
            return Format(kReplacedWithPreferencesText, DamagedSave.filename().string(),
                          keptPreferences.filename().string());
        return Format(kReplacedText, DamagedSave.filename().string());
    case Trouble::Unreadable:
        return kUnreadableText;
    case Trouble::Unkept:
        return kUnkeptSave.For(keepError);
    }
    throw std::logic_error("an unknown trouble with the save");
}

void UserManager::CreateDefaultUser() {
    Owner = std::make_unique<UPlayer>();
    Owner->Id = Service<Host>().DeviceId();
    Owner->CurrentExhibition = CreateDefaultExhibition();
    // Only the guide's first step opens the first door.
    ForgetGuideProgress();
    MaybeChanged(true);
}

UExhibition UserManager::CreateDefaultExhibition() {
    UExhibition hall;
    hall.Id = GenUniqueId();
    hall.ProtoId = Rows<PExhibition>().at(0).id;
    hall.Gold = ConfigInt(Const::KEY_USER_INITIAL_GOLD);
    hall.diamond = ConfigInt(Const::KEY_USER_INITIAL_DIAMOND);

    const auto first = std::ranges::find(Rows<PExhibitionRoom>(), hall.ProtoId, &PExhibitionRoom::exhibition_id);
    if (first == Rows<PExhibitionRoom>().end())
        throw std::out_of_range("cfg_pexhibitionroom has no room of the first museum");
    const auto room = AddRecord(hall.RoomList,
                                {.Id = GenUniqueId(), .ProtoId = first->id, .DoorState = UExhibitionRoom::kDoorClosed});
    for (const PExhibitionTable& table : Rows<PExhibitionTable>()) {
        if (table.exhibition_room == first->id)
            room->AddTable(table);
    }
    return hall;
}

int UserManager::GenUniqueId() {
    return ++Player().GlobalSeqNum;
}

void UserManager::MaybeChanged(bool forceStore) {
    dirty = true;
    if (forceStore) {
        storeDeltaTime = -1;
        CheckAndStoreData();
    }
}

void UserManager::CheckAndStoreData() {
    if (!dirty)
        return;
    if (storeDeltaTime >= 0 && storeDeltaTime <= kStoreSeconds) {
        storeDeltaTime += Time::UnscaledDelta();
        return;
    }
    storeDeltaTime = 0;
    dirty = false;
    StorePlayerData();
}

void UserManager::StorePlayerData() {
    if (StopWriteArchive || playsWithoutSaving || !Owner)
        return;
    // Without the lock a second copy may play on the same folder, and a save that is a link would still be written
    // where it leads: nothing is written, and the player is told as of any other failure.
    if (const std::error_code& unwritable = Service<Host>().WhyPersistentFolderIsUnwritable()) {
        writeError = unwritable;
        return;
    }
    Log::Info("//// fire StorePlayerData");
    try {
        Files::WriteAtomically(InDataFolder(SaveFileName), ToJson(*Owner));
        writeError = {};
    } catch (const std::system_error& error) {
        Log::Error("The save could not be written: {}", error.what());
        dirty = true;
        writeError = error.code();
    }
}

void UserManager::Update() {
    if (Owner)
        CountOnlineTime();
    TellHowWritingGoes();
}

// Once when writing begins to fail and once when it works again, so that a full disk is neither kept from the player
// nor repeated at every try. It waits for the frame, as a save written while closing has no window to show it in, and
// for another message to be read, which it would replace.
void UserManager::TellHowWritingGoes() {
    const bool failing = static_cast<bool>(writeError);
    if (failing == toldOfWriteFailure || (failing && UIManager::Instance().CheckWndOpened(Wnd::Message)))
        return;
    toldOfWriteFailure = failing;
    if (failing)
        UIHelper::ShowMessage(kUnwrittenSave.For(writeError));
    else
        UIHelper::ShowTips(kWrittenAgainText);
}

void UserManager::LateUpdate() {
    CheckAndStoreData();
}

void UserManager::CountOnlineTime() {
    lastSetOnlineTime += Time::Delta();
    if (lastSetOnlineTime <= kSecondsInAMinute)
        return;
    lastSetOnlineTime -= kSecondsInAMinute;
    QuestManager::Instance().Validate(Quest::Condition::OnlineTime, 1, ++Owner->OnlineTime);
}

void UserManager::OnPause(bool paused) {
    Log::Info("UserManager paused={}", paused);
    if (!Owner)
        return;

    // A listener that fails must neither keep the save from being written nor leave an absence to be paid twice.
    if (paused) {
        LastOfflineTime = Util::NowUnixTime();
        Guarded("APPLICATION_PAUSE", [] { SendNotification(APPLICATION_PAUSE); });
        Owner->LastLogoutTime = Util::NowUnixTime();
        MaybeChanged(true);
    } else {
        Guarded("APPLICATION_RESUME", [] { SendNotification(APPLICATION_RESUME); });
        LastOfflineTime = -1;
    }
}

void UserManager::WatchNetwork() {
    NetworkMonitor& monitor = NetworkMonitor::Instance();
    if (monitor.reachability != Reachability::NotReachable) {
        LogIn(EventTracking::OnEnterEvent);
    } else {
        NetworkConfig::Session().IsLoginSuccess = false;
        Owner->UserId = "NotReachable";
    }

    monitor.onReachabilityChanged.Add(this, [this](Reachability reachability) {
        if (reachability != Reachability::NotReachable) {
            Log::Info("NetworkHelper.Login");
            LogIn({});
        } else {
            Log::Info("NetworkReachability.NotReachable");
            NetworkConfig::Session().IsLoginSuccess = false;
        }
    });
}

void UserManager::LogIn(Action then) {
    StartRoutine(NetworkHelper::Login(Owner->Id, [this, then](const std::string& userId) {
        Owner->UserId = userId;
        CallIfSet(then);
    }));
}

void UserManager::LoadPlayerGuid() {
    Guid = std::make_unique<UPlayerGuid>();
    const std::string text = Files::ReadIfPresent(InDataFolder(GuidFileName)).value_or("");
    if (!text.empty())
        FromJson(text, *Guid);
}

void UserManager::SaveNewGuid() {
    if (Guid)
        Files::WriteAtomically(InDataFolder(GuidFileName), JsonObject(ToJson(*Guid)).Indented());
}

void UserManager::CheckUserNewGuid() {
    if (!Guid)
        return;
    auto& preferences = Service<Preferences>();
    const auto setIfAbsent = [&](const std::string& key, int value) {
        if (!preferences.HasKey(key))
            preferences.SetInt(key, value);
    };
    for (const NewGuid& entry : Guid->NewGuids)
        setIfAbsent(entry.NewGuidKey, entry.NewGuidValue);
    for (const LastGuid& entry : Guid->LastGuids)
        setIfAbsent(entry.LastGuidKey, entry.LastGuidValue);
    preferences.Save();
}

void UserManager::EasyUploadLogic() {
    const std::optional<int64_t> lastUpload = TryParseLong(Service<Preferences>().GetString(LastUpLoadKey));
    if (lastUpload && NetworkConfig::Session().TimeStamp - *lastUpload < kSecondsBetweenUploads)
        return;
    StartRoutine(NetworkHelper::UploadArchives([] {
        Service<Preferences>().SetString(LastUpLoadKey, std::to_string(NetworkConfig::Session().TimeStamp));
        Service<Preferences>().Save();
    }));
}

UPlayer& Player() {
    if (const auto& owner = UserManager::Instance().Owner)
        return *owner;
    throw std::logic_error("the save is not loaded yet");
}

UExhibition& Hall() {
    return Player().CurrentExhibition;
}

void MarkSaveChanged() {
    UserManager::Instance().MaybeChanged();
}

} // namespace Quorvane

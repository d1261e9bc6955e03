#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "foundation/bases/component_singleton.h"
#include "foundation/records/player.h"
#include "foundation/records/player_guid.h"
#include "foundation/records/record_list.h"
#include "foundation/save/save_repair.h"

namespace Quorvane {

/// Owns the save: reads or creates it, writes it some seconds after a change and at once on going to the background,
/// tells the game about those absences, and keeps the player logged in to the back end.
class UserManager final : public SingletonForMono<UserManager> {
public:
    static constexpr const char* SaveFileName = "player.dt";
    static constexpr const char* GuidFileName = "guid.dt";
    static constexpr const char* LastUpLoadKey = "LastUpLoadArchive";
    /// The longest text, in bytes as written, that a save is read with; a longer one is cut to it. The longest that
    /// the game writes are the places of the coins lying in an activity hall or at the stone shop's tills, some 550
    /// bytes; a name has at most 9 characters.
    static constexpr size_t LongestText = 4096;
    /// Beside the save, the file as it was before this version passed over what another version wrote in it.
    static constexpr const char* OtherVersionSuffix = ".other-version";

    /// Needs the tables.
    void Startup() override;

    /// Marks the save as changed; with `forceStore` it is also written now.
    void MaybeChanged(bool forceStore = false);
    /// Whether a change waits to be written.
    bool HasUnwrittenChanges() const { return dirty; }

    /// The Id for a new record. Does not mark the save.
    int GenUniqueId();

    /// Throws when the text is no save that can be played, an empty one too. What it passed over, dropped or brought
    /// within range is described in `changes`: with any of those, the save was not taken whole.
    static std::unique_ptr<UPlayer> ReadSave(std::string_view text, SaveChanges* changes = nullptr);
    /// A save in which the player lost something is first kept aside, byte for byte, then played as far as it makes
    /// sense; one that cannot be played at all gives way to a new game, and the preferences, which hold its guide's
    /// progress, are kept under the same number. Either is told. Where the save cannot be read, or a damaged one cannot
    /// be kept aside, a new game is played without saving anything, so that the file stays as it is. A save that only
    /// holds what this version passes over is played without a word, and the file kept once beside it for the version
    /// that wrote it.
    void LoadUserData();
    void CreateDefaultUser();
    UExhibition CreateDefaultExhibition();

    void CheckAndStoreData();
    /// A failure is logged, and leaves the save marked so that it is tried again. The player is told at the next frame.
    void StorePlayerData();

    // The copy of the guide's progress for cloud saves, and the periodic upload. Nothing uses them during play.
    void LoadPlayerGuid();
    void SaveNewGuid();
    void CheckUserNewGuid();
    void EasyUploadLogic();

    /// Null until `Startup`, and never replaced afterwards.
    std::unique_ptr<UPlayer> Owner;
    std::unique_ptr<UPlayerGuid> Guid;

    /// Unix seconds at which the present absence began; below 1 once it has been dealt with, or when there was none.
    int64_t LastOfflineTime = 0;

    /// While true nothing is written, so that a file put in the save's place survives until the restart.
    bool StopWriteArchive = false;

    /// Where the last start kept a copy of a save that it could not take whole; empty when there was none.
    std::filesystem::path DamagedSave;

    /// What the player is told about the save once the game has started; empty when all went well.
    std::string StartNotice() const;

private:
    /// What the start found wrong with the save on disk.
    enum class Trouble {
        None,
        Repaired,   ///< Played as far as it made sense, and kept aside.
        Replaced,   ///< Kept aside, and a new game begun.
        Unreadable, ///< The file could not be read.
        Unkept,     ///< Damaged, and no copy could be written beside it: `keepError` says why.
    };

    void KeepDamagedSave(const std::filesystem::path& file, std::string_view text);
    void KeepOtherVersionsSave(const std::filesystem::path& file, std::string_view text);
    void PlayWithoutSaving(Trouble why);

    void Update() override;
    void LateUpdate() override;
    void OnPause(bool paused) override;

    void CountOnlineTime();
    void TellHowWritingGoes();
    void WatchNetwork();
    void LogIn(Action then);

    Trouble trouble = Trouble::None;
    bool playsWithoutSaving = false; ///< For the whole run, unlike StopWriteArchive.
    bool dirty = false;
    float storeDeltaTime = -1; ///< Seconds spent with unwritten changes; below 0 to write at the next check.
    float lastSetOnlineTime = 0;
    std::error_code writeError; ///< Why the last write of the save failed; empty when it succeeded.
    bool toldOfWriteFailure = false;

    std::error_code keepError;             ///< Why a damaged save could not be kept aside.
    std::filesystem::path keptPreferences; ///< Kept with a save that gave way to a new game; empty when they were not.
};

/// The save's root. Throws before it is loaded.
UPlayer& Player();

/// The player's museum: `Player().CurrentExhibition`.
UExhibition& Hall();

void MarkSaveChanged();

} // namespace Quorvane

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "activity_halls/records/activity_rows.h"
#include "hall/records/exhibition_room.h"
#include "platform/core/fields.h"
#include "workshop/records/jade.h"

namespace Quorvane {

/// The progress of one activity, in either hall.
struct URoomActivity {
    /// Values of `Status`. Only a five-bull activity cools down.
    enum EStatus { kIdle = 0, kComplete = 1, kRunning = 2, kCoolingDown = 3 };

    int Id = 0;
    int ProtoId = 0;
    std::vector<std::shared_ptr<UExhibitionJade>> Jades; ///< In the order collected; never lost.
    int Status = kIdle;
    int TotalFight = 0;
    int64_t FightEndTime = 0; ///< The end of the challenge or of its cool-down; -1 afterwards.

    FIELDS(Id, ProtoId, Jades, Status, TotalFight, FightEndTime)
};

using UWuNiuRoomActivity = URoomActivity;
using UTigerRoomActivity = URoomActivity;

/// The save record of an activity hall whose activities are rows of type Row.
/// A record whose row has left the table stays in the save, but no look-up here returns it.
template <class Row>
struct UActivityRoom {
    /// Values of `Status`. The first completed activity opens the room for good.
    enum EStatus { kClosed = 0, kOpen = 1 };

    int Id = 0;
    int ShowActivity = 0;     ///< The Id of the activity on display.
    int FightingActivity = 0; ///< The Id of the activity being played; 0 or less for none.
    std::vector<std::shared_ptr<URoomActivity>> ActivityList;
    int Status = kClosed;
    std::string NoPickedUpGolds;

    std::shared_ptr<URoomActivity> GetCurrentShowActivity() const { return FindActivity(ShowActivity); }
    std::shared_ptr<URoomActivity> GetCurrentFightingActivity() const { return FindActivity(FightingActivity); }
    std::shared_ptr<URoomActivity> FindActivity(int id) const;
    std::shared_ptr<URoomActivity> FindActivityByProtoId(int protoId) const;

    /// The records that still have a row: those to display and to time.
    std::vector<std::shared_ptr<URoomActivity>> LiveActivities() const;

    std::shared_ptr<URoomActivity> AddActivity(const Row& row);

protected:
    /// Shows the first row when nothing else can be shown. Returns its record if that had to be made.
    std::shared_ptr<URoomActivity> ShowFirstActivity();

    /// Gives every row an activity, and every table of theirs that stands in an open room a record.
    void SyncWithRows();
};

/// The five-bull hall.
struct UWuNiuRoom : UActivityRoom<PWuNiuRoomActivity> {
    std::vector<std::shared_ptr<UExhibitionJade>> Jades; ///< Of older saves, which had a single activity.

    FIELDS(Id, ShowActivity, FightingActivity, ActivityList, Status, NoPickedUpGolds, Jades)

    void MigrateWuNiuData();
    /// Run at each start of the hall; the caller marks the save.
    void SyncActivities();
};

/// The prize of a won tiger stage: its gold, without a video's doubling, and its jade.
struct UTigerPrize {
    int Gold = 0;
    int JadeId = 0;
    int ProtoId = 0; ///< Of the jade; 0 while there is no prize to hand over.
    std::string Icon;
    int StoneId = 0;
    int CoreId = 0;
    std::string CoreParams;
    int ExhibitionTableId = 0;
    int BoothId = 0;

    FIELDS(Gold, JadeId, ProtoId, Icon, StoneId, CoreId, CoreParams, ExhibitionTableId, BoothId)
    COUNTS(Gold)

    static UTigerPrize Of(const UJade& jade, int gold);
    bool IsWaiting() const { return ProtoId > 0; }
    UJade Jade() const;
};

/// The tiger hall.
struct UTigerRoom : UActivityRoom<PTigerActivity> {
    // What a stage in play would lose if the game closed, until the stage is decided or its prize taken.
    int StagePaid = 0;       ///< The gold paid for the stage; given back at the next start.
    UTigerPrize PrizeToTake; ///< Handed over at the next start.

    FIELDS(Id, ShowActivity, FightingActivity, ActivityList, Status, NoPickedUpGolds, StagePaid, PrizeToTake)

    void MigrateTigerData();
    /// Run at each start of the hall; the caller marks the save.
    void SyncActivities();
};

} // namespace Quorvane

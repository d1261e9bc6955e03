/*
 * Turns the state of a running game into a dated list of firsts. Each look reads the save records
 * and the open windows afresh and offers all that holds at that moment; a filter on the text then
 * drops what was noted before, so looks can be repeated freely. Running totals pass first through
 * a second memory, the count at the previous look, and are offered only when they rise. Both
 * memories and the start time live in the log object, so a new log begins from nothing.
 */
#include "drive/player/pace_log.h"

#include "drive/driver.h"
#include "drive/targets.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_data.h"
#include "foundation/ui/ui_manager.h"
#include "garden/records/garden_records.h"
#include "hall/records/exhibition.h"
#include "hall/records/exhibition_room.h"
#include "platform/core/time.h"
#include "rewards/records/gift_records.h"

namespace Quorvane {
namespace {

constexpr double kSecondsInDay = 24 * 60 * 60;

// Fractions of a second are dropped and the hours are not wrapped at a day: 3725.9 gives 1:02:05,
// and 90000 gives 25:00:00.
std::string HoursMinutesSeconds(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

bool HasAPiece(const UExhibition& hall) {
    for (const auto& room : hall.RoomList) {
        for (const auto& table : room->TableList) {
            if (!table->Jades.empty())
                return true;
        }
    }
    return false;
}

// Tables of other types are left out, so they do not shift the numbers in the "table N bought"
// moments.
int TableCount(const UExhibition& hall) {
    int count = 0;
    for (const auto& room : hall.RoomList) {
        count += static_cast<int>(std::ranges::count_if(room->TableList, [](const auto& table) {
            return GetRow<PExhibitionTable>(table->ProtoId).type == PExhibitionTable::kBoughtByPlayer;
        }));
    }
    return count;
}

// Takes a list of pointers and hands the record behind each to the count; an empty list sums to 0.
template <class Records, class Count>
int SumOf(const Records& records, Count count) {
    int sum = 0;
    for (const auto& record : records)
        sum += count(*record);
    return sum;
}

} // namespace

// What is read as a state, such as a level or an open room, is noted at the first look even if the
// save already held it; what goes through Counted needs a rise between two looks.
void PaceLog::Look(const Driver& driver) {
    const UExhibition& hall = Hall();
    if (HasAPiece(hall))
        Note(driver, "first piece on its table");
    // Counting starts at 2, as the first room is no progress. Each number up to the present one is
    // offered, so a jump from 2 rooms to 4 between looks still notes room 3.
    for (size_t rooms = 2; rooms <= hall.RoomList.size(); ++rooms)
        Note(driver, fmt::format("room {} open", rooms));
    for (int tables = 2; tables <= TableCount(hall); ++tables)
        Note(driver, fmt::format("table {} bought", tables));
    for (int level = 2; level <= hall.Level; ++level)
        Note(driver, fmt::format("hall level {}", level));
    for (int stars = 1; stars <= hall.GetStars(); ++stars)
        Note(driver, fmt::format("{} stars", stars));
    if (hall.DigShop.Id != 0)
        Note(driver, "stone shop open");
    // What the side areas' games record: each rises when the player does it there.
    const auto fights = [](const auto& activity) { return activity.TotalFight; };
    const auto jades = [](const auto& activity) { return static_cast<int>(activity.Jades.size()); };
    Counted(driver, "tiger stage played", SumOf(hall.TigerRoom.ActivityList, fights));
    Counted(driver, "tiger piece won", SumOf(hall.TigerRoom.ActivityList, jades));
    Counted(driver, "five-bull challenge started", SumOf(hall.WuNiuRoom.ActivityList, fights));
    Counted(driver, "five-bull piece won", SumOf(hall.WuNiuRoom.ActivityList, jades));
    NoteEachActivity(driver, "tiger", hall.TigerRoom.ActivityList);
    NoteEachActivity(driver, "five-bull", hall.WuNiuRoom.ActivityList);
    const UVilla& villa = hall.Villa;
    // A tree or fish at level 1 adds 0, so getting a new one does not pass for raising it.
    const auto levelsAboveFirst = [](const auto& record) { return record.Level - 1; };
    Counted(driver, "garden tree planted", static_cast<int>(villa.VillaTreeList.size()));
    Counted(driver, "garden tree growing", SumOf(villa.VillaTreeList, [](const UVillaTree& tree) {
                return tree.Status == UVillaTree::kGrowing ? 1 : 0;
            }));
    Counted(driver, "garden tree grown", SumOf(villa.VillaTreeList, levelsAboveFirst));
    Counted(driver, "garden bird greeted",
            SumOf(villa.VillaBirdList, [](const UVillaBird& bird) { return bird.Camer == 0 ? 1 : 0; }));
    Counted(driver, "koi bought", static_cast<int>(villa.FishInfoList.size()));
    Counted(driver, "koi raised", SumOf(villa.FishInfoList, levelsAboveFirst));
    // One store gives two deeds: negated, a fall from 10 to 7 reads as a rise from -10 to -7, so
    // it counts as feeding, while a plain rise counts as fetching. Only the net change between two
    // looks shows.
    Counted(driver, "koi fed", -villa.FishFood);
    Counted(driver, "fish food fetched", villa.FishFood);
    Counted(driver, "fish food store enlarged", villa.FishFoodCapacityLevel);
    Counted(driver, "essence earned", villa.Essence);
    // Negated because this number falls with use; a refill lowers the negated count and notes
    // nothing.
    Counted(driver, "stone shop dug", -hall.DigShop.DigTimes);
    Counted(driver, "stone shop upgraded", hall.DigShop.Level);
    Counted(driver, "festival drop picked up",
            SumOf(hall.PSpecialGiftDate, [](const UGiftDate& festival) { return festival.pickUpCount; }));
    Counted(driver, "festival gift taken", SumOf(hall.PSpecialGiftDate, [](const UGiftDate& festival) {
                return SumOf(festival.giftDate, [](const UItemDate& gift) { return gift.exCount; });
            }));
    for (int level = 2; level <= Player().NewVipSystemBook.CurrentLevel; ++level)
        Note(driver, fmt::format("VIP level {}", level));
    Counted(driver, "turntable spun", -Player().BigturntableCount);
    // A bus sent sets the moment its cool-down ends further on.
    Counted(driver, "tour bus sent", static_cast<int>(hall.TourBusCDEndTime));
    for (int level = 2; level <= hall.TourBusLevel; ++level)
        Note(driver, fmt::format("tour bus level {}", level));
    // A window that opens and closes again between two looks is missed.
    for (const auto& [name, window] : UIManager::Instance().OpenWindows()) {
        if (IsShown(window))
            Note(driver, fmt::format("window {}", name));
    }
}

void PaceLog::NoteEachActivity(const Driver& driver, std::string_view hallName,
                               const std::vector<std::shared_ptr<URoomActivity>>& activities) {
    for (const auto& activity : activities) {
        if (activity->TotalFight > 0)
            Note(driver, fmt::format("{} activity {} played", hallName, activity->ProtoId));
        if (!activity->Jades.empty())
            Note(driver, fmt::format("{} activity {} won", hallName, activity->ProtoId));
    }
}

void PaceLog::Counted(const Driver& driver, std::string_view what, int count) {
    // The first count seen under a name is only stored as the base, so what a save already held is
    // not taken for a new deed.
    const auto [last, first] = counts_.try_emplace(std::string(what), count);
    if (!first && count > last->second)
        Note(driver, what);
    // Stored after a fall too, so the next rise is measured from the lower count: 5, 3, 4 notes
    // the deed at 4.
    last->second = count;
}

void PaceLog::Note(const Driver& driver, std::string_view what) {
    if (seen_.contains(what))
        return;
    const double now = static_cast<double>(Service<Clock>().ReadWall().UnixSeconds());
    // The first moment fixes the start, set back by the time already played: noted 90 seconds into
    // play, it falls on day 0.00. Later days follow the wall clock, so 36 hours on reads about
    // 1.50, however little of it was played.
    if (startedAt_ < 0)
        startedAt_ = now - driver.PlayedSeconds();
    seen_.emplace(what);
    moments_.push_back({driver.PlayedSeconds(), (now - startedAt_) / kSecondsInDay, std::string(what)});
    if (printAsNoted)
        driver.Print(Line(moments_.back()));
}

std::string PaceLog::Line(const Moment& moment) {
    // The fixed widths keep the columns aligned up to 999:59:59 played; a longer time pushes the
    // line out and is not cut.
    return fmt::format("pace {:>9} played, day {:5.2f}: {}", HoursMinutesSeconds(moment.playedSeconds),
                       moment.daysSinceStart, moment.what);
}

std::string PaceLog::Report() const {
    std::string report;
    for (const Moment& moment : moments_)
        report += Line(moment) + "\n";
    return report;
}

} // namespace Quorvane

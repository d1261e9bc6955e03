#include "drive/player/pace_log.h"

#include "drive/driver.h"
#include "drive/targets.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/table_data.h"
#include "foundation/ui/ui_manager.h"
#include "hall/records/exhibition.h"
#include "hall/records/exhibition_room.h"
#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr double kSecondsInDay = 24 * 60 * 60;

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

int TableCount(const UExhibition& hall) {
    int count = 0;
    for (const auto& room : hall.RoomList) {
        count += static_cast<int>(std::ranges::count_if(room->TableList, [](const auto& table) {
            return GetRow<PExhibitionTable>(table->ProtoId).type == PExhibitionTable::kBoughtByPlayer;
        }));
    }
    return count;
}

} // namespace

void PaceLog::Look(const Driver& driver) {
    const UExhibition& hall = Hall();
    if (HasAPiece(hall))
        Note(driver, "first piece on its table");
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
    for (const auto& [name, window] : UIManager::Instance().OpenWindows()) {
        if (IsShown(window))
            Note(driver, fmt::format("window {}", name));
    }
}

void PaceLog::Note(const Driver& driver, std::string_view what) {
    if (seen_.contains(what))
        return;
    const double now = static_cast<double>(Service<Clock>().ReadWall().UnixSeconds());
    if (startedAt_ < 0)
        startedAt_ = now - driver.PlayedSeconds();
    seen_.emplace(what);
    moments_.push_back({driver.PlayedSeconds(), (now - startedAt_) / kSecondsInDay, std::string(what)});
    if (printAsNoted)
        driver.Print(Line(moments_.back()));
}

std::string PaceLog::Line(const Moment& moment) {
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

/*
 * Derives a table's stars, jades and sprite letter from its record, and adds new tables to a room.
 */
#include "hall/records/exhibition_room.h"

#include "foundation/save/user_manager.h"

namespace Quorvane {

int UExhibitionTable::Stars() const {
    return std::min(Level, kMaxStars);
}

bool UExhibitionTable::HasJade(int jadeId) const {
    return FindRecord(Jades, &UExhibitionJade::ProtoId, jadeId) != nullptr;
}

std::string UExhibitionTable::GetLevelShortName(int level) {
    if (level >= 0 && level < std::ssize(LEVEL_SHORT_NAMES))
        return LEVEL_SHORT_NAMES[level];
    Log::Error("GetLevelShortName level error,level={0}", level);
    return "";
}

std::string UExhibitionTable::GetIconSuffix(const UExhibitionTable* table) {
    if (!table)
        return "T";
    // Levels of a table with jades count from 1 but the letters from 0, so level 3 reads index 2
    // and gives "H".
    return table->Jades.empty() ? "K" : GetLevelShortName(table->Level - 1);
}

void UExhibitionRoom::AddTable(const PExhibitionTable& pTable) {
    // Level and jades keep their defaults, so the new table has the suffix "K" until it gets a
    // jade.
    AddRecord(TableList, {.Id = UserManager::Instance().GenUniqueId(), .ProtoId = pTable.id, .RoomId = Id});
}

} // namespace Quorvane

#pragma once

#include <string>
#include <vector>

#include "foundation/records/player.h"

namespace Quorvane {

/// Makes a loaded save agree with the tables, which an update or an editor may have changed: a level is brought within
/// its track, and a room, table, skin, festival, tree, bird or koi that has no row is dropped. So the game may take the
/// rows of those for granted. Quests, missions, VIP tasks and activities without a row stay, and their readers skip
/// them. Each change is described in `changes`.
void FitSaveToTables(UPlayer& player, std::vector<std::string>& changes);

} // namespace Quorvane

#pragma once

#include <string>
#include <vector>

#include "foundation/records/player.h"

namespace Quorvane {

/// What reading a save left out or changed, told apart by whose it was.
struct SaveChanges {
    /// Something of the player's: a room, a table and its pieces, a koi, a tree, a bird, a skin, a currency, a level
    /// lowered. The player is told, and the file is kept aside.
    std::vector<std::string> lost;
    /// What another version wrote or the tables have ended: a field that this version does not know, a festival that
    /// is over. Only logged; the file may be kept aside without a word.
    std::vector<std::string> passedOver;

    bool Whole() const { return lost.empty() && passedOver.empty(); }
};

/// Makes a loaded save agree with the tables, which an update or an editor may have changed: a level is brought within
/// its track, and a room, table, skin, festival, tree, bird, koi or VIP task that has no row is dropped, as is a
/// waiting prize's jade. So the game may take the rows of those for granted. Quests, missions and activities without a
/// row stay, and their readers skip them. Each change is described in `changes`.
void FitSaveToTables(UPlayer& player, SaveChanges& changes);

} // namespace Quorvane

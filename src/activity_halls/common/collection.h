#pragma once

#include <string_view>
#include <vector>

#include "activity_halls/records/activity_rooms.h"
#include "platform/scene/node.h"

namespace Quorvane {

class ExhibitionTableCtrl;

/// An activity's tables, in the row's order. Each gives it one jade.
std::vector<int> TablesOf(const ActivityRow& row);
bool OwnsTable(const ActivityRow& row, int tableId);

/// Nothing for a table that has no scene object.
Ref<ExhibitionTableCtrl> FindTableCtrl(int tableId);

/// Whether the activity has collected that piece.
bool HoldsJade(const URoomActivity& activity, int jadeId);

/// Whether a collected jade's slot lights its effect, as it does in the hall's rooms and not in the libraries.
enum class CollectedGlow { Lit, Unlit };

/// Puts the collected jades into their slots of the row's display under `holder`.
void ShowCollectedJades(const Node& holder, const ActivityRow& row, const URoomActivity& activity,
                        std::string_view atlas, CollectedGlow glow);

} // namespace Quorvane

#pragma once

#include <cstddef>
#include <functional>

#include "foundation/records/player.h"
#include "platform/core/fields.h"

// A save at the limits of its fields, and what must hold of any save that the game writes.
namespace Quorvane::Fuzz {

/// Which of a field's limits to take: a number below `count`, the number of limits that its kind has.
using PickLimit = std::function<size_t(size_t count)>;

/// Puts each number, flag and text of a record, through its records and lists, at one of the limits of its kind: a
/// number at its largest, its lowest, 0 or nearest it; a text empty, or `longestText` bytes as written. An empty list
/// gains an element first. Enumerations and the ids that name rows keep their values, since the game holds no others.
void SetToLimits(Field record, size_t longestText, const PickLimit& pick);

/// A save that the game holds, once written, reads back whole and the same. Throws `Finding` where it does not.
void ExpectTakenWholeOnceWritten(const UPlayer& player);

} // namespace Quorvane::Fuzz

#pragma once

#include "pack/pack.h"
#include "pack/source/expression.h"

namespace Quorvane {

/// The `PConfig` values, by key, that every configuration bundle gives alike. A template serves all the bundles, so it
/// may state these and no others: its text then follows the row wherever the row is retuned.
Values SharedConfigValues(const Pack& pack);

} // namespace Quorvane

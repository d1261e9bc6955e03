#pragma once

namespace Quorvane {

/// The grade of a cut: how its jade compares with what such a stone costs. Only `FAILED` has no jade.
enum class ESliceResult { RISE_UP = 1, RISE = 2, LOSS_LESS = 3, LOSS = 4, FAILED = 5 };

} // namespace Quorvane

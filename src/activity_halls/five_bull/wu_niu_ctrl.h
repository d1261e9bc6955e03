#pragma once

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

/// The five-bull room in the hall: it books the jades of a challenge and displays a collection.
class WuNiuCtrl final : public SingletonForMono<WuNiuCtrl> {
public:
    void Startup() override;

    Ref<Node> AwardGoldTrans; ///< The parent of its coins.
};

} // namespace Quorvane

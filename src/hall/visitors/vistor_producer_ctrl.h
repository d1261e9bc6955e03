#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Sends visitors to the table on its node.
class VistorProducerCtrl final : public Component {
public:
    void Init();
};

} // namespace Quorvane

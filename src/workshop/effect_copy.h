#pragma once

#include "platform/scene/template.h"

namespace Quorvane {

/// Shows a copy of an inactive effect beside it, for some seconds.
inline Ref<Node> PlayCopyOf(Ref<Node> effect, float seconds) {
    const Ref<Node> copy = Instantiate(*effect, effect->Parent());
    copy->SetActive(true);
    copy->Destroy(seconds);
    return copy;
}

} // namespace Quorvane

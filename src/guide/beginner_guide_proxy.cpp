#include "guide/beginner_guide_proxy.h"

namespace Quorvane {

void BeginnerGuideProxy::CheckGuide(GuideStep /*newStep*/, ArgList /*args*/) {
    // UNBUILT
}

bool BeginnerGuideProxy::InGuide() const {
    return {}; // UNBUILT
}

bool BeginnerGuideProxy::CanOpenIDFA() const {
    return {}; // UNBUILT
}

} // namespace Quorvane

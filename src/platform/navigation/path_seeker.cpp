/*
 * Passes a seeker's requests to the shared PathService, withdrawing its earlier one first, so that
 * a new request replaces it.
 */
#include "platform/navigation/path_seeker.h"

#include "platform/navigation/path_service.h"

namespace Quorvane {

REGISTER_COMPONENT(PathSeeker);

void PathSeeker::Request(Vec3 from, Vec3 to) {
    Cancel();
    Service<PathService>().Enqueue(*this, from, to);
}

void PathSeeker::Cancel() {
    Service<PathService>().Cancel(*this);
}

} // namespace Quorvane

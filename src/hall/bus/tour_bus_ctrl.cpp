/*
 * Plays one visit of a tour bus from start to end as a single routine. Init picks the street from
 * the camera's position, and that choice fixes both the animation and the side to which the
 * visitors are sent. The routine then waits for the drive, lets the visitors out one at a time,
 * and removes the bus.
 */
#include "hall/bus/tour_bus_ctrl.h"

#include "foundation/cameras/rt_camera.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "hall/records/upgrade_rows.h"
#include "hall/visitors/visitor_ctrl.h"
#include "platform/core/random.h"

namespace Quorvane {

REGISTER_COMPONENT(TourBusCtrl);

namespace {

constexpr float kExtendedStreetFromX = 18;
constexpr float kDoorSeconds = 0.2f;
constexpr float kSecondsBetweenVisitors = 0.3f;
constexpr float kLingerSeconds = 0.1f;
constexpr int kStepOutTenths = 10;

} // namespace

void TourBusCtrl::OnCreate() {
    animator = GetComponent<Animator>();
    getOutPoint = GetNode().Find("GetOutPoint");
}

void TourBusCtrl::Init() {
    const float viewX = RTCamera::CameraOf(RTCameraType::Exhibition).GetNode().LocalPosition().x;
    // A view at exactly 18 still counts as street 0, and 18.5 as street 1. `animators` needs an
    // entry for both.
    expand = viewX > kExtendedStreetFromX ? 1 : 0;
    animator->SetController(animators.at(expand));
    StartRoutine(SetupBus());
}

Routine TourBusCtrl::SetupBus() {
    // Gives the animator a frame to enter the controller just set, as its state length is read
    // below.
    co_await NextFrame();
    PostSound("Play_GongChe");
    co_await Seconds(animator->StateLength() + kDoorSeconds);

    SendNotification(BUS_ARRIVE);
    const int load = GetRow<PTourBusLevel>(Hall().TourBusLevel).load_visitor;
    for (int i = 0; i < load; ++i) {
        NewVisitor();
        co_await Seconds(kSecondsBetweenVisitors);
    }

    PostSound("Play_GongCheZou");
    animator->SetBool("Leave", true);
    co_await Seconds(animator->StateLength());
    // Destruction is scheduled with a short delay, and the bus is switched off at once so that it
    // is not seen meanwhile.
    GetNode().Destroy(kLingerSeconds);
    SetActive(false);
}

void TourBusCtrl::NewVisitor() {
    // A draw of -7 becomes -0.7 along the x axis of the exit point, so visitors do not all step
    // out on one spot.
    const float along = Random::Range(-kStepOutTenths, kStepOutTenths) / 10.0f;
    const Ref<Node> figure = NewGuestFigure(getOutPoint->ToWorld({along, 0, 0}));
    figure->SetName("TourBus-" + figure->Name());
    VisitorCtrl::SendIn(*figure, expand);
}

} // namespace Quorvane

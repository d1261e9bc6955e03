#pragma once

#include <vector>

#include "activity_halls/common/filmed.h"
#include "activity_halls/common/hall_designs.h"
#include "foundation/bases/component_singleton.h"

namespace Quorvane {

class Arrow;
class Guest;
struct NotifyArgs;

/// An activity hall's room in the museum. It displays one collection, and draws visitors once any has been completed.
template <class Design>
class ActivityRoom : public SingletonForMono<typename Design::Room>, public Filmed {
public:
    void Startup() override { Init(); }
    void UpdateShowActivity();

    /// Seats are not reserved: several visitors may share one.
    Ref<Arrow> GetVisitSeat() const;
    void NewVisitor();

    /// The activity being played or, failing that, the one that was when the stone was bought.
    static std::shared_ptr<URoomActivity> ActivityInPlay();

    std::vector<Ref<Arrow>> VisitSeat;
    Ref<Node> AwardGoldTrans;           ///< The parent of its coins.
    Ref<Node> Slot2DUI;                 ///< What the markers over the room follow.
    std::vector<Ref<Guest>> VisitQueue; ///< Those who are seated.

    COMPONENT_FIELDS(Component, rtCamera)

protected:
    virtual void Init();
    virtual void HandleNotification(const NotifyArgs& args);
    virtual void OpenRoomDoor();

    /// The activity has its last jade. The room opens afterwards, if this was the first.
    virtual void OnCompleted(const URoomActivity& activity) = 0;

    void OnCreate() override;

    /// Adds copies of the jades to the activity, completes it when they are the last, and tells everyone.
    void Book(URoomActivity& activity, const std::vector<std::shared_ptr<UExhibitionJade>>& jades);

private:
    /// The values of the door's parameter "State".
    enum class DoorState { Open = 0, Opening = 1, Closed = 2 };

    static constexpr size_t maxVisitor = 15;

    void Update() override;
    void Complete(URoomActivity& activity);
    void ShowDoor(DoorState state) const;

    double lastNewVisitorTime = 0; ///< No visitor comes before this moment of unscaled time.
};

} // namespace Quorvane

// Short cuts for journeys that cannot wait for someone to walk in.

#include "drive/command.h"
#include "hall/thieves/thief_ctrl.h"
#include "hall/thieves/thief_producer_ctrl.h"
#include "hall/thieves/thief_states.h"

namespace Quorvane {

// Puts the thief at a point of the hall, under the name "Thief". One is sent for if none is about.
DRIVE_COMMAND(Thief, "thief X Y") {
    driver.GetGame();
    ThiefProducerCtrl& producer = ThiefProducerCtrl::Instance();
    if (!producer.curThief)
        producer.NewThief();
    ThiefCtrl& thief = *producer.curThief;
    thief.GetNode().SetName("Thief");
    thief.GetNode().SetPosition({words.Number(0), words.Number(1), 0});
    thief.resetVisitQueue();
    thief.fsm.ChangeState<ThiefMoveTableState>();
}

} // namespace Quorvane

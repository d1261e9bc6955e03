#pragma once

#include <memory>

#include "hall/records/exhibition_room.h"
#include "platform/scene/component.h"

namespace Quorvane {

struct NotifyArgs;
struct UExhibition;

/// A part of the scene that follows whether its room is unlocked. It is idle until `Init`.
class RoomFollower : public Component {
public:
    void Init(UExhibition& hall, const PExhibitionRoom& row);
    virtual void UpdateRoom();

    UExhibition* exhibition = nullptr;
    const PExhibitionRoom* pRoom = nullptr;
    std::shared_ptr<UExhibitionRoom> room; ///< Null while the room is locked.

protected:
    void OnCreate() override;

private:
    void OnDestroy() override;
    void HandleNotification(const NotifyArgs& args);
};

} // namespace Quorvane

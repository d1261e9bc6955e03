#pragma once

#include "hall/records/exhibition_room.h"
#include "platform/scene/component.h"

namespace Quorvane {

class Image;

/// What the pictures of a locked and of an unlocked room share. Nothing in the game shows either.
class RoomPicture : public Component {
public:
    static void SetImgHeight(Ref<Image> image);
};

/// The picture of a locked room.
class LockCtrl final : public RoomPicture {
public:
    void Init(const PExhibitionRoom& pRoom);
};

/// The picture of an unlocked room, which shows nothing of its jades.
class AImageCtrl final : public RoomPicture {
public:
    void Init(const PExhibitionRoom& /*pRoom*/, const UExhibitionRoom& /*room*/) {}
};

/// Builds the picture of an unlocked room under its own node.
class UnlockCtrl final : public Component {
public:
    void Init(const PExhibitionRoom& pRoom, const UExhibitionRoom& room);
};

} // namespace Quorvane

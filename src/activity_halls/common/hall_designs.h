#pragma once

#include "activity_halls/records/activity_rooms.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/notify/notify_ids.h"
#include "foundation/ui/window_names.h"

namespace Quorvane {

class TigerCtrl;
class TigerLibCtrl;
class WuNiuCtrl;
class WuNiuLibCtrl;

// The two activity halls are one design. The templates of this folder take either of these as their `Design`.

/// The hall whose challenges run against the clock, on special tables in the museum.
struct FiveBullHall {
    using Row = PWuNiuRoomActivity;
    using Room = WuNiuCtrl;
    using Library = WuNiuLibCtrl;

    static constexpr const char* kVisitorPrefix = "WuNiu-";
    static constexpr const char* kStarsKey = Const::KEY_WUNIU_UNLOCKING_STAR;
    static constexpr const char* kDetailWindow = Wnd::WuNiu;
    static constexpr CLIENT_NOTIFI_ID kOpenDetail = WUNIU_OPEN_DETAIL;
    static constexpr RTCameraType kLibraryView = RTCameraType::WuNiuLib;

    static UWuNiuRoom& Record();
    static const char* JadeAtlas(const Row& row);
};

/// The hall whose jades are won one by one in the guessing game.
struct TigerHall {
    using Row = PTigerActivity;
    using Room = TigerCtrl;
    using Library = TigerLibCtrl;

    static constexpr const char* kVisitorPrefix = "Tiger-";
    static constexpr const char* kStarsKey = Const::KEY_TIGER_UNLOCKING_STAR;
    static constexpr const char* kDetailWindow = Wnd::Tiger;
    static constexpr CLIENT_NOTIFI_ID kOpenDetail = TIGER_OPEN_DETAIL;
    static constexpr RTCameraType kLibraryView = RTCameraType::TigerLib;

    static UTigerRoom& Record();
    static const char* JadeAtlas(const Row&) { return Const::SPRITE_ATLAS_TIGER_CHIP; }
};

} // namespace Quorvane

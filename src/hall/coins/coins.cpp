/*
 * Makes the coins that lie in the hall and answers what they are worth and where they fly. A
 * header icon is found by its tag, its place is taken through the UI camera to the screen, and
 * from there through the hall's own camera into the world, so that a coin can be moved to it.
 */
#include "hall/coins/coins.h"

#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/effects/animation_2d.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/util.h"
#include "platform/core/random.h"

namespace Quorvane {

Ref<Node> NewCoin(Ref<Node> anchor, Vec3 position) {
    const Ref<Node> coin = BundleManager::Instance().InstantiateFrom(Const::SINGLE_UI_SHARE_COMMON_PATH, "PickupGold");
    Util::SetParent(coin, anchor);
    coin->SetPosition(position);
    // A random start within the clip keeps coins that are dropped together from spinning in step.
    coin->FindInChildren<Animation2D>(Inactive::Include)->PlayAt(Random::Value(), /*repeat=*/true);
    return coin;
}

int CoinMultiplier() {
    constexpr int kDuringBuff = 3;
    return Util::NowUnixTime() < Hall().GoldX2CDEndTime ? kDuringBuff : 1;
}

Vec3 HallPointBehind(const Node& widget) {
    const Vec2 onScreen = UIManager::Instance().UICamera()->WorldToScreen(widget.Position());
    const Camera& camera = RTCamera::CameraOf(RTCameraType::Exhibition);
    // The depth is the camera's distance from z 0. With the camera at z -10, a depth of 10 puts
    // the point back on the plane z 0, where restored coins are laid too.
    return camera.ScreenToWorld({onScreen, std::abs(camera.GetNode().Position().z)});
}

std::optional<Vec3> HeaderPointInHall(std::string_view tag) {
    const Ref<Node> icon = Node::FindByTag(tag);
    return icon ? std::optional(HallPointBehind(*icon)) : std::nullopt;
}

} // namespace Quorvane

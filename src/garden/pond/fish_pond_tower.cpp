/*
 * Shows the state of the pond's feeding in two places: light effects on the tower, and a countdown
 * bar floating above it. Both components keep no feeding state of their own; they read the two
 * times in `Hall().Villa` again whenever one of the notifications in `kHeard` arrives. The bar
 * also redraws its time about once a second and moves itself over the tower in each late update.
 */
#include "garden/pond/fish_pond_tower.h"

#include <cmath>
#include <string>

#include "foundation/cameras/rt_camera.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "garden/pond/fish_pond_ctrl.h"
#include "hall/records/exhibition.h"
#include "platform/core/time.h"
#include "platform/render/particles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {
namespace {

constexpr int kSecondsInHour = 3600;
constexpr int kSecondsInMinute = 60;

const std::initializer_list<CLIENT_NOTIFI_ID> kHeard = {VILLA_ENTER_VILLA, VILLA_EXIT_VILLA,
                                                        VILLA_FISHPOND_FISHFOOD_TIME};

// The length of the period less the part already used. It can be zero or below when no feeding
// runs, so callers test for a value above zero.
float RemainingFeeding() {
    const UVilla& villa = Hall().Villa;
    return villa.FeedFishEssenceTime - villa.FeedFishEssencePassTime;
}

} // namespace

REGISTER_COMPONENT(FishPondTowerCtrl);
REGISTER_COMPONENT(FishPondTowerHeadCtrl);

std::string FeedingTimeText(double remainingSeconds) {
    // Whole seconds first, or a time just under a minute would read as sixty seconds.
    const double whole = std::floor(std::max(0.0, remainingSeconds));
    // 3725.9 s is first cut to 3725, then gives 1 hour, a rest of 125, and from that 2 minutes and
    // 5 seconds. Below one hour the shorter format without hours is used, and a negative time
    // reads as zero.
    const double hours = std::floor(whole / kSecondsInHour);
    const double rest = whole - hours * kSecondsInHour;
    const double minutes = std::floor(rest / kSecondsInMinute);
    const double seconds = std::fmod(rest, kSecondsInMinute);
    if (hours > 0)
        return LocaleManager::GetString("string_format_0026", hours, minutes, seconds);
    return LocaleManager::GetString("string_format_0027", minutes, seconds);
}

void FishPondTowerCtrl::RefreshFishFoodEssenceTime() {
    if (VFX)
        VFX->SetActive(RemainingFeeding() > 0);
}

void FishPondTowerCtrl::PlayUpEffect() {
    if (!VFX_Level)
        return;
    VFX_Level->SetActive(true);
    PostSound("Play_TowerGlow");
    for (const Ref<Particles>& particles : VFX_Level->FindAllInChildren<Particles>())
        particles->Play();
}

void FishPondTowerCtrl::OnCreate() {
    ExNotify::Instance().RegisterNotify(kHeard, &FishPondTowerCtrl::OnNotify, this);
}

// Notifications report changes alone, so a feeding that already runs when the tower appears has to
// be picked up here.
void FishPondTowerCtrl::OnStart() {
    RefreshFishFoodEssenceTime();
}

void FishPondTowerCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void FishPondTowerCtrl::OnNotify(const NotifyArgs& args) {
    RefreshFishFoodEssenceTime();
    // The burst needs a payload of `true`. The same notification with `false`, or without a bool,
    // just refreshes the glow.
    if (args.NotifyID == VILLA_FISHPOND_FISHFOOD_TIME && args.Args.As<bool>().value_or(false))
        PlayUpEffect();
}

void FishPondTowerHeadCtrl::RefreshFishFoodEssenceTime() {
    const bool feeding = RemainingFeeding() > 0;
    if (ProgressBlack)
        ProgressBlack->SetActive(feeding);
    if (going)
        going->SetActive(feeding);
    if (stopiong)
        stopiong->SetActive(!feeding);
    // Redraws at once, or the text would keep its old value until the next one-second step in
    // `Update`.
    if (feeding)
        RefreshTime();
    else if (progressImage)
        progressImage->fillAmount = 0;
}

void FishPondTowerHeadCtrl::RefreshTime() {
    const float remaining = RemainingFeeding();
    // Leaves before the division below. With a used part that is not negative, time left above
    // zero also means a period length above zero.
    if (remaining <= 0) {
        if (progressImage)
            progressImage->fillAmount = 0;
        return;
    }
    if (progressText)
        progressText->SetText(FeedingTimeText(remaining));
    // With 300 s left of 1200 the bar is a quarter full.
    if (progressImage)
        progressImage->fillAmount = remaining / Hall().Villa.FeedFishEssenceTime;
}

void FishPondTowerHeadCtrl::OnCreate() {
    ProgressBlack = GetNode().Find("ProgressBlack");
    going = GetNode().Find("InfoGoing");
    stopiong = GetNode().Find("InfoStop");
    progressImage = GetNode().Find<Image>("ProgressBlack/TimeProgress");
    progressText = GetNode().Find<Text>("InfoGoing/Image/ProgressTimeText");
    ExNotify::Instance().RegisterNotify(kHeard, &FishPondTowerHeadCtrl::OnNotify, this);
}

void FishPondTowerHeadCtrl::OnStart() {
    RefreshFishFoodEssenceTime();
}

void FishPondTowerHeadCtrl::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void FishPondTowerHeadCtrl::Update() {
    lastRefresTime += Time::Delta();
    if (lastRefresTime > 1) {
        // Takes off one second instead of resetting, so the fraction carries over: 1.3 becomes
        // 0.3.
        lastRefresTime -= 1;
        RefreshTime();
    }
}

void FishPondTowerHeadCtrl::LateUpdate() {
    // Looked up each frame, so a tower that is set later is still found.
    const Ref<Node> target = tarPos ? tarPos : FishPondCtrl::Instance().Tower;
    if (!target || !RTCamera::Find(RTCameraType::VillaLib))
        return;
    const Vec3 above = target->ToWorld(Vec3(0, kHeightAboveTower, 0));
    const Vec2 onScreen = RTCamera::CameraOf(RTCameraType::VillaLib).WorldToScreen(above);
    // The point goes from the tower's own space to the world, to the garden camera's screen, and
    // then onto this node's plane. When the plane gives no point, the bar stays where it was.
    if (const std::optional<Vec3> point = UIManager::Instance().UICamera()->ScreenToPlane(onScreen, GetNode()))
        GetNode().SetPosition(*point);
}

void FishPondTowerHeadCtrl::OnNotify(const NotifyArgs& /*args*/) {
    RefreshFishFoodEssenceTime();
}

} // namespace Quorvane

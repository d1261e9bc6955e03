/*
 * Plays named visual effects under a container node, one small function for each moment of the
 * game. Each function fixes the effect's name, duration in seconds and placement, mostly its alias
 * too, and Play hands them to the VFXManager with recycling on. Nothing is kept here between
 * calls. A position that a caller passes is taken as world coordinates; the functions without one
 * leave the local flags at their defaults.
 */
#include "foundation/effects/vfx_tools.h"

#include "foundation/effects/vfx_manager.h"

namespace Quorvane::VFXTools {
namespace {

constexpr std::string_view kAppear = "VFX_BWG_ZP_Appear_02_Fix";
constexpr std::nullopt_t kNoAlias = std::nullopt;
constexpr float kUnending = 0;

// Only the scale is set, so position, rotation and both local flags keep the defaults of
// VFXPlacement.
VFXPlacement AtOrigin(Vec3 scale) {
    return {.scale = scale};
}

// isLocalPosition must be false here, or the caller's world position would be taken as local.
VFXPlacement InWorld(Vec3 position, Vec3 scale) {
    return {.position = position, .isLocalPosition = false, .isLocalRotation = false, .scale = scale};
}

void Play(std::string_view name, std::optional<std::string_view> alias, Ref<Node> container, float seconds,
          const VFXPlacement& placement) {
    VFXManager::Instance().PlayVFX(name, alias, container, seconds, /*recycle=*/true, placement);
}

void PlayHint(std::string_view name, std::string_view alias, Ref<Node> container, Vec3 position) {
    Play(name, alias, container, 5, InWorld(position, Vec3(80)));
}

} // namespace

void Play0001(Ref<Node> container, Vec3 position) {
    Play("VFX_XR_JianZao_01", "VFX_Unlock", container, 1, InWorld(position, {100, 100, 1}));
}

void Play0002(Ref<Node> container) {
    Play(kAppear, kNoAlias, container, 1, AtOrigin({5, 5, 1}));
}

void Play0003(Ref<Node> container, Vec3 position) {
    Play("VFX_Count_YellowStart_01", kNoAlias, container, 2, InWorld(position, {20, 20, 1}));
}

void Play0004(Ref<Node> container) {
    Play("VFX_MG_Count_Green_01", kNoAlias, container, 1, AtOrigin({30, 30, 1}));
}

void Play0005(Ref<Node> container, std::string_view alias) {
    Play(kAppear, alias, container, 1, AtOrigin({5, 5, 5}));
}

void Play0007(Ref<Node> container) {
    // No scale is given, so the default of VFXPlacement applies.
    Play(kAppear, "PolishEffect", container, 1.5f, {.position = {0, 0, 0.5f}});
}

void Play0008(Ref<Node> container, Vec3 position) {
    PlayHint("VFX_CutSmall_GreenLight_01", "GreenLight", container, position);
}

void Play0009(Ref<Node> container, Vec3 position) {
    PlayHint("VFX_CutSmall_RedLight_01", "RedLight", container, position);
}

void Play0010(Ref<Node> container, Vec3 position) {
    Play("VFX_Count_Diamond_01", kNoAlias, container, 2, InWorld(position, {10, 10, 1}));
}

void Play0011(Ref<Node> container) {
    Play("VFX_ZhanPin_Level04_01", kNoAlias, container, kUnending, AtOrigin({3.7f, 3.7f, 3}));
}

// Another effect than the overload above, not the same one moved: adding or dropping the position
// argument switches between the two.
void Play0011(Ref<Node> container, Vec3 position) {
    PlayHint("VFX_CutSmall_YellowLight_01", "YellowLight", container, position);
}

void Play0012(Ref<Node> container) {
    Play("VFX_SmokeExplosion", "SmokeExplosion", container, kUnending, AtOrigin({1, 1, 1}));
}

void Play0013(Ref<Node> container) {
    Play("VFX_Hit", "Hit", container, kUnending, AtOrigin({0.6f, 0.6f, 0.6f}));
}

void Play0014(Ref<Node> container) {
    Play("VFX_TouJinBi_Blue", "TouJinBi", container, kUnending, AtOrigin({1, 1, 1}));
}

void Play0015(Ref<Node> container, Vec3 position) {
    // Unlike InWorld, this clears only isLocalPosition; isLocalRotation keeps its default for the
    // rotation given here.
    Play("VFX_YuShi_01", "FishFood", container, 5,
         {.position = position, .isLocalPosition = false, .rotation = FromEuler(-20, -90, 0), .scale = Vec3(0.3f)});
}

} // namespace Quorvane::VFXTools

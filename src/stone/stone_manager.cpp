#include "stone/stone_manager.h"

#include "platform/core/random.h"
#include "platform/render/material.h"

namespace Quorvane {
namespace {

/// The ranges of a core's parameters, each without its upper bound. All but the turn are in hundredths.
namespace GenStoneCoreParam {
constexpr int RoughnessMin = 90;
constexpr int RoughnessMax = 100;
constexpr int TitleMin = 0;
constexpr int TitleMax = 50;
constexpr int XMin = 0;
constexpr int XMax = 99;
constexpr int YMin = 0;
constexpr int YMax = 99;
constexpr int RotateMin = -360;
constexpr int RotateMax = 360;
} // namespace GenStoneCoreParam

float DrawHundredths(int min, int max) {
    return static_cast<float>(Random::Range(min, max)) / 100;
}

} // namespace

std::string StoneManager::GenCoreParam() {
    using namespace GenStoneCoreParam;
    const float roughness = DrawHundredths(RoughnessMin, RoughnessMax);
    const float tiling = DrawHundredths(TitleMin, TitleMax);
    const float x = DrawHundredths(XMin, XMax);
    const float y = DrawHundredths(YMin, YMax);
    return fmt::format("{}|{}|{}|{}|{}", roughness, tiling, x, y, Random::Range(RotateMin, RotateMax));
}

void StoneManager::SetCoreMaterial(Material& /*material*/, const std::string& /*coreParamStr*/) {
    // Every core material passes through here, but the parameters are only kept with the jade: no look depends on them.
}

void StoneManager::SetCrackMaterial(Material& material, const Material& crossMaterial, const UStone& /*stone*/) {
    const Color color = crossMaterial.GetColor("LieFeng_YanSe");
    Log::Info("qiemian color=({0}, {1}, {2}, {3})", color.r, color.g, color.b, color.a);
    material.SetColor("Used_QieMian_Color", color);
}

} // namespace Quorvane

/*
 * Times the slicing of a ball-shaped mesh into two hulls. The stone is built once and stays whole,
 * while each iteration makes a new crack, cuts, builds both hulls, destroys them and steps the
 * world.
 */
#include <benchmark/benchmark.h>

#include <numbers>

#include "pack/meshes/shapes.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"
#include "workshop/slicer/slicer.h"

namespace Quorvane {
namespace {

// 25 sides and 21 bands make exactly 1,000 triangles.
constexpr int kSides = 25;
// The two end bands are fans of 25 triangles and the 19 between have 50 each: 50 + 950.
constexpr int kBands = 21;
constexpr float kRadius = 0.1f;

std::shared_ptr<Mesh> MakeBall() {
    std::vector<Vec2> profile{{0, -kRadius}};
    // Rings 1 to 20 only; the poles are added apart, with a radius of exactly 0.
    for (int ring = 1; ring < kBands; ++ring) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(ring) / kBands;
        profile.emplace_back(kRadius * std::sin(angle), -kRadius * std::cos(angle));
    }
    profile.emplace_back(0, kRadius);
    return std::make_shared<Mesh>(MakeLathe(profile, kSides));
}

/// The workshop's cut: both hulls with their cores, the rim and a crack. Clearing them away is counted too.
void CutStone(benchmark::State& state) {
    World world;
    const Ref<Node> stone = Node::Create("Stone");
    const Ref<MeshRenderer> renderer = stone->AddComponent<MeshRenderer>();
    const auto material = std::make_shared<Material>();
    renderer->mesh = MakeBall();
    renderer->materials = {material};
    stone->SetLocalEuler({0, 20, 0});

    for (auto _ : state) {
        const Ref<Node> crack = Node::Create("Crack");
        Node::Create("TopPoint", crack)->SetLocalPosition(kUp * kRadius);
        // The plane goes through the ball's centre, so there is a cut to dereference.
        std::optional<SlicedHull> cut = SlicerExtensions::Slice(*stone, Vec3(0), kRight);
        cut->CreateUpperHullWithCore(*stone, material)->Destroy();
        cut->CreateLowerHullWithCore(*stone, material, crack)->Destroy();
        world.Step(1.0 / 60);
    }
    // Three indices make a triangle. This counts the uncut stone.
    state.counters["triangles"] = static_cast<double>(renderer->mesh->Data().submeshes[0].size()) / 3;
}

BENCHMARK(CutStone)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvane

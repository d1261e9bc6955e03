/*
 * Holds one half of a cut stone for the steps after the saw. OnCreate finds the hull's parts, Init
 * then records the outcome, and GetCrossZDist gives the cut face's normal and a depth just before
 * it.
 */
#include "workshop/saw/sliced_stone.h"

#include <stdexcept>

#include "platform/physics/collider_3d.h"
#include "platform/render/mesh_renderer.h"
#include "workshop/slicer/sliced_hull.h"

namespace Quorvane {
namespace {

constexpr Vec3 kHullLift{0, 0.06f, 0};
constexpr float kHoverDistance = 0.01f;

} // namespace

void SlicedStone::OnCreate() {
    workshopCamera = &RTCamera::CameraOf(View());
    // The hull must already be the first child when this component is added. hullCoreMaterial
    // stays empty if the hull has no core part.
    hull = GetNode().Child(0);
    hull->SetLocalPosition(kHullLift);
    hullEdge = hull->Find(hull->Name() + SlicedHull::kEdgeSuffix);
    if (const Ref<MeshRenderer> core = hull->Find<MeshRenderer>(hull->Name() + SlicedHull::kCoreSuffix))
        hullCoreMaterial = core->materials.front();
}

void SlicedStone::Init(std::shared_ptr<UStone> cutStone, ESliceResult sliceResult, bool bGenCrack, bool bSliceReverse) {
    SliceResult = sliceResult;
    stone = std::move(cutStone);
    IsCrack = bGenCrack;
    SliceReverse = bSliceReverse;
    SliceSuccess = sliceResult != ESliceResult::FAILED;
    hull->AddComponent<MeshCollider>();
    if (!stone)
        throw std::invalid_argument("/////SlicedStone.stone is null");
}

float SlicedStone::GetCrossZDist(Vec3& crossNormal) const {
    const MeshData& mesh = hull->GetComponent<MeshRenderer>()->mesh->Data();
    // The last submesh holds the cut face, and one vertex is enough because a planar cut is flat.
    // The depth returned is 0.01 nearer the camera than that vertex.
    const uint32_t onFace = mesh.submeshes.back().at(0);
    crossNormal = hull->Rotation() * mesh.normals.at(onFace);
    return workshopCamera->WorldToScreen(hull->ToWorld(mesh.vertices[onFace])).z - kHoverDistance;
}

} // namespace Quorvane

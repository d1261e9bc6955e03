#pragma once

#include <memory>

#include "foundation/cameras/rt_camera.h"
#include "workshop/saw/slice_result.h"

namespace Quorvane {

class Material;
struct UStone;

/// The half of a cut stone that is kept, with the outcome of the cut. It is added to the node that holds the hull.
class SlicedStone : public Component {
public:
    /// Throws without a stone.
    void Init(std::shared_ptr<UStone> cutStone, ESliceResult sliceResult, bool bGenCrack, bool bSliceReverse);

    const std::shared_ptr<UStone>& Stone() const { return stone; }

    /// The camera depth at which things hover just before the cut face. `crossNormal` points out of the face.
    float GetCrossZDist(Vec3& crossNormal) const;

    void Hide() { SetActive(false); }

    Ref<Camera> workshopCamera;
    Ref<Node> hull;
    Ref<Node> hullEdge;
    std::shared_ptr<Material> hullCoreMaterial;
    bool SliceSuccess = false;
    ESliceResult SliceResult = ESliceResult::FAILED;
    bool IsCrack = false;
    bool SliceReverse = false;

private:
    /// The view that shows it.
    virtual RTCameraType View() const { return RTCameraType::Workshop; }

    void OnCreate() override;
    void OnDestroy() override { stone = nullptr; }

    std::shared_ptr<UStone> stone;
};

} // namespace Quorvane

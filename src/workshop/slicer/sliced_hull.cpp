/*
 * Turns the meshes of a cut into scene nodes that sit where the original node does. The plain
 * hulls carry the original's materials, plus one for the face if that has a submesh of its own.
 * The versions with a core build on these and lay a thin plate over the face. The lower one also
 * gets a rim collider and perhaps a crack, both of which take their direction from the section's
 * normal.
 */
#include "workshop/slicer/sliced_hull.h"

#include "foundation/const.h"
#include "platform/core/random.h"
#include "platform/physics/collider_3d.h"
#include "platform/render/mesh_renderer.h"

namespace Quorvane {
namespace {

constexpr const char* kUpperName = "Upper_Hull";
constexpr const char* kLowerName = "Lower_Hull";
constexpr Vec3 kLowerCoreTilt{1, 1, 1};
constexpr float kCoreLift = 0.004f;
/// The rim and the crack lie as far above the face as the carving styles hover.
constexpr float kEdgeLift = 0.01f;
constexpr float kCrackScale = 0.5f;
// A share of the way from the face's centre to the rim, not a distance: with the rim 2 away, the
// tip of the crack ends 0.08 short of it.
constexpr float kCrackPullBack = 0.04f;

void MoveBy(Ref<Node> node, Vec3 offset) {
    node->SetPosition(node->Position() + offset);
}

const MeshRenderer& RendererOf(const Node& node) {
    return *node.GetComponent<MeshRenderer>();
}

bool HasFaceOfItsOwn(const Mesh& hull, const Node& original) {
    // A face that joined an existing submesh leaves the count as it was, and such a hull gets no
    // plate, rim or crack. One submesh before and two after means that the face was appended last.
    return hull.SubmeshCount() != RendererOf(original).mesh->SubmeshCount();
}

Ref<Node> CreateHullNode(const char* name, const std::shared_ptr<Mesh>& mesh, const Node& original,
                         std::shared_ptr<Material> faceMaterial) {
    if (!mesh)
        return {};
    const Ref<Node> hull = Node::Create(name, original.Parent());
    hull->SetLocalPosition(original.LocalPosition());
    hull->SetLocalRotation(original.LocalRotation());
    hull->SetLocalScale(original.LocalScale());

    const Ref<MeshRenderer> renderer = hull->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->materials = RendererOf(original).materials;
    // Keeps one material for each submesh: the appended face is the last submesh, so its material
    // goes last too.
    if (HasFaceOfItsOwn(*mesh, original))
        renderer->materials.push_back(std::move(faceMaterial));
    return hull;
}

Ref<Node> AddCore(Ref<Node> hull, const std::shared_ptr<Mesh>& plate, std::shared_ptr<Material> material) {
    const Ref<Node> core = Node::Create(hull->Name() + SlicedHull::kCoreSuffix, hull);
    const Ref<MeshRenderer> renderer = core->AddComponent<MeshRenderer>();
    renderer->mesh = plate;
    renderer->materials = {std::move(material)};
    return core;
}

void LiftOffFace(Ref<Node> core) {
    // The plate is flat, so its first normal stands for them all. Fill has already turned it out
    // of the half that the plate belongs to, so the same step lifts both the upper and the lower
    // plate away from the rock.
    MoveBy(core, core->Rotation() * RendererOf(*core).mesh->Data().normals.front() * kCoreLift);
}

std::shared_ptr<Mesh> CreateRing(const std::vector<TriangleCorner>& outline) {
    MeshData ring;
    std::vector<uint32_t>& indices = ring.submeshes.emplace_back();
    for (size_t at = 0; at < outline.size(); ++at) {
        const Vec3 outer = outline[at].position;
        // The remainder joins the last corner back to the first and so closes the ring. Each side
        // gives two triangles with six vertices of their own, so an outline of 4 corners gives 24.
        const Vec3 outerNext = outline[(at + 1) % outline.size()].position;
        const Vec3 inner = outer * SlicedHull::kCoreScale;
        const Vec3 innerNext = outerNext * SlicedHull::kCoreScale;
        for (const Vec3& corner : {inner, outer, outerNext, outerNext, innerNext, inner}) {
            indices.push_back(static_cast<uint32_t>(ring.vertices.size()));
            ring.vertices.push_back(corner);
        }
    }
    return std::make_shared<Mesh>(std::move(ring));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // In degrees, from -180 to 180. About the axis (0,0,1), turning (1,0,0) to (0,1,0) gives 90,
    // and the reverse gives -90.
    return glm::degrees(std::atan2(glm::dot(glm::cross(from, to), axis), glm::dot(from, to)));
}

} // namespace

Ref<Node> SlicedHull::CreateUpperHull(const Node& original, std::shared_ptr<Material> crossSectionMaterial) const {
    return CreateHullNode(kUpperName, upper_hull, original, std::move(crossSectionMaterial));
}

Ref<Node> SlicedHull::CreateLowerHull(const Node& original, std::shared_ptr<Material> crossSectionMaterial) const {
    return CreateHullNode(kLowerName, lower_hull, original, std::move(crossSectionMaterial));
}

Ref<Node> SlicedHull::CreateUpperHullWithCore(const Node& original, std::shared_ptr<Material> coreMaterial) const {
    const Ref<Node> hull = CreateUpperHull(original, RendererOf(original).materials.front());
    if (hull && HasFaceOfItsOwn(*upper_hull, original))
        LiftOffFace(AddCore(hull, upper_core_hull, std::move(coreMaterial)));
    return hull;
}

Ref<Node> SlicedHull::CreateLowerHullWithCore(const Node& original, std::shared_ptr<Material> coreMaterial,
                                              Ref<Node> crack) {
    const Ref<Node> hull = CreateLowerHull(original, RendererOf(original).materials.front());
    if (!hull || !HasFaceOfItsOwn(*lower_hull, original))
        return hull;

    AddEdgeRing(hull);
    const Ref<Node> core = AddCore(hull, lower_core_hull, std::move(coreMaterial));
    // The tilt comes before the lift, because LiftOffFace follows the plate's rotation. The centre
    // is read between the two, so that it leaves out kCoreLift: AddCrack adds its own kEdgeLift to
    // it.
    core->SetLocalEuler(kLowerCoreTilt);
    crossSectionCenterPoint = core->ToWorld(lower_core_hull->LocalBounds().Center());
    LiftOffFace(core);
    if (crack)
        AddCrack(hull, crack);
    return hull;
}

Vec3 SlicedHull::FaceNormal(const Node& lowerHull) const {
    // The section keeps the plane's normal, which points to the upper side and so out of the lower
    // half. The outline must not be empty.
    return lowerHull.Rotation() * section.outline.front().normal;
}

void SlicedHull::AddEdgeRing(Ref<Node> lowerHull) const {
    const Ref<Node> edge = Node::Create(lowerHull->Name() + kEdgeSuffix, lowerHull);
    edge->SetLayer(Const::LAYER_STONE_EDGE);
    edge->AddComponent<MeshCollider>()->mesh = CreateRing(section.outline);
    MoveBy(edge, FaceNormal(*lowerHull) * kEdgeLift);
}

void SlicedHull::AddCrack(Ref<Node> lowerHull, Ref<Node> crack) const {
    const Vec3 normal = FaceNormal(*lowerHull);
    // Lifted by the same amount as the crack's own position below, so that the line between them
    // runs along the face.
    const Vec3 onRim = lowerHull->ToWorld(Random::Pick(section.outline).position) + normal * kEdgeLift;

    crack->SetName(lowerHull->Name() + kCrackSuffix);
    crack->SetParent(lowerHull, Keep::Local);
    crack->SetLocalScale(kCrackScale);
    crack->SetPosition(crossSectionCenterPoint + normal * kEdgeLift);
    crack->SetRotation(LookRotation(normal));

    // The crack must have a node of this name; it marks the end that is to meet the rim.
    const Ref<Node> topPoint = crack->Find("TopPoint");
    const Vec3 outwards = onRim - crack->Position();
    // Turning about the forward axis, which now lies along the normal, swings the top point
    // towards the chosen corner while the crack stays flat on the face.
    crack->RotateLocal(kForward, SignedAngle(topPoint->Position() - crack->Position(), outwards, crack->Forward()));
    // The top point is read again because the turn has moved it. This slides the whole crack until
    // that point lies at the corner, less the pull back.
    MoveBy(crack, onRim - topPoint->Position() - outwards * kCrackPullBack);
}

} // namespace Quorvane

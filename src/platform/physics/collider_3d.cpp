/*
 * Casts rays against the colliders in space and tests them for touch. A cast walks the roster of
 * enabled colliders, takes the ray into each node's space, lets the collider's own shape find the
 * entry there and builds the hit from the world ray. Touch tests run on shapes placed in the
 * world, and dispatch twice: the first collider hands its placed shape to the second, whose
 * overload for that shape decides.
 */
#include "platform/physics/collider_3d.h"

#include "platform/physics/contact_system.h"
#include "platform/render/mesh_renderer.h"

namespace Quorvane {
namespace {

std::optional<RayHit> HitAt(const std::optional<Solids::Entry>& entry) {
    return entry ? std::optional(RayHit{.distance = entry->distance}) : std::nullopt;
}

/// Nothing for a node that a scale of 0 has hidden.
std::optional<Mat4> WorldToLocal(const Node& node) {
    const Mat4& toWorld = node.LocalToWorld();
    // Denormal determinants are turned away too: a node scaled evenly to 1e-13 has one of about
    // 1e-39, below the smallest normal float, and so cannot be hit.
    return std::isnormal(glm::determinant(toWorld)) ? std::optional(glm::inverse(toWorld)) : std::nullopt;
}

/// `visit` is given the triangle and its three vertex indices.
template <class Visit>
void ForEachTriangle(const MeshData& data, Visit visit) {
    for (const std::vector<uint32_t>& indices : data.submeshes) {
        // Needs index counts that are multiples of 3, as the second and third corner are read
        // without a check.
        for (size_t i = 0; i < indices.size(); i += 3) {
            const uint32_t* corners = &indices[i];
            visit({data.vertices[corners[0]], data.vertices[corners[1]], data.vertices[corners[2]]}, corners);
        }
    }
}

} // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(MeshCollider);

void Collider3D::OnEnable() {
    Service<ContactSystem>().solid.Join(*this);
}

void Collider3D::OnDisable() {
    Service<ContactSystem>().solid.Leave(*this);
}

std::optional<RayHit> Collider3D::Cast(const Ray& ray, float reach) {
    const std::optional<Mat4> toLocal = WorldToLocal(GetNode());
    if (!toLocal)
        return std::nullopt;
    // With w = 0 the direction ignores the node's position, and it is not normalised again, so
    // distances stay those of the world ray. Under a scale of 2 a direction of length 1 becomes
    // 0.5, and a surface 3 away in the node's space is met at 3 / 0.5 = 6, its distance in the
    // world.
    const auto hit = CastLocal(*toLocal * Vec4(ray.origin, 1), *toLocal * Vec4(ray.direction, 0));
    if (!hit || hit->distance > reach)
        return std::nullopt;
    return RayHit{this, ray.At(hit->distance), hit->distance, hit->uv};
}

std::optional<RayHit> BoxCollider::CastLocal(Vec3 origin, Vec3 direction) const {
    return HitAt(Solids::Enter(origin, direction, LocalBounds()));
}

std::optional<RayHit> SphereCollider::CastLocal(Vec3 origin, Vec3 direction) const {
    return HitAt(Solids::Enter(origin, direction, Solids::Sphere{offset, radius}));
}

Solids::Sphere SphereCollider::WorldSphere() const {
    const Solids::Cuboid box = WorldBox();
    // The first half runs along the node's x axis, so that axis alone sets the radius: 0.5 under
    // an x scale of 3 gives 1.5, whatever y and z are.
    return {box.centre, glm::length(box.halves[0])};
}

// The collider's own mesh wins over the renderer's. The renderer is looked up at each call, so a
// mesh swapped there counts at once. Callers must expect null.
const Mesh* MeshCollider::Surface() const {
    if (mesh)
        return mesh.get();
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    return renderer ? renderer->mesh.get() : nullptr;
}

Bounds MeshCollider::LocalBounds() const {
    const Mesh* surface = Surface();
    return surface ? surface->LocalBounds() : Bounds{};
}

std::optional<RayHit> MeshCollider::CastLocal(Vec3 origin, Vec3 direction) const {
    const Mesh* surface = Surface();
    if (!surface)
        return std::nullopt;
    const std::vector<Vec2>& uvs = surface->Data().uvs;
    std::optional<RayHit> nearest;
    ForEachTriangle(surface->Data(), [&](const Solids::Triangle& triangle, const uint32_t* corners) {
        const auto entry = Enter(origin, direction, triangle);
        // Of triangles met at the same distance, as on a shared edge, the first in index order
        // stays.
        if (!entry || (nearest && nearest->distance <= entry->distance))
            return;
        // This replaces the whole hit, UV included, so it has to come before the UV is set.
        nearest = HitAt(entry);
        if (surface->HasUvs()) {
            // Corner a has the share that b and c leave. UVs of (0, 0), (1, 0) and (0, 1) with
            // weights 0.25 and 0.5 give (0.25, 0.5).
            const Vec2 first = uvs[corners[0]];
            nearest->uv =
                first + (uvs[corners[1]] - first) * entry->weights.x + (uvs[corners[2]] - first) * entry->weights.y;
        }
    });
    return nearest;
}

// The solid's extent can only grow on its way into the node's space, so a triangle rejected there
// could not have touched. The rest are tested in the world, since an uneven scale would leave a
// sphere no sphere in the node's space.
template <class Solid>
bool MeshCollider::AnyTriangleTouches(const Solid& solid) const {
    const Mesh* surface = Surface();
    const Node& node = GetNode();
    const std::optional<Mat4> toLocal = WorldToLocal(node);
    if (!surface || !toLocal)
        return false;
    // Only the few triangles near the solid are taken into the world.
    const Bounds near = Solids::Cuboid::From(solid.Extent(), *toLocal).Extent();
    bool touches = false;
    ForEachTriangle(surface->Data(), [&](const Solids::Triangle& local, const uint32_t*) {
        // The walk cannot be stopped early, so after the first touch the remaining triangles are
        // merely skipped.
        if (!touches && Solids::Overlap(near, local.Extent()))
            touches =
                Overlap(solid, Solids::Triangle{node.ToWorld(local.a), node.ToWorld(local.b), node.ToWorld(local.c)});
    });
    return touches;
}

bool MeshCollider::Touches(const Collider3D& other) const {
    // The other collider answers by calling one of the two overloads below with its placed shape.
    // Two meshes would pass the call back and forth without end, hence the cast.
    return !dynamic_cast<const MeshCollider*>(&other) && other.Touches(*this);
}

bool MeshCollider::Touches(const Solids::Cuboid& box) const {
    return AnyTriangleTouches(box);
}

bool MeshCollider::Touches(const Solids::Sphere& sphere) const {
    return AnyTriangleTouches(sphere);
}

std::vector<RayHit> Physics::CastRayAll(const Ray& ray, float reach, LayerMask layers) {
    // Cast needs a direction of length 1, while callers may give one of another length, as
    // CastLine does.
    const Ray unitRay{ray.origin, Normalized(ray.direction)};
    std::vector<RayHit> hits;
    Service<ContactSystem>().solid.ForEach([&](Collider3D& collider) {
        if (!layers.Contains(collider.GetNode().GetLayer()))
            return;
        if (const auto hit = collider.Cast(unitRay, reach))
            hits.push_back(*hit);
    });
    // Hits at equal distances keep the order of the roster, which also decides the one that
    // CastRay returns.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Physics::CastRay(const Ray& ray, float reach, LayerMask layers) {
    const std::vector<RayHit> hits = CastRayAll(ray, reach, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<RayHit> Physics::CastLine(Vec3 from, Vec3 to, LayerMask layers) {
    return CastRay({from, to - from}, glm::distance(from, to), layers);
}

} // namespace Quorvane

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/solids.h"

namespace Quorvane {

class Collider3D;

struct RayHit {
    Ref<Collider3D> collider;
    Vec3 point{0};
    float distance = 0;
    Vec2 uv{0}; ///< Of a mesh that has them.
};

/// A collider in space. A ray meets only the front of its surface, so one that starts inside misses it.
class Collider3D : public Collider {
public:
    /// The ray's direction has length 1.
    std::optional<RayHit> Cast(const Ray& ray, float reach);

    Bounds WorldBounds() const { return WorldBox().Extent(); }
    /// Two meshes never touch.
    virtual bool Touches(const Collider3D& other) const = 0;
    virtual bool Touches(const Solids::Cuboid& box) const = 0;
    virtual bool Touches(const Solids::Sphere& sphere) const = 0;

protected:
    Solids::Cuboid WorldBox() const { return Solids::Cuboid::From(LocalBounds(), GetNode().LocalToWorld()); }

private:
    void OnEnable() final;
    void OnDisable() final;

    virtual Bounds LocalBounds() const = 0;
    /// Takes the ray in the node's space, and gives only the distance and the UV.
    virtual std::optional<RayHit> CastLocal(Vec3 origin, Vec3 direction) const = 0;
};

class BoxCollider final : public Collider3D {
public:
    bool Touches(const Collider3D& other) const override { return other.Touches(WorldBox()); }
    bool Touches(const Solids::Cuboid& box) const override { return Overlap(WorldBox(), box); }
    bool Touches(const Solids::Sphere& sphere) const override { return Overlap(WorldBox(), sphere); }

    Vec3 offset{0};
    Vec3 size{1};

    COMPONENT_FIELDS(Collider3D, offset, size)

private:
    Bounds LocalBounds() const override { return {offset - size / 2.0f, offset + size / 2.0f}; }
    std::optional<RayHit> CastLocal(Vec3 origin, Vec3 direction) const override;
};

/// Meant for nodes that are scaled evenly.
class SphereCollider final : public Collider3D {
public:
    bool Touches(const Collider3D& other) const override { return other.Touches(WorldSphere()); }
    bool Touches(const Solids::Cuboid& box) const override { return Overlap(WorldSphere(), box); }
    bool Touches(const Solids::Sphere& sphere) const override { return Overlap(WorldSphere(), sphere); }

    Vec3 offset{0};
    float radius = 0.5f;

    COMPONENT_FIELDS(Collider3D, offset, radius)

private:
    Bounds LocalBounds() const override { return {offset - radius, offset + radius}; }
    std::optional<RayHit> CastLocal(Vec3 origin, Vec3 direction) const override;
    Solids::Sphere WorldSphere() const;
};

/// The surface of a mesh, which may be flat or concave: what lies wholly inside does not touch it.
class MeshCollider final : public Collider3D {
public:
    bool Touches(const Collider3D& other) const override;
    bool Touches(const Solids::Cuboid& box) const override;
    bool Touches(const Solids::Sphere& sphere) const override;

    /// Left empty, it is the mesh that the node's `MeshRenderer` shows.
    std::shared_ptr<Mesh> mesh;

    COMPONENT_FIELDS(Collider3D, mesh)

private:
    Bounds LocalBounds() const override;
    std::optional<RayHit> CastLocal(Vec3 origin, Vec3 direction) const override;
    const Mesh* Surface() const;
    template <class Solid>
    bool AnyTriangleTouches(const Solid& solid) const;
};

namespace Physics {

inline constexpr float kUnlimited = 1e30f;

/// One hit for each collider that the ray enters within its reach, nearest first.
std::vector<RayHit> CastRayAll(const Ray& ray, float reach, LayerMask layers = LayerMask::All());
std::optional<RayHit> CastRay(const Ray& ray, float reach, LayerMask layers = LayerMask::All());
std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All());

} // namespace Physics
} // namespace Quorvane

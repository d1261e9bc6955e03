#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component_type.h"
#include "platform/scene/layer.h"

namespace Quorvane {

class Component;
class LayoutRect;

/// Which placement a node keeps when it gets another parent.
enum class Keep { World, Local };

/// Whether a search looks at nodes that are not active in the scene.
enum class Inactive { Skip, Include };

/// A thing in the scene: a name and a placement, with components and ordered children. The scene owns it.
class Node final : public Object {
public:
    /// A new, active node: the last child of `parent`, or at the top of the scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});

    /// A node outside the scene, on which nothing runs. Templates are made of these.
    static std::unique_ptr<Node> CreateDetached(std::string name);

    /// The first active node of the scene at this path, which may begin at any depth.
    static Ref<Node> FindInScene(std::string_view path);

    /// The first active node of the scene with this tag.
    static Ref<Node> FindByTag(std::string_view tag);

    explicit Node(std::string name);
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer) { layer_ = layer; }

    /// The names from the top of the scene down to this node, joined by "/".
    std::string Path() const;

    // Activity

    /// Its own flag, whatever its ancestors'.
    bool IsActive() const { return active_; }
    bool IsActiveInScene() const { return activeInScene_; }

    /// Components are created, enabled or disabled inside this call.
    void SetActive(bool active);

    // Family

    Ref<Node> Parent() const { return parent_; }

    /// Becomes the last child of `parent`, or goes to the top of the scene.
    void SetParent(Ref<Node> parent, Keep keep);

    /// True also for the node itself.
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }

    /// Nothing when there is no such child.
    Ref<Node> Child(int index) const;

    /// A copy of the list, safe to walk while children come and go.
    std::vector<Ref<Node>> Children() const;

    /// The descendant at a path such as "Root/m_Content", active or not. ".." is the parent; an empty path is the node.
    Ref<Node> Find(std::string_view path) const;

    /// The first node of this name among the node and all below it, depth first.
    Ref<Node> FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Last among its siblings, which on the canvas is in front of them.
    void BringToFront();

    // Components

    template <class T>
    Ref<T> AddComponent() {
        return Ref<Component>(AddComponent(ComponentType::Of<T>())).As<T>();
    }

    Component& AddComponent(const ComponentType& type);

    /// The first component that is a `T`, or nothing.
    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// As `GetComponent`, also for an interface that is no component. Null when there is none.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    /// The component on the descendant at `path`, or nothing.
    template <class T>
    Ref<T> Find(std::string_view path) const {
        const Ref<Node> node = Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }

    /// The first `T` on this node or below it, depth first.
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = GetComponent<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) {
            if (inactive == Inactive::Include || children_[i]->active_)
                found = children_[i]->FindInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Collect(found, inactive);
        return found;
    }

    /// The first `T` on this node or above it.
    template <class T>
    Ref<T> FindInParents() const {
        const Ref<T> found = GetComponent<T>();
        return found || !parent_ ? found : parent_->FindInParents<T>();
    }

    /// The anchored rectangle of a node on the canvas, or nothing.
    Ref<LayoutRect> Layout() const;

    /// Hands a named message to each of this node's components.
    void Send(std::string_view message);

    // Placement. What is not called local is in the world.

    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }

    /// The product of the scales from here to the top; exact unless a rotation lies between uneven scales.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Turns about one of its own axes, or about one of the world's.
    void RotateLocal(Vec3 axis, float degrees) { SetLocalRotation(localRotation_ * AngleAxis(degrees, axis)); }
    void RotateWorld(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * Rotation()); }

    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }

    /// An axis of scale 0 gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Mat4& LocalToWorld() const {
        if (worldIsStale_)
            RefreshWorld();
        return localToWorld_;
    }

    // The end

    /// At the end of the frame, with all below it. Until then it can be found and read.
    void Destroy();
    void Destroy(float afterSeconds);
    void DestroyChildren();

    /// Reads as gone from here on; its memory lasts to the end of the frame, for callers further up the stack.
    void DestroyNow();

    /// Keeps a node at the top of the scene when another scene is loaded.
    void SurviveSceneLoads() { survivesSceneLoads_ = true; }

    // For the platform's own walks, which change nothing on the way.

    const std::vector<std::unique_ptr<Node>>& ChildList() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components_; }

    /// Puts a detached tree under this node, keeping its local placement, and starts it if this node is active.
    Ref<Node> Adopt(std::unique_ptr<Node> child);

private:
    friend class Component;
    friend class LayoutRect;
    friend class World;

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Inactive inactive) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
        }
        for (const auto& child : children_) {
            if (inactive == Inactive::Include || child->active_)
                child->Collect(found, inactive);
        }
    }

    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> TakeFromSiblings();
    void Release(Component& component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void WindDown();
    void Remove();
    void MarkTreeGone();
    void MarkWorldStale();
    void RefreshWorld() const;

    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    LayoutRect* layout_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Mat4 localToWorld_{1};
    mutable bool worldIsStale_ = true;

    Layer layer_;
    bool active_ = true;
    bool activeInScene_ = false;
    bool atTopOfScene_ = false;
    bool survivesSceneLoads_ = false;
    bool dying_ = false;
};

} // namespace Quorvane

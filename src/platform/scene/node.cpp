/*
 * Keeps the scene's tree of nodes: who owns whom, what is active, which components a node has and
 * how it leaves. A parent's list of children owns a node, or the world's list of roots at the top,
 * and moving a node means taking it out of one list and putting it into another. A change of flag,
 * of parent or of life ends in one refresh, which settles the subtree's flags and then lets the
 * components catch up. What is destroyed goes to the world's remains instead of being freed on the
 * spot.
 */
#include "platform/scene/node.h"

#include "platform/scene/component.h"
#include "platform/scene/layout_rect.h"
#include "platform/scene/world.h"

namespace Quorvane {
namespace {

using NodeList = std::vector<std::unique_ptr<Node>>;

/// The first result that `match` gives for an active node, depth first.
template <class Match>
Ref<Node> SearchActive(const NodeList& nodes, const Match& match) {
    for (const auto& node : nodes) {
        // The node's own flag is enough: the walk starts at the roots and leaves out all that lies
        // below an inactive node.
        if (!node->IsActive())
            continue;
        if (const Ref<Node> found = match(*node))
            return found;
        if (const Ref<Node> found = SearchActive(node->ChildList(), match))
            return found;
    }
    return {};
}

// "Root/m_Content" gives "Root" and "m_Content"; "Root" gives "Root" and an empty rest, which
// `Find` takes as the end of the path.
std::pair<std::string_view, std::string_view> SplitFirstName(std::string_view path) {
    const size_t slash = path.find('/');
    return {path.substr(0, slash), slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1)};
}

} // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    auto node = CreateDetached(std::move(name));
    return parent ? parent->Adopt(std::move(node)) : World::Current().Adopt(std::move(node));
}

std::unique_ptr<Node> Node::CreateDetached(std::string name) {
    return std::make_unique<Node>(std::move(name));
}

Ref<Node> Node::FindInScene(std::string_view path) {
    const auto names = SplitFirstName(path);
    return SearchActive(World::Current().Roots(), [&](const Node& node) {
        const Ref<Node> found = node.Name() == names.first ? node.Find(names.second) : nullptr;
        // `Find` also passes through inactive nodes, so its result is checked as well. Null lets
        // the search go on from the next node.
        return found && found->IsActiveInScene() ? found : nullptr;
    });
}

Ref<Node> Node::FindByTag(std::string_view tag) {
    return SearchActive(World::Current().Roots(),
                        [tag](Node& node) { return node.Tag() == tag ? Ref<Node>(node) : nullptr; });
}

Node::Node(std::string name) : name_(std::move(name)) {}

// Defined here because the header only declares `Component`, and destroying the list of components
// needs the whole type.
Node::~Node() = default;

std::string Node::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Node::SetActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // Every flag is set before any callback runs, so callbacks see the tree as it will be.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    // A callback may destroy a component further down the list, whose reference is then empty.
    for (const Ref<Component>& component : affected) {
        if (component)
            component->Reconcile();
    }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool activeInScene = active_ && !dying_ && (parent_ ? parent_->activeInScene_ : atTopOfScene_);
    // The state follows from the node's own flags and its parent's state, so where it stays the
    // same, nothing below changes either. When a parent is switched on, a child whose own flag is
    // off ends the walk here.
    if (activeInScene == activeInScene_)
        return;
    activeInScene_ = activeInScene;
    for (const auto& component : components_)
        affected.emplace_back(*component);
    for (const auto& child : children_)
        child->SpreadActivity(affected);
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    if (dying_ || parent.Get() == parent_)
        return;
    if (parent && parent->IsWithin(*this))
        throw std::logic_error("\"" + Path() + "\" cannot go under its own descendant");

    // Read before the move, since all of these depend on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    const Vec2 size = layout_ ? layout_->Size() : Vec2(0);

    // The list is found through `parent_`, so the node must be out of the old one before `parent_`
    // changes.
    std::unique_ptr<Node> self = TakeFromSiblings();
    parent_ = parent.Get();
    atTopOfScene_ = !parent_;
    Siblings().push_back(std::move(self));
    MarkWorldStale();
    if (layout_)
        layout_->Place();

    // `Place` has just moved the node to where its anchors lie in the new parent, so the kept size
    // and position are set after it.
    if (keep == Keep::World) {
        if (layout_)
            layout_->SetSize(size);
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
        SetLocalScale(parent_ ? DivideOrZero(scale, parent_->Scale()) : scale);
    }
    RefreshActivity();
}

Ref<Node> Node::Adopt(std::unique_ptr<Node> child) {
    const Ref<Node> adopted = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    // The matrix may have been worked out while the node was detached, without this parent.
    adopted->MarkWorldStale();
    if (adopted->layout_)
        adopted->layout_->Place();
    adopted->RefreshActivity();
    return adopted;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_)
        children.emplace_back(*child);
    return children;
}

Ref<Node> Node::Find(std::string_view path) const {
    if (path.empty())
        return const_cast<Node*>(this);
    const auto [name, rest] = SplitFirstName(path);
    if (name == ".")
        return Find(rest);
    if (name == "..")
        return parent_ ? parent_->Find(rest) : nullptr;
    // Of two children with the same name, the second is tried when the rest of the path is not
    // found under the first.
    for (const auto& child : children_) {
        if (const Ref<Node> found = child->name_ == name ? child->Find(rest) : nullptr)
            return found;
    }
    return {};
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    if (name_ == name)
        return const_cast<Node*>(this);
    for (const auto& child : children_) {
        if (const Ref<Node> found = child->FindDescendant(name))
            return found;
    }
    return {};
}

NodeList& Node::Siblings() const {
    return parent_ ? parent_->children_ : World::Current().roots_;
}

int Node::SiblingIndex() const {
    const NodeList& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The node is taken out first, so the index counts among the others. One out of range goes to the
// nearer end.
void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = TakeFromSiblings();
    NodeList& siblings = Siblings();
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Node::BringToFront() {
    // Among 4 siblings this asks for 4; with the node taken out 3 are left, and the clamp makes it
    // 3, the end.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

// Hands the ownership to the caller, who must pass it on, as dropping it destroys the node.
// `parent_` is left as it was.
std::unique_ptr<Node> Node::TakeFromSiblings() {
    NodeList& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    if (place == siblings.end())
        throw std::logic_error("\"" + name_ + "\" is not in the scene");
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

Component& Node::AddComponent(const ComponentType& type) {
    const bool isLayout = type.info == typeid(LayoutRect);
    if (isLayout && layout_)
        return *layout_;
    // Comes first, so that the new component finds the rectangle as soon as its callbacks run.
    if (type.needsLayoutRect)
        AddComponent(ComponentType::Of<LayoutRect>());

    Component& component = *components_.emplace_back(type.create());
    component.node_ = this;
    component.type_ = &type;
    if (isLayout) {
        layout_ = static_cast<LayoutRect*>(&component);
        // Takes over the position that the node already has, with which the fresh anchored
        // position need not agree.
        layout_->FollowNode();
    }
    component.Reconcile();
    return component;
}

void Node::Release(Component& component) {
    if (&component == layout_)
        layout_ = nullptr;
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    // Kept, not destroyed, since the call may come from one of the component's own methods.
    World::Current().remains_.push_back(std::move(*place));
    components_.erase(place);
}

Ref<LayoutRect> Node::Layout() const {
    return layout_;
}

void Node::Send(std::string_view message) {
    // A copy, as a receiver may add or remove components. Those added meanwhile do not get the
    // message.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : components_)
        receivers.emplace_back(*component);
    for (const Ref<Component>& receiver : receivers) {
        if (Component* component = receiver.Get())
            Guarded([&] { return component->Describe(); }, [&] { component->OnMessage(message); });
    }
}

void Node::Destroy() {
    World::Current().doomedNodes_.emplace_back(this);
}

void Node::Destroy(float afterSeconds) {
    World::Current().timedNodes_.push_back({this, Time::Elapsed() + afterSeconds});
}

void Node::DestroyChildren() {
    // `Destroy` only queues the child, so the list stays as it is during the walk.
    for (const auto& child : children_)
        child->Destroy();
}

void Node::DestroyNow() {
    // A callback may ask for this again while the node winds down; `dying_` ends that call here.
    if (dying_ || !IsAlive())
        return;
    WindDown();
    Remove();
}

void Node::WindDown() {
    // Makes the refresh count this node, and so all below it, as inactive whatever their own flags
    // say.
    dying_ = true;
    RefreshActivity();
    // Inactive nodes are included, because the refresh passes over those that were inactive
    // already.
    for (const Ref<Component>& component : FindAllInChildren<Component>(Inactive::Include)) {
        if (component)
            component->Finish();
    }
}

void Node::Remove() {
    MarkTreeGone();
    World::Current().remains_.push_back(TakeFromSiblings());
    // Cleared only now, since `TakeFromSiblings` needs it to find the list.
    parent_ = nullptr;
}

void Node::MarkTreeGone() {
    MarkGone();
    for (const auto& component : components_)
        component->MarkGone();
    for (const auto& child : children_)
        child->MarkTreeGone();
}

} // namespace Quorvane

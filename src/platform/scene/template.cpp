/*
 * Copies trees of nodes, which is how a template becomes a node in the scene. One pass builds the
 * new nodes and components and copies plain values, noting each reference it meets; a second pass
 * points these at the copies. The fields are found through byte offsets that are listed once for a
 * class. A copy stays detached, with nothing running on it, until it is adopted.
 */
#include "platform/scene/template.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/scene/world.h"
#include "platform/scene/xml_reader.h"

namespace Quorvane {
namespace {

/// Where a component's field lies in it, and what it is.
struct PlacedField {
    // In bytes from the `Component` part of the object, which is also where `FieldAt` counts from.
    std::ptrdiff_t offset;
    const FieldType* type;
};

/// The fields of every component of a class lie at the same places in it. Listing them by name costs more than
/// copying them, and a window is copied from its template each time it opens: so each class's are listed once.
const std::vector<PlacedField>& FieldsOf(Component& component) {
    // One table for each thread, so no lock is needed. References to its entries hold while other
    // classes are added.
    thread_local std::unordered_map<const ComponentType*, std::vector<PlacedField>> listed;
    auto [entry, isNew] = listed.try_emplace(&component.Type());
    if (isNew) {
        FieldList fields;
        component.ListFields(fields);
        const auto* start = reinterpret_cast<const std::byte*>(&component);
        for (const NamedField& field : fields)
            entry->second.push_back({static_cast<const std::byte*>(field.address) - start, field.type});
    }
    return entry->second;
}

Field FieldAt(Component& component, const PlacedField& placed) {
    return {reinterpret_cast<std::byte*>(&component) + placed.offset, placed.type};
}

/// Copies the nodes and components first and the fields afterwards, when every reference has its counterpart.
class TreeCopier {
public:
    std::unique_ptr<Node> Copy(const Node& source) {
        std::unique_ptr<Node> copy = CopyNode(source);
        for (const auto& [from, to] : references_) {
            // A reference to something inside the tree moves to its copy. One to something outside
            // it, or to nothing, has no counterpart and keeps its target.
            Object* target = from.type->referenced(from.address);
            const auto counterpart = counterparts_.find(target);
            to.type->refer(to.address, counterpart == counterparts_.end() ? target : counterpart->second);
        }
        return copy;
    }

private:
    std::unique_ptr<Node> CopyNode(const Node& source) {
        std::unique_ptr<Node> copy = Node::CreateDetached(source.Name());
        counterparts_[&source] = copy.get();
        copy->SetTag(source.Tag());
        copy->SetLayer(source.GetLayer());
        // The copy is detached, so this sets the flag without starting anything.
        copy->SetActive(source.IsActive());
        copy->SetLocalPosition(source.LocalPosition());
        copy->SetLocalRotation(source.LocalRotation());
        copy->SetLocalScale(source.LocalScale());
        // The fields are copied after `AddComponent`, so they replace what it set, such as the
        // anchored position that a new `LayoutRect` takes from the node.
        for (const auto& component : source.ComponentList())
            CopyComponent(*component, copy->AddComponent(component->Type()));
        // Children come after the components, because `Adopt` places a child's rectangle in that
        // of its parent, which must have its fields by then.
        for (const auto& child : source.ChildList())
            copy->Adopt(CopyNode(*child));
        return copy;
    }

    void CopyComponent(Component& source, Component& copy) {
        counterparts_[&source] = &copy;
        for (const PlacedField& field : FieldsOf(source))
            CopyField(FieldAt(source, field), FieldAt(copy, field));
    }

    // Fields are paired by position, so both lists must come from the same type.
    void CopyFields(const FieldList& from, const FieldList& to) {
        for (size_t i = 0; i < from.size(); ++i)
            CopyField(from[i], to[i]);
    }

    void CopyField(Field from, Field to) {
        const FieldType& type = *from.type;
        if (type.kind == FieldKind::Record) {
            CopyFields(FieldList(from), FieldList(to));
        } else if (type.kind == FieldKind::List) {
            const size_t size = type.size(from.address);
            // Sized once, before the elements are visited: a reference among them is noted by its
            // address, which must hold until the second pass.
            type.resize(to.address, size);
            for (size_t i = 0; i < size; ++i)
                CopyField(type.element(from.address, i), type.element(to.address, i));
        } else if (type.kind == FieldKind::Reference) {
            references_.emplace_back(from, to);
        } else {
            type.assign(to.address, from.address);
        }
    }

    std::unordered_map<const Object*, Object*> counterparts_;
    std::vector<std::pair<Field, Field>> references_;
};

} // namespace

Template::Template(std::unique_ptr<Node> root) : root_(std::move(root)) {
    // Read from `root_`, since `root` is empty after the move. The root must not be null.
    name = root_->Name();
}

std::shared_ptr<Template> Template::Parse(std::string_view xml, std::string_view source) {
    return std::make_shared<Template>(ReadXmlNodes(xml, source));
}

// Each copy gets a copier of its own, so that no counterparts are left over from an earlier one.
std::unique_ptr<Node> CopyTree(const Node& source) {
    return TreeCopier().Copy(source);
}

Ref<Node> Instantiate(const Node& source, Ref<Node> parent) {
    std::unique_ptr<Node> copy = CopyTree(source);
    // Named before it is adopted, so callbacks that run on entering the scene see the final name:
    // "Window" becomes "Window(Clone)".
    copy->SetName(source.Name() + "(Clone)");
    return parent ? parent->Adopt(std::move(copy)) : World::Current().Adopt(std::move(copy));
}

} // namespace Quorvane

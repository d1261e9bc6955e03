#pragma once

#include <memory>
#include <string_view>

#include "platform/core/asset.h"
#include "platform/scene/node.h"

namespace Quorvane {

/// A tree of nodes from which copies are made: a window, an object or a scene. See xml_reader.h for its text.
class Template final : public Asset {
public:
    ASSET_KIND("Template")

    explicit Template(std::unique_ptr<Node> root);

    /// Throws `XmlError`, naming `source` and the line.
    static std::shared_ptr<Template> Parse(std::string_view xml, std::string_view source = "template");

    const Node& Root() const { return *root_; }

private:
    std::unique_ptr<Node> root_;
};

/// A detached copy of a tree, with its components' listed fields. References into the tree point into the copy.
std::unique_ptr<Node> CopyTree(const Node& source);

/// A copy in the scene, named as its source plus "(Clone)", with the source's local placement under `parent`.
/// If it is active, its components have been created and enabled when this returns.
Ref<Node> Instantiate(const Node& source, Ref<Node> parent = {});

inline Ref<Node> Instantiate(const Template& source, Ref<Node> parent = {}) {
    return Instantiate(source.Root(), parent);
}

} // namespace Quorvane

#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include "platform/core/fields.h"
#include "platform/scene/node.h"

// Nodes and records from XML.
//
// An element with a `name` is a node. Its tag is `Node`, `Panel` (a node with a `LayoutRect`) or a component class.
// An element without one is a further component of the node around it.
//
//     active="false" tag="HeaderGold" layer="Gold"       a node is on its parent's layer unless it names one
//     pos="x y z" rot="x y z" scale="x y z"              rot="z" turns in the plane; scale="x y" leaves z at 1
//     anchor="top-left" at="x y" size="w h" pivot="x y"  a rectangle; the pivot is its centre unless it is given
//     stretch="left top right bottom"                    fills the parent but for margins; also "all" or "h v"
//
// `anchor` and `pivot` take center, left, right, top, bottom, top-left and so on, or "x y". `anchor` also takes
// "x0 y0 x1 y1", and top-edge, bottom-edge, left-edge and right-edge, which span the parent along that edge.
//
// Other attributes are fields of the component (`size` and `pivot` too, where it has them), as `ParseField` reads them.
// A reference is a node's path from this one ("." is itself), or from the root when it starts with "/". An asset is
// whatever the `AssetResolver` knows it by. A child element in lower case fills the record field of that name, or
// appends to the list of that name, which may have a final "s" more; a record's `OnRead()`, if it has one, is then
// called. Copies of a template share what its `shared_ptr` fields point at. Unknown attributes that start with "_" are
// notes;
// `_at` replaces the file and line in messages.
namespace Quorvane {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A detached tree. `source` names the text in errors.
std::unique_ptr<Node> ReadXmlNodes(std::string_view xml, std::string_view source);

/// Fills a record from the root element. Its `name` and `bundle` attributes need not be fields.
void ReadXmlFields(std::string_view xml, std::string_view source, Field record);

} // namespace Quorvane

/*
 * Rewrites trees of source elements until no piece or style is left in them. Define must have
 * taken all definitions before ExpandChildren runs, which only reads them. ExpandChildren fills in
 * values, expands an element's own children, applies its styles and, if its tag names a piece,
 * calls Use. Use expands the body of the piece through ExpandChildren again, one level deeper, and
 * Furnish then lays over the result whatever the use holds beyond its parameters. The depth passed
 * along both stops endless nesting and tells the slots of different pieces apart.
 */
#include "pack/templates/piece_expander.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/text.h"

namespace Quorvane {
namespace {

constexpr int kDeepestNesting = 40;
/// Marks the `<Slot/>` of the piece being expanded, apart from one that its use merely passes in.
constexpr std::string_view kSlotDepth = "depth";

// A node has a name and a tag that starts with a capital. A capitalised child without a name
// counts as a component of its parent.
bool IsNode(const Element& element) {
    return element.Find("name") && !element.tag.empty() && element.tag.front() >= 'A' && element.tag.front() <= 'Z';
}

void Append(std::vector<Element>& to, std::vector<Element> more) {
    std::ranges::move(more, std::back_inserter(to));
}

// The asker is the Edit or Remove that gave the path, so a failure points at it and not at the
// piece.
std::vector<Element>::iterator ChildNamed(Element& parent, std::string_view name, const Element& asker) {
    const auto found = std::ranges::find_if(
        parent.children, [&](const Element& child) { return IsNode(child) && child.Get("name") == name; });
    if (found == parent.children.end())
        asker.Fail(fmt::format("the piece has no \"{}\" on the path \"{}\"", name, asker.Get("path")));
    return found;
}

// Empty steps and "." stay where they are, so "." means the root itself, and "./Body/Icon" goes to
// Body and then to its child Icon.
Element& NodeAt(Element& root, std::string_view path, const Element& asker) {
    Element* node = &root;
    for (const auto& name : Split(path, '/')) {
        if (!name.empty() && name != ".")
            node = &*ChildNamed(*node, name, asker);
    }
    return *node;
}

// A node's own tag counts as a component and is tried first: on an Image node, the type Image
// gives the node itself, not a child.
Element& ComponentOn(Element& node, const std::string& type, const Element& asker) {
    if (node.tag == type)
        return node;
    const auto found =
        std::ranges::find_if(node.children, [&](const Element& child) { return child.tag == type && !IsNode(child); });
    if (found == node.children.end())
        asker.Fail(fmt::format("\"{}\" has no component {}", asker.Get("path"), type));
    return *found;
}

void SetAll(Element& target, const Element& source) {
    for (const auto& [name, value] : source.attributes)
        target.Set(name, value);
    // A mistake in the result is far likelier to be in what was laid over the piece than in the piece.
    if (!source.attributes.empty())
        target.place = source.place;
}

void ApplyEdit(Element& root, Element edit) {
    Element* target = &NodeAt(root, edit.Get("path"), edit);
    if (const auto component = edit.Take("component"))
        target = &ComponentOn(*target, *component, edit);
    // The path is taken off only after the lookups, whose failure messages quote it. Both it and
    // "component" must be gone before SetAll, which would copy them onto the target.
    edit.Take("path");
    SetAll(*target, edit);
    Append(target->children, std::move(edit.children));
}

void ApplyRemoval(Element& root, const Element& removal) {
    const std::string path = removal.Get("path");
    if (const std::string* component = removal.Find("component")) {
        Element& node = NodeAt(root, path, removal);
        const Element& doomed = ComponentOn(node, *component, removal);
        if (&doomed == &node)
            removal.Fail("the component that a node's tag gives cannot be removed");
        // The component lies in the node's own vector, since the case of the node itself is ruled
        // out above, so the difference of the addresses is its index.
        node.children.erase(node.children.begin() + (&doomed - node.children.data()));
        return;
    }
    // "Body/Icon" removes Icon from Body. Without a slash the parent is the root, and npos + 1
    // wraps to 0, so the whole path is the name.
    const size_t slash = path.rfind('/');
    Element& parent = slash == path.npos ? root : NodeAt(root, path.substr(0, slash), removal);
    parent.children.erase(ChildNamed(parent, path.substr(slash + 1), removal));
}

/// Puts the nodes in place of the slot of that depth. False when there is none.
bool FillSlot(std::vector<Element>& elements, int depth, const std::vector<Element>& nodes) {
    for (auto element = elements.begin(); element != elements.end(); ++element) {
        if (element->tag == "Slot" && element->Get(kSlotDepth) == std::to_string(depth)) {
            // The insertion may move the elements, so the loop must not go on with its iterator
            // afterwards.
            elements.insert(elements.erase(element), nodes.begin(), nodes.end());
            return true;
        }
        if (FillSlot(element->children, depth, nodes))
            return true;
    }
    return false;
}

/// Gives what a use holds beyond its parameters to the expanded piece.
void Furnish(std::vector<Element>& roots, Element use, int depth) {
    std::vector<Element> nodes;
    std::vector<Element> changes;
    for (Element& child : use.children) {
        // A Slot among the children belongs to the piece around this use. It travels with the
        // nodes, so that what fills it later lands where they went.
        const bool isChange = child.tag == "Edit" || child.tag == "Remove" || (!IsNode(child) && child.tag != "Slot");
        (isChange ? changes : nodes).push_back(std::move(child));
    }
    // This runs even without nodes to pass on, because it also takes the unused slot out of the
    // result.
    if (FillSlot(roots, depth, nodes))
        nodes.clear();
    if (use.attributes.empty() && nodes.empty() && changes.empty())
        return;
    if (roots.size() != 1) {
        const std::string extra = use.attributes.empty() ? "children" : use.attributes.front().name;
        use.Fail(fmt::format("<{}> has no single root to take {}", use.tag, extra));
    }

    Element& root = roots.front();
    // The name of a use is never taken off it, so it ends up here and replaces the root's name. A
    // use with a name therefore needs a piece with a single root.
    SetAll(root, use);
    Append(root.children, std::move(nodes));
    // The changes follow the nodes and run in the order written, so an Edit can reach a node that
    // the same use has just added.
    for (Element& change : changes) {
        if (change.tag == "Edit")
            ApplyEdit(root, std::move(change));
        else if (change.tag == "Remove")
            ApplyRemoval(root, change);
        else
            root.children.push_back(std::move(change));
    }
}

} // namespace

// The outer expander is held by a bare pointer and must outlive this one.
PieceExpander::PieceExpander(Values palette, const PieceExpander* outer)
    : palette_(std::move(palette)), outer_(outer) {}

void PieceExpander::Define(const Element& assets) {
    for (const Element& child : assets.children) {
        if (!IsDefinition(child))
            continue;
        // The key holds the tag too, so a piece and a style may share a name. A repeat within one
        // expander fails, while a repeat of an outer definition simply hides that one.
        const auto [earlier, isNew] = definitions_.try_emplace({child.tag, child.Require("name")}, child);
        const SourcePlace& place = earlier->second.place;
        if (!isNew)
            child.Fail(fmt::format("\"{}\" is defined at {}:{} too", child.Get("name"), place.file, place.line));
    }
}

const Element* PieceExpander::FindDefinition(const std::string& tag, const std::string& name) const {
    if (const auto found = definitions_.find({tag, name}); found != definitions_.end())
        return &found->second;
    return outer_ ? outer_->FindDefinition(tag, name) : nullptr;
}

std::vector<Element> PieceExpander::ExpandChildren(const Element& parent) const {
    return ExpandChildren(parent, palette_, 0);
}

std::vector<Element> PieceExpander::ExpandChildren(const Element& parent, const Values& values, int depth) const {
    // The depth grows with each piece or style entered, not with ordinary nesting of elements, so
    // only definitions that lead back to themselves, or chains over 40 long, end here.
    if (depth > kDeepestNesting)
        parent.Fail(fmt::format("\"{}\" is made of itself", parent.Get("name")));
    std::vector<Element> expanded;
    ForEachChild(parent, values, [&](const Element& child, const Values& childValues) {
        if (IsDefinition(child))
            return;
        Element element = SubstituteHead(child, childValues);
        element.children = ExpandChildren(child, childValues, depth);
        ApplyStyles(element, depth);
        // Say a piece at depth 1 puts its Slot inside a use of another piece. That Slot is marked
        // 1 and the inner piece's own is marked 2, so filling depth 2 moves the first one inward,
        // and filling depth 1 then finds it there.
        if (element.tag == "Slot")
            element.Set(kSlotDepth, std::to_string(depth));
        if (const Element* piece = FindDefinition("Piece", element.tag))
            Append(expanded, Use(*piece, std::move(element), depth + 1));
        else
            expanded.push_back(std::move(element));
    });
    return expanded;
}

void PieceExpander::ApplyStyles(Element& element, int depth) const {
    // A piece that has a parameter named "style" hands it on to one of its parts.
    const Element* piece = FindDefinition("Piece", element.tag);
    if (piece && piece->Find("style"))
        return;
    std::vector<std::string> names = SplitWords(element.Take("style").value_or(""));
    // An attribute is set only where it is still missing, so the last style has to go first to
    // win: with style="a b", b beats a, and the element's own attributes beat both.
    std::ranges::reverse(names);
    for (const std::string& name : names) {
        const Element* definition = FindDefinition("Style", name);
        if (!definition)
            element.Fail(fmt::format("unknown style \"{}\"", name));
        Element style = SubstituteHead(*definition, palette_);
        // The greater depth also ends a style that names itself, as ExpandChildren fails once the
        // limit is passed.
        style.children = ExpandChildren(*definition, palette_, depth + 1);
        ApplyStyles(style, depth + 1);
        for (const auto& [attribute, value] : style.attributes) {
            if (attribute != "name" && !element.Find(attribute))
                element.Set(attribute, value);
        }
        // A component that the element already has replaces the style's component of the same tag.
        // Nodes of the style are kept in any case.
        std::erase_if(style.children, [&](const Element& given) {
            return !IsNode(given) && std::ranges::any_of(element.children, [&](const Element& own) {
                return own.tag == given.tag && !IsNode(own);
            });
        });
        Append(style.children, std::move(element.children));
        element.children = std::move(style.children);
    }
}

const Element* PieceExpander::BaseOf(const Element& piece) const {
    return piece.children.size() == 1 ? FindDefinition("Piece", piece.children.front().tag) : nullptr;
}

// Moves parameters meant for a base from the use to the piece's root, where the next Use picks
// them up or hands them on again. The piece is a copy, so its definition stays as it was. Values
// are already filled in and will be read once more, hence the doubled "$".
Element PieceExpander::HandOnParameters(Element piece, Element& use) const {
    const Element* base = BaseOf(piece);
    for (int depth = 0; base && depth < kDeepestNesting; base = BaseOf(*base), ++depth) {
        for (const auto& [parameter, fallback] : base->attributes) {
            if (const auto given = parameter == "name" ? std::nullopt : use.Take(parameter))
                piece.children.front().Set(parameter, ReplaceAll(*given, "$", "$$"));
        }
    }
    return piece;
}

std::vector<Element> PieceExpander::Use(const Element& piece, Element use, int depth) const {
    // A piece sees the palette, its name and its own parameters, but none of the values of the
    // place that uses it.
    Values values = palette_;
    values["name"] = use.Get("name");
    for (const auto& [parameter, fallback] : piece.attributes) {
        if (parameter == "name")
            continue;
        const std::optional<std::string> given = use.Take(parameter);
        // Parameters are worked out in order, so a fallback can build on a parameter listed before
        // it.
        values[parameter] = given ? *given : SubstituteAt(piece, fallback, values);
    }
    std::vector<Element> roots;
    try {
        roots = ExpandChildren(HandOnParameters(piece, use), values, depth);
    } catch (const ContentError& error) {
        // Only the outermost use rewords the error: it points at the use in the asset, while the
        // message keeps the place deep inside the piece.
        if (depth > 1)
            throw;
        use.Fail(fmt::format("in <{}> at {}:{}: {}", use.tag, error.place.file, error.place.line, error.what()));
    }
    Furnish(roots, std::move(use), depth);
    return roots;
}

} // namespace Quorvane

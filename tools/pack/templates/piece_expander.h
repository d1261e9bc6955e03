#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/source/element.h"

namespace Quorvane {

/// Turns source elements into what the game reads: no pieces, styles, repetitions or values are left.
class PieceExpander {
public:
    /// `outer` has the pieces and styles of the whole project, when this one is for a single file.
    explicit PieceExpander(Values palette, const PieceExpander* outer = nullptr);

    static bool IsDefinition(const Element& element) { return element.tag == "Piece" || element.tag == "Style"; }
    /// Takes the pieces and styles among the element's children.
    void Define(const Element& assets);

    /// What the element's children stand for, leaving out the definitions.
    std::vector<Element> ExpandChildren(const Element& parent) const;

private:
    using Definitions = std::map<std::pair<std::string, std::string>, Element>;

    const Element* FindDefinition(const std::string& tag, const std::string& name) const;
    std::vector<Element> ExpandChildren(const Element& parent, const Values& values, int depth) const;
    void ApplyStyles(Element& element, int depth) const;
    std::vector<Element> Use(const Element& piece, Element use, int depth) const;
    /// The piece that is the one root of this piece, if any.
    const Element* BaseOf(const Element& piece) const;
    /// The piece with those attributes of its use moved onto its root that are parameters of its bases.
    Element HandOnParameters(Element piece, Element& use) const;

    Values palette_;
    const PieceExpander* outer_;
    Definitions definitions_;
};

} // namespace Quorvane

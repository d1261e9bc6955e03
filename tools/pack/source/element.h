#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/pack.h"
#include "pack/source/expression.h"

namespace Quorvane {

/// An XML element that remembers where it was written, wherever it is copied to. Without a tag it is a run of text.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    const std::string* Find(std::string_view name) const;
    std::string Get(std::string_view name, std::string_view fallback = {}) const;
    /// Like the two below, it throws a `ContentError` when the attribute is not what is asked for.
    const std::string& Require(std::string_view name) const;
    /// Empty when the attribute is absent; otherwise as many numbers as one of `allowedCounts`.
    std::vector<float> Numbers(std::string_view name, std::initializer_list<size_t> allowedCounts) const;
    float Number(std::string_view name, float fallback) const;

    void Set(std::string_view name, std::string value);
    /// Removes the attribute and returns its value.
    std::optional<std::string> Take(std::string_view name);

    /// Visits this element and all below it, parents first.
    void Walk(const std::function<void(const Element&)>& visit) const;
    [[noreturn]] void Fail(const std::string& why) const;
    std::string ToXml() const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
    SourcePlace place;
};

/// The root element of a source file. Throws a `ContentError` when it is not well-formed.
Element ParseElement(const std::string& file, std::string_view xml);

/// `Substitute`, with mistakes reported at the element.
std::string SubstituteAt(const Element& element, std::string_view text, const Values& values);

/// The element without its children, its values substituted.
Element SubstituteHead(const Element& element, const Values& values);

/// The element and all below it, with values substituted and repetitions unrolled.
Element SubstituteTree(const Element& element, const Values& values);

using ElementVisitor = std::function<void(const Element&, const Values&)>;

/// Visits the children that count, each with the values it sees: `<Repeat>` is unrolled and `if` is obeyed.
void ForEachChild(const Element& parent, const Values& values, const ElementVisitor& visit);

} // namespace Quorvane

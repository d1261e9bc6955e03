/*
 * Reads XML into trees of elements, writes them back as text, and expands their values, conditions
 * and repetitions. ParseElement converts the parser's nodes, noting where each was written, so
 * that a failure at any later copy still points to the source. Expansion is a recursion:
 * SubstituteTree copies an element's head and lets ForEachChild pick its children, which unrolls
 * repetitions through Unroll, which in turn calls ForEachChild for each round. Values are handed
 * downwards, so names bound by a repetition are seen only inside it.
 */
#include "pack/source/element.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <pugixml.hpp>

#include "pack/source/line_index.h"
#include "platform/core/text.h"

namespace Quorvane {
namespace {

Element Convert(const pugi::xml_node& node, const LineIndex& lines) {
    Element element;
    element.place = lines.PlaceOf(node.offset_debug());
    // pugixml gives a run of text an empty name, which is how the tag comes to be empty for text.
    element.tag = node.name();
    element.text = node.value();
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // pugixml accepts a repeated attribute, and Set would quietly replace the first value, so
        // this is checked before setting.
        if (element.Find(attribute.name()))
            element.Fail(fmt::format("{} is given twice", attribute.name()));
        element.Set(attribute.name(), attribute.value());
    }
    for (const pugi::xml_node& child : node.children())
        element.children.push_back(Convert(child, lines));
    return element;
}

void AppendEscaped(std::string& xml, std::string_view text) {
    for (const char letter : text) {
        // A line break is escaped as well, because a parser turns a bare one inside an attribute
        // into a space.
        if (letter == '<' || letter == '>' || letter == '&' || letter == '"' || letter == '\n')
            xml += fmt::format("&#{};", static_cast<int>(letter));
        else
            xml += letter;
    }
}

void AppendXml(std::string& xml, const Element& element) {
    if (element.tag.empty()) {
        AppendEscaped(xml, element.text);
        return;
    }
    xml += "<" + element.tag;
    for (const auto& [name, value] : element.attributes) {
        xml += " " + name + "=\"";
        AppendEscaped(xml, value);
        xml += '"';
    }
    if (element.children.empty()) {
        xml += "/>";
        return;
    }
    xml += '>';
    for (const Element& child : element.children)
        AppendXml(xml, child);
    xml += "</" + element.tag + ">";
}

void BindRow(const Element& repeat, const std::vector<std::string>& row, Values& values) {
    const std::vector<std::string> names = SplitWords(repeat.Require("as"));
    // At least one name is needed for `last` below, which would otherwise wrap around from 0.
    if (names.empty() || row.size() < names.size())
        repeat.Fail(fmt::format("the row \"{}\" needs a word for each name", fmt::join(row, " ")));
    const size_t last = names.size() - 1;
    for (size_t column = 0; column < last; ++column)
        values[names[column]] = row[column];
    // The last name takes all the words that are left: with as="key title", the row "a big red
    // fox" gives key "a" and title "big red fox".
    values[names[last]] = fmt::to_string(fmt::join(row.begin() + last, row.end(), " "));
}

// The values are taken as a copy, so the names set here do not reach the siblings after the
// repetition.
void Unroll(const Element& repeat, Values values, const ElementVisitor& visit) {
    // Substituting the head first lets "from", "count", "in" and "as" use values from outside. The
    // children are visited through `repeat`, since the head has none.
    const Element head = SubstituteHead(repeat, values);
    int index = static_cast<int>(head.Number("from", 0));
    if (const std::string* rows = head.Find("in")) {
        for (const auto& row : Split(*rows, ';')) {
            // Blank rows, such as the one after a closing ";", are skipped without using up an
            // index.
            if (SplitWords(row).empty())
                continue;
            // The index is set before the row is bound, so a column that is itself named "i" wins.
            values["i"] = std::to_string(index++);
            BindRow(head, SplitWords(row), values);
            ForEachChild(repeat, values, visit);
        }
        return;
    }
    // Without rows a count is required, so the fallback of 0 below is not reached. With from="2"
    // and count="3" the index runs through 2, 3 and 4.
    head.Require("count");
    for (const int end = index + static_cast<int>(head.Number("count", 0)); index < end; ++index) {
        values[head.Get("as", "i")] = std::to_string(index);
        ForEachChild(repeat, values, visit);
    }
}

} // namespace

// The pointer leads into `attributes`, so it must not be used after an attribute is added or taken
// away. The same goes for the reference that Require returns.
const std::string* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

std::string Element::Get(std::string_view name, std::string_view fallback) const {
    const std::string* value = Find(name);
    return value ? *value : std::string(fallback);
}

const std::string& Element::Require(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value)
        Fail(fmt::format("<{}> needs the attribute {}", tag, name));
    return *value;
}

std::vector<float> Element::Numbers(std::string_view name, std::initializer_list<size_t> allowedCounts) const {
    const std::string* value = Find(name);
    if (!value)
        return {};
    std::vector<float> numbers;
    try {
        numbers = NumbersOf(*value);
    } catch (const std::runtime_error& error) {
        // The parsing error knows neither the attribute nor the element, so both are added here.
        Fail(fmt::format("{}: {}", name, error.what()));
    }
    if (std::ranges::count(allowedCounts, numbers.size()) == 0)
        Fail(fmt::format("{}=\"{}\" needs {} number(s)", name, *value, fmt::join(allowedCounts, " or ")));
    return numbers;
}

float Element::Number(std::string_view name, float fallback) const {
    // Numbers returns an empty list for an absent attribute, on which front() must not be called.
    // For one that is present it guarantees exactly one number.
    return Find(name) ? Numbers(name, {1}).front() : fallback;
}

void Element::Set(std::string_view name, std::string value) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        attributes.push_back({std::string(name), std::move(value)});
    else
        found->value = std::move(value);
}

std::optional<std::string> Element::Take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return std::nullopt;
    // The value is moved out first, because erasing destroys the attribute or moves the next one
    // over it.
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

void Element::Walk(const std::function<void(const Element&)>& visit) const {
    visit(*this);
    for (const Element& child : children)
        child.Walk(visit);
}

void Element::Fail(const std::string& why) const {
    throw ContentError(place, why);
}

std::string Element::ToXml() const {
    std::string xml;
    AppendXml(xml, *this);
    return xml;
}

Element ParseElement(const std::string& file, std::string_view xml) {
    const LineIndex lines(file, xml);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result)
        throw ContentError(lines.PlaceOf(result.offset), result.description());
    // pugixml accepts several elements at the top level, and the ones after the first would be
    // lost without this check.
    if (const pugi::xml_node second = document.document_element().next_sibling())
        throw ContentError(lines.PlaceOf(second.offset_debug()), "a file has one root; put several inside <Assets>");
    return Convert(document.document_element(), lines);
}

std::string SubstituteAt(const Element& element, std::string_view text, const Values& values) {
    try {
        return Substitute(text, values);
    } catch (const std::runtime_error& error) {
        element.Fail(fmt::format("{} in \"{}\"", error.what(), text));
    }
}

Element SubstituteHead(const Element& element, const Values& values) {
    Element head;
    head.tag = element.tag;
    head.place = element.place;
    head.text = SubstituteAt(element, element.text, values);
    for (const auto& [name, value] : element.attributes) {
        // The condition is ForEachChild's business, decided before an element is visited. It is
        // neither substituted nor copied here, so an "if" on the element that SubstituteTree
        // starts from has no effect.
        if (name != "if")
            head.attributes.push_back({name, SubstituteAt(element, value, values)});
    }
    return head;
}

Element SubstituteTree(const Element& element, const Values& values) {
    Element result = SubstituteHead(element, values);
    ForEachChild(element, values, [&](const Element& child, const Values& childValues) {
        // The child's own values are passed on, not the parent's, because they may hold the index
        // and names of a repetition around it.
        result.children.push_back(SubstituteTree(child, childValues));
    });
    return result;
}

void ForEachChild(const Element& parent, const Values& values, const ElementVisitor& visit) {
    for (const Element& child : parent.children) {
        const std::string* condition = child.Find("if");
        // On a repetition this is tested once, before unrolling, so it cannot use the index. An
        // "if" on an element inside is tested again in each round.
        if (condition && !IsTrue(SubstituteAt(child, *condition, values)))
            continue;
        // Visitors never meet a repetition, not even a nested one, since unrolling comes back
        // through this function. The values they get are changed between rounds, so a visitor that
        // keeps them needs a copy.
        if (child.tag == "Repeat")
            Unroll(child, values, visit);
        else
            visit(child, values);
    }
}

} // namespace Quorvane

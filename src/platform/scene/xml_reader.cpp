/*
 * Builds a detached node tree, or fills a single record, from XML text. The Reader parses the text
 * when it is constructed; for a tree it then walks the elements depth first, giving each node its
 * own component, its further components and then its children. Attributes and lower-case child
 * elements both end in ReadValue, which writes through a Field into the component or record.
 * References between nodes are only noted on the way and resolved once the whole tree stands, so
 * until then the noted field addresses must not move. Errors pass through At, which adds the place
 * of the element.
 */
#include "platform/scene/xml_reader.h"

#include <pugixml.hpp>

#include <map>

#include "platform/core/services.h"
#include "platform/core/text.h"
#include "platform/scene/layout_rect.h"

namespace Quorvane {
namespace {

// Lets ParseField write into a local value, so attributes that are not fields follow the same text
// rules as fields.
template <class T>
T Parsed(std::string_view text) {
    T value{};
    ParseField(FieldOf(value), text);
    return value;
}

/// The corners of the anchor rectangle that a text names: x0, y0, x1, y1.
Vec4 ParseAnchors(std::string_view text) {
    // Equal corners make a point and unequal ones a span: "top" is (0.5, 1) twice, while
    // "top-edge" runs from (0, 1) to (1, 1).
    static const std::map<std::string_view, Vec4> kNamed = {
        {"center", {0.5, 0.5, 0.5, 0.5}}, {"left", {0, 0.5, 0, 0.5}},    {"right", {1, 0.5, 1, 0.5}},
        {"top", {0.5, 1, 0.5, 1}},        {"bottom", {0.5, 0, 0.5, 0}},  {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},      {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
        {"top-edge", {0, 1, 1, 1}},       {"bottom-edge", {0, 0, 1, 0}}, {"left-edge", {0, 0, 0, 1}},
        {"right-edge", {1, 0, 1, 1}},
    };
    if (const auto named = kNamed.find(text); named != kNamed.end())
        return named->second;
    if (SplitWords(text).size() == 4)
        return Parsed<Vec4>(text);
    // Two numbers are a point that serves as both corners: "0.5 1" gives 0.5, 1, 0.5, 1.
    const auto point = Parsed<Vec2>(text);
    return {point, point};
}

Vec4 ParseMargins(std::string_view text) {
    if (SplitWords(text).size() != 2)
        return Parsed<Vec4>(text);
    // Two words are horizontal and vertical: "10 5" becomes 10, 5, 10, 5, that is left, top,
    // right, bottom. Other counts are left to ParseField.
    const auto margins = Parsed<Vec2>(text);
    return {margins, margins};
}

/// False when the attribute is not one of a node's own.
bool SetNodeAttribute(Node& node, std::string_view name, std::string_view text) {
    // One number for `rot` turns about z, so "90" gives (0, 0, 90); two for `scale` keep z at 1,
    // so "2 3" gives (2, 3, 1). `name` and `bundle` count as the node's own although nothing is
    // set here: the name was used when the node was created.
    if (name == "active")
        node.SetActive(Parsed<bool>(text));
    else if (name == "tag")
        node.SetTag(std::string(text));
    else if (name == "layer")
        node.SetLayer(text);
    else if (name == "pos")
        node.SetLocalPosition(Parsed<Vec3>(text));
    else if (name == "rot")
        node.SetLocalEuler(SplitWords(text).size() == 1 ? Vec3(0, 0, ParseFloat(text)) : Parsed<Vec3>(text));
    else if (name == "scale")
        node.SetLocalScale(SplitWords(text).size() == 2 ? Vec3(Parsed<Vec2>(text), 1) : Parsed<Vec3>(text));
    else
        return name == "name" || name == "bundle";
    return true;
}

/// In the order in which they must be applied.
constexpr std::string_view kRectAttributes[] = {"anchor", "pivot", "size", "stretch", "at"};

void SetRectAttribute(LayoutRect& rect, std::string_view name, std::string_view text) {
    if (name == "anchor") {
        const Vec4 anchors = ParseAnchors(text);
        rect.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
    } else if (name == "pivot") {
        rect.SetPivot(ParseAnchors(text));
    } else if (name == "size") {
        rect.SetSizeDelta(Parsed<Vec2>(text));
    } else if (name == "stretch") {
        const Vec4 margins = ParseMargins(text);
        rect.Stretch(margins.x, margins.y, margins.z, margins.w);
    } else {
        rect.SetAnchoredPosition(Parsed<Vec2>(text));
    }
}

// Text and comments have an empty name in pugixml, so they are not taken for fields.
bool IsFieldElement(pugi::xml_node element) {
    return *element.name() >= 'a' && *element.name() <= 'z';
}

// Serves one reading of one text. It keeps views of the text and the source name, so both must
// outlive it; the text is needed after parsing to count lines for errors.
class Reader {
public:
    Reader(std::string_view xml, std::string_view source) : xml_(xml), source_(source) {
        const pugi::xml_parse_result result = document_.load_buffer(xml.data(), xml.size());
        if (!result)
            throw XmlError(fmt::format("{}: {}", PlaceOf(result.offset), result.description()));
    }

    std::unique_ptr<Node> ReadTree() {
        const pugi::xml_node element = document_.document_element();
        std::unique_ptr<Node> root = Node::CreateDetached(element.attribute("name").value());
        ReadNode(element, *root);
        // Resolved last because a path may lead to a node that comes later in the text.
        for (const PendingReference& reference : references_)
            At(reference.element, [&] { Resolve(reference, *root); });
        return root;
    }

    void ReadRootRecord(Field record) {
        const FieldList fields(record);
        // `bundle` is skipped in any case, but `name` only when the record has no field of that
        // name.
        ReadFields(document_.document_element(), fields, nullptr,
                   [&](std::string_view name) { return name == "bundle" || (name == "name" && !fields.Find(name)); });
        FinishRecord(document_.document_element(), record);
    }

private:
    using AttributeFilter = std::function<bool(std::string_view name)>;

    // A reference that waits for the tree to be complete. `from` is where a relative path starts,
    // and `element` gives the place for an error.
    struct PendingReference {
        Field field;
        std::string path;
        Node* from;
        pugi::xml_node element;
    };

    std::string PlaceOf(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", source_, 1 + std::ranges::count(xml_.substr(0, offset), '\n'));
    }

    /// Runs a step, and gives any error in it the element's place.
    template <class Step>
    void At(pugi::xml_node element, const Step& step) const {
        try {
            // Calls of At nest as elements do. An XmlError already has its place and passes
            // unchanged, so the message names the innermost element that failed.
            step();
        } catch (const XmlError&) {
            throw;
        } catch (const std::exception& error) {
            const pugi::xml_attribute given = element.attribute("_at");
            const std::string place = given ? given.value() : PlaceOf(element.offset_debug());
            throw XmlError(fmt::format("{}: <{}>: {}", place, element.name(), error.what()));
        }
    }

    static Component& AddComponent(Node& node, std::string_view typeName) {
        const ComponentType* type = ComponentType::Named(typeName);
        if (!type)
            throw std::invalid_argument("no component or piece has this name");
        return node.AddComponent(*type);
    }

    // The order matters: a child looks at its parent's layout to decide whether it gets a
    // rectangle, so all of a node's components come before its children. A lower-case element is a
    // field even if it has a `name`.
    void ReadNode(pugi::xml_node element, Node& node) {
        At(element, [&] { ReadOwnElement(element, node); });
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element && !IsFieldElement(child) && !child.attribute("name"))
                At(child, [&] { ReadFurtherComponent(child, node); });
        }
        for (const pugi::xml_node child : element.children()) {
            if (IsFieldElement(child) || !child.attribute("name"))
                continue;
            Node& childNode = *node.Adopt(Node::CreateDetached(child.attribute("name").value()));
            // Set before the child is read, so that its own `layer` attribute can replace the
            // inherited one.
            childNode.SetLayer(node.GetLayer());
            ReadNode(child, childNode);
        }
    }

    void ReadOwnElement(pugi::xml_node element, Node& node) {
        const std::string_view tag = element.name();
        // Inside a rectangle a component element gets a rectangle too, as a Panel does; only a
        // plain Node stays without one, unless it has rectangle attributes.
        const bool isInRect = node.Parent() && node.Parent()->Layout();
        if (tag == "Panel" || (isInRect && tag != "Node"))
            node.AddComponent<LayoutRect>();

        FieldList fields;
        if (tag != "Node" && tag != "Panel")
            AddComponent(node, tag).ListFields(fields);

        // A field of the component wins over the rectangle: where it has a `size`, that attribute
        // goes to the field.
        const auto isOfRect = [&](std::string_view name) {
            return std::ranges::count(kRectAttributes, name) > 0 && !fields.Find(name);
        };
        // Without `at` a rectangle lies on its anchor, wherever its parent's pivot is.
        if (const Ref<LayoutRect> rect = node.Layout())
            rect->SetAnchoredPosition(Vec2(0));
        // Walks the fixed list and not the element, so the order in which the attributes are
        // written has no effect.
        for (const std::string_view name : kRectAttributes) {
            if (const pugi::xml_attribute attribute = element.attribute(name.data()); attribute && isOfRect(name))
                SetRectAttribute(*node.AddComponent<LayoutRect>(), name, attribute.value());
        }
        // The filter also does work: it applies the node's own attributes as it meets them. It is
        // asked before the fields, so `scale` or `layer` goes to the node even if the component
        // has a field of that name.
        ReadFields(element, fields, &node, [&](std::string_view name) {
            return isOfRect(name) || SetNodeAttribute(node, name, element.attribute(name.data()).value());
        });
    }

    void ReadFurtherComponent(pugi::xml_node element, Node& node) {
        FieldList fields;
        AddComponent(node, element.name()).ListFields(fields);
        // Without a filter, attributes such as `tag` or `size` are looked up only as fields of
        // this component.
        ReadFields(element, fields, &node, nullptr);
    }

    // Fills from attributes first and from child elements second, so elements have the last word
    // where both name a field. Elements are taken field by field in the order of `fields`, and a
    // final pass rejects lower-case elements that match none.
    void ReadFields(pugi::xml_node element, const FieldList& fields, Node* node, const AttributeFilter& isTaken) {
        At(element, [&] {
            for (const pugi::xml_attribute attribute : element.attributes()) {
                const std::string_view name = attribute.name();
                // An underscore marks a note only when no field has that name.
                if ((name.starts_with('_') && !fields.Find(name)) || (isTaken && isTaken(name)))
                    continue;
                const NamedField* field = fields.Find(name);
                if (!field)
                    throw std::invalid_argument(fmt::format("there is no field \"{}\"", name));
                ReadValue(*field, attribute.value(), node, element);
            }
        });
        for (const NamedField& field : fields)
            ReadFieldElements(element, fields, field, node);
        for (const pugi::xml_node child : element.children()) {
            if (IsFieldElement(child) && !FieldFilledBy(child, fields))
                At(child, [] { throw std::invalid_argument("there is no such field"); });
        }
    }

    static const NamedField* FieldFilledBy(pugi::xml_node element, const FieldList& fields) {
        const NamedField* field = fields.Find(element.name());
        // The exact name comes first; otherwise an "item" element fills a field called "items".
        return field ? field : fields.Find(std::string(element.name()) + "s");
    }

    // Several elements for one list fill its items in text order. For any other field they are
    // read one after another into the same place. A list without elements keeps what it has.
    void ReadFieldElements(pugi::xml_node owner, const FieldList& fields, const NamedField& field, Node* node) {
        std::vector<pugi::xml_node> elements;
        for (const pugi::xml_node child : owner.children()) {
            if (IsFieldElement(child) && FieldFilledBy(child, fields) == &field)
                elements.push_back(child);
        }
        // A list is sized once, because references that wait to be resolved point into it.
        const bool isList = field.type->kind == FieldKind::List;
        if (isList && !elements.empty())
            field.type->resize(field.address, elements.size());
        for (size_t i = 0; i < elements.size(); ++i)
            ReadFieldElement(elements[i], isList ? field.type->element(field.address, i) : Field(field), node);
    }

    void ReadFieldElement(pugi::xml_node element, Field field, Node* node) {
        // Stays in scope until the new record has been read and finished.
        std::shared_ptr<void> owner;
        if (field.type->kind == FieldKind::SharedRecord)
            field = field.type->newRecord(owner, field.address);
        if (field.type->kind == FieldKind::Record) {
            ReadFields(element, FieldList(field), node, nullptr);
            // Runs after the contents are read, so inner records are finished before the one
            // around them. References are still unresolved then, and OnRead cannot count on them.
            FinishRecord(element, field);
        } else {
            At(element, [&] { ReadValue(field, element.text().get(), node, element); });
        }
    }

    void FinishRecord(pugi::xml_node element, Field record) const {
        if (record.type->onRead)
            At(element, [&] { record.type->onRead(record.address); });
    }

    void ReadValue(Field field, std::string_view text, Node* node, pugi::xml_node element) {
        if (field.type->kind == FieldKind::List) {
            // With a list of pairs, "1 2; 3 4" gives two items. The list gets its full size before
            // any item is read, for an item may be a reference whose address is noted.
            const std::vector<std::string> items = SplitNonEmpty(Trim(text), ';');
            field.type->resize(field.address, items.size());
            for (size_t i = 0; i < items.size(); ++i)
                ReadValue(field.type->element(field.address, i), Trim(items[i]), node, element);
        } else if (field.type->kind == FieldKind::Reference) {
            // Empty text leaves the field as it was, whereas for an asset it sets null.
            if (!text.empty())
                references_.push_back({field, std::string(text), node, element});
        } else if (field.type->kind == FieldKind::Asset) {
            field.type->setAsset(field.address, text.empty() ? nullptr : FindAsset(field.type->assetKind, text));
        } else {
            ParseField(field, text);
        }
    }

    static std::shared_ptr<Asset> FindAsset(std::string_view kind, std::string_view reference) {
        std::shared_ptr<Asset> asset = Service<AssetResolver>().Resolve(kind, reference);
        if (!asset)
            throw std::invalid_argument(fmt::format("there is no {} \"{}\"", kind, reference));
        return asset;
    }

    static void Resolve(const PendingReference& reference, const Node& root) {
        const std::string_view path = reference.path;
        // "/Header/Icon" is looked up from the root as "Header/Icon"; without the slash the search
        // starts at the node that holds the reference.
        const Ref<Node> target = path.starts_with('/') ? root.Find(path.substr(1)) : reference.from->Find(path);
        if (!target)
            throw std::invalid_argument(fmt::format("there is no node at \"{}\"", path));
        // The field decides what fits: it is offered the node first and then its components in
        // order, until one is accepted.
        const auto refer = [&](Object* object) { return reference.field.type->refer(reference.field.address, object); };
        if (!refer(target.Get()) &&
            std::ranges::none_of(target->ComponentList(), refer, &std::unique_ptr<Component>::get))
            throw std::invalid_argument(fmt::format("the node at \"{}\" lacks the component that is wanted", path));
    }

    std::string_view xml_;
    std::string_view source_;
    pugi::xml_document document_;
    std::vector<PendingReference> references_;
};

} // namespace

// The Reader lives only for this call, so the caller's views need last no longer than that.
std::unique_ptr<Node> ReadXmlNodes(std::string_view xml, std::string_view source) {
    return Reader(xml, source).ReadTree();
}

void ReadXmlFields(std::string_view xml, std::string_view source, Field record) {
    Reader(xml, source).ReadRootRecord(record);
}

} // namespace Quorvane

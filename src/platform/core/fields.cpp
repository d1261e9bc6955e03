#include "platform/core/fields.h"

#include <fmt/format.h>

#include <cstring>

#include "platform/core/text.h"

namespace Quorvane {
namespace {

bool ParseBool(std::string_view text) {
    if (text != "true" && text != "false")
        throw ParseError(text, "true or false");
    return text == "true";
}

int ParseEnum(const FieldType& type, std::string_view text) {
    std::optional<int> value = type.enumNames ? type.enumNames().ValueOf(text) : std::nullopt;
    if (!value)
        value = TryParseInt(text);
    if (!value)
        throw ParseError(text, "a value of this enumeration");
    return *value;
}

template <class Vector>
Vector ParseVector(std::string_view text) {
    const std::vector<std::string> words = SplitWords(text);
    const int count = static_cast<int>(words.size());
    if (count == 1)
        return Vector(ParseFloat(words[0]));
    const bool leavesOutZ = count == 2 && Vector::length() == 3;
    if (count != Vector::length() && !leavesOutZ)
        throw ParseError(text, fmt::format("{} numbers", Vector::length()));
    Vector vector(0);
    for (int axis = 0; axis < count; ++axis)
        vector[axis] = ParseFloat(words[axis]);
    return vector;
}

Color ParseColor(std::string_view text) {
    const std::optional<Color> color = TryParseColor(text);
    if (!color)
        throw ParseError(text, "a colour such as #2FA67A");
    return *color;
}

void ParseList(Field list, std::string_view text) {
    const std::vector<std::string> items = Trim(text).empty() ? std::vector<std::string>() : Split(text, ';');
    list.type->resize(list.address, items.size());
    for (size_t i = 0; i < items.size(); ++i)
        ParseField(list.type->element(list.address, i), Trim(items[i]));
}

std::optional<Field> FindMember(Field owner, std::string_view name) {
    if (owner.type->kind == FieldKind::SharedRecord)
        owner = owner.type->sharedRecord(owner.address);
    if (!owner.address)
        return std::nullopt;
    if (owner.type->kind == FieldKind::Record) {
        const FieldList fields(owner);
        const NamedField* field = fields.Find(name);
        return field ? std::optional<Field>(*field) : std::nullopt;
    }
    const std::optional<int> index = TryParseInt(name);
    if (owner.type->kind == FieldKind::List && index && static_cast<size_t>(*index) < owner.type->size(owner.address))
        return owner.type->element(owner.address, *index);
    return std::nullopt;
}

} // namespace

const NamedField* FieldList::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &NamedField::name);
    return found == fields_.end() ? nullptr : &*found;
}

void FieldList::Append(std::string_view names, const Field* fields, size_t count) {
    fields_.reserve(fields_.size() + count);
    for (size_t i = 0; i < count; ++i) {
        std::string_view name = TakeListedName(names);
        if (name.ends_with('_'))
            name.remove_suffix(1);
        fields_.push_back({fields[i], name});
    }
}

void ParseField(Field field, std::string_view text) {
    switch (field.type->kind) {
    case FieldKind::Bool:
        field.As<bool>() = ParseBool(text);
        break;
    case FieldKind::Int:
        field.As<int>() = ParseInt(text);
        break;
    case FieldKind::Long:
        field.As<std::int64_t>() = ParseLong(text);
        break;
    case FieldKind::Float:
        field.As<float>() = ParseFloat(text);
        break;
    case FieldKind::Double:
        field.As<double>() = ParseDouble(text);
        break;
    case FieldKind::String:
        field.As<std::string>() = text;
        break;
    case FieldKind::Enum: {
        const int value = ParseEnum(*field.type, text);
        std::memcpy(field.address, &value, sizeof value);
        break;
    }
    case FieldKind::Vec2:
        field.As<Vec2>() = ParseVector<Vec2>(text);
        break;
    case FieldKind::Vec3:
        field.As<Vec3>() = ParseVector<Vec3>(text);
        break;
    case FieldKind::Vec4:
        field.As<Vec4>() = ParseVector<Vec4>(text);
        break;
    case FieldKind::Color:
        field.As<Color>() = ParseColor(text);
        break;
    case FieldKind::Parsed:
        field.type->parse(field.address, text);
        break;
    case FieldKind::List:
        ParseList(field, text);
        break;
    default:
        throw std::invalid_argument("this field cannot be set from a text");
    }
}

std::string FieldText(Field field) {
    switch (field.type->kind) {
    case FieldKind::Bool:
        return fmt::to_string(field.As<bool>());
    case FieldKind::Int:
    case FieldKind::Enum: {
        int value = 0;
        std::memcpy(&value, field.address, sizeof value);
        return fmt::to_string(value);
    }
    case FieldKind::Long:
        return fmt::to_string(field.As<std::int64_t>());
    case FieldKind::Float:
        return fmt::to_string(field.As<float>());
    case FieldKind::Double:
        return fmt::to_string(field.As<double>());
    case FieldKind::String:
        return field.As<std::string>();
    default:
        return {};
    }
}

std::optional<Field> FindField(Field record, std::string_view path) {
    std::optional<Field> field = record;
    for (const std::string& name : Split(path, '.')) {
        if (field)
            field = FindMember(*field, name);
    }
    return field;
}

} // namespace Quorvane

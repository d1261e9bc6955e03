/*
 * Keeps a material's values in four lists, by type, and searches them in two ways. The getters and
 * setters find a property by its own name, while `ValueFor` and `TextureFor` find it by the shader
 * input that it feeds. Each search is linear and stops at the first match.
 */
#include "platform/render/material.h"

#include <algorithm>

#include "platform/resources/asset_kinds.h"

namespace Quorvane {

REGISTER_XML_ASSET(Material);

namespace {

template <class T>
T Get(const std::vector<MaterialProperty<T>>& properties, std::string_view name, T absent) {
    const auto found = std::ranges::find(properties, name, &MaterialProperty<T>::name);
    return found == properties.end() ? absent : found->value;
}

template <class T>
void Set(std::vector<MaterialProperty<T>>& properties, std::string_view name, T value) {
    const auto found = std::ranges::find(properties, name, &MaterialProperty<T>::name);
    // A property added here has an empty `input`, so it feeds the input of its own name. Setting
    // an existing one keeps the input that it had.
    if (found == properties.end())
        properties.push_back({std::string(name), {}, std::move(value)});
    else
        found->value = std::move(value);
}

template <class T>
const T* Feeding(const std::vector<MaterialProperty<T>>& properties, std::string_view input) {
    // A property named Paint_Color with input tint is found here as tint, but by `Get` as
    // Paint_Color.
    const auto found = std::ranges::find(properties, input, &MaterialProperty<T>::Input);
    return found == properties.end() ? nullptr : &found->value;
}

} // namespace

Color Material::GetColor(std::string_view property) const {
    return Get(color_, property, kTransparent);
}

float Material::GetFloat(std::string_view property) const {
    return Get(number_, property, 0.0f);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    return Get(texture_, property, {});
}

void Material::SetColor(std::string_view property, const Color& value) {
    Set(color_, property, value);
}

void Material::SetFloat(std::string_view property, float value) {
    Set(number_, property, value);
}

void Material::SetVector(std::string_view property, const Vec4& value) {
    Set(vector_, property, value);
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> value) {
    Set(texture_, property, std::move(value));
}

// When several types feed one input, a colour comes before a number and a number before a vector.
std::optional<Vec4> Material::ValueFor(std::string_view input) const {
    if (const Color* color = Feeding(color_, input))
        return Vec4(color->r, color->g, color->b, color->a);
    if (const float* number = Feeding(number_, input))
        return Vec4(*number);
    if (const Vec4* vector = Feeding(vector_, input))
        return *vector;
    return std::nullopt;
}

std::shared_ptr<Texture> Material::TextureFor(std::string_view input) const {
    const auto* texture = Feeding(texture_, input);
    return texture ? *texture : nullptr;
}

} // namespace Quorvane

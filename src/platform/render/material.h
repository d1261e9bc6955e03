#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/fields.h"
#include "platform/core/math.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace Quorvane {

/// A value of a material. It feeds the shader input of the same name, or the one that `input` names.
template <class T>
struct MaterialProperty {
    std::string name;
    std::string input;
    T value{};

    const std::string& Input() const { return input.empty() ? name : input; }

    FIELDS(name, input, value)
};

/// A shader and the values that it draws with. Without a shader it shows its main texture times `tint`, unlit.
///
///     <Material shader="Lit">
///       <color name="Paint_Color" input="tint" value="#2FA67A"/>
///       <number name="gloss" value="0.6"/>
///     </Material>
class Material : public Asset {
public:
    ASSET_KIND("Material")

    static constexpr std::string_view kMainTexture = "_MainTex";

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    /// A property that was never set reads as transparent black, zero or null. Setting one adds it.
    Color GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    void SetFloat(std::string_view property, float value);
    void SetVector(std::string_view property, const Vec4& value);
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value);

    void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture(kMainTexture, std::move(value)); }

    /// What it feeds to a shader input.
    std::optional<Vec4> ValueFor(std::string_view input) const;
    std::shared_ptr<Texture> TextureFor(std::string_view input) const;
    bool IsOpaque() const { return !shader || shader->Blending() == Blend::Opaque; }

    std::shared_ptr<Shader> shader;

private:
    std::vector<MaterialProperty<Color>> color_;
    std::vector<MaterialProperty<float>> number_;
    std::vector<MaterialProperty<Vec4>> vector_;
    std::vector<MaterialProperty<std::shared_ptr<Texture>>> texture_;

public:
    FIELDS(shader, color_, number_, vector_, texture_)
};

} // namespace Quorvane

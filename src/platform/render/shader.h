#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/asset.h"
#include "platform/core/math.h"

namespace Quorvane {

enum class Blend { Opaque, Alpha, Additive };

/// GLSL that colours a surface, with the drawing state that it asks for. See docs/rendering.md for the dialect.
class Shader : public Asset {
public:
    ASSET_KIND("Shader")

    /// Throws std::runtime_error on a `#pragma` that it does not know.
    Shader(std::string shaderName, std::string_view text);

    /// The text without its pragmas and default values, line for line.
    const std::string& Source() const { return source_; }
    Blend Blending() const { return blend_; }
    bool IsTwoSided() const { return twoSided_; }
    /// Whether it wins against a surface that lies exactly where it does.
    bool HasDepthOffset() const { return depthOffset_; }
    /// Whether it moves vertices, with a `Bend` function.
    bool Bends() const { return bends_; }
    /// Every uniform that it declares, with its default value.
    const std::map<std::string, Vec4, std::less<>>& Inputs() const { return inputs_; }

private:
    void ReadPragma(std::string_view pragma);
    void ReadUniform(std::string_view declaration);

    std::string source_;
    std::map<std::string, Vec4, std::less<>> inputs_;
    Blend blend_ = Blend::Opaque;
    bool twoSided_ = false;
    bool depthOffset_ = false;
    bool bends_ = false;
};

} // namespace Quorvane

#include "platform/render/shader.h"

#include <algorithm>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace Quorvane {
namespace {

constexpr std::string_view kPragma = "#pragma ";
constexpr std::string_view kUniform = "uniform ";

/// Reads "0.5" or "vec3(1, 0.5, 0)". As in GLSL, one number fills every component.
Vec4 ReadDefault(std::string text) {
    // Without a bracket, npos + 1 wraps to 0 and nothing is erased.
    text.erase(0, text.find('(') + 1);
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    // Keeps the point as the decimal sign whatever the global locale is.
    numbers.imbue(std::locale::classic());

    float number = 0;
    numbers >> number;
    Vec4 value(number);
    for (int i = 1; i < Vec4::length() && numbers >> number; ++i)
        value[i] = number;
    return value;
}

} // namespace

Shader::Shader(std::string shaderName, std::string_view text) {
    name = std::move(shaderName);
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line); source_ += '\n') {
        if (line.starts_with(kPragma))
            ReadPragma(std::string_view(line).substr(kPragma.size()));
        else if (line.starts_with(kUniform))
            ReadUniform(std::string_view(line).substr(0, line.find(';')));
        else
            source_ += line;
    }
    // Matches this exact spelling, spaces included.
    bends_ = source_.find("vec3 Bend(") != std::string::npos;
}

void Shader::ReadPragma(std::string_view pragma) {
    if (pragma == "transparent")
        blend_ = Blend::Alpha;
    else if (pragma == "additive")
        blend_ = Blend::Additive;
    else if (pragma == "two_sided")
        twoSided_ = true;
    else if (pragma == "depth_offset")
        depthOffset_ = true;
    else
        throw std::runtime_error("shader " + name + " has the unknown pragma " + std::string(pragma));
}

// GLSL ES allows a uniform no initial value, so the value is taken off here and set with the material's.
void Shader::ReadUniform(std::string_view declaration) {
    // Needs a space on both sides of the sign: "uniform float gloss = 0.5" gives the input gloss
    // the default 0.5.
    const size_t equals = declaration.find(" = ");
    const std::string_view head = declaration.substr(0, equals);
    const bool hasDefault = equals != std::string_view::npos;
    inputs_[std::string(head.substr(head.rfind(' ') + 1))] =
        hasDefault ? ReadDefault(std::string(declaration.substr(equals + 3))) : Vec4(0);
    // Puts back the semicolon that the constructor cut off.
    source_.append(head).append(";");
}

} // namespace Quorvane

/*
 * Builds GL programs from GLSL text. A surface shader's text is first wrapped into two stages,
 * then both are compiled and linked, and the uniforms that the shader declares as inputs are
 * listed for materials. Failures are logged, not thrown: a stage that does not compile makes the
 * link fail, and Use then returns false, so callers must check it before they draw.
 */
#include "platform/render/gl/gpu_program.h"

#include "platform/core/log.h"
#include "platform/render/gl/glsl.h"

namespace Quorvane {
namespace {

// Room for a GL message or a uniform's name with its closing null; longer ones are cut.
constexpr GLsizei kLongestText = 1024;
/// Makes the compiler's messages count lines as the shader's own file does.
constexpr std::string_view kFirstLine = "#line 1\n";

std::string VertexSource(const Shader& shader) {
    std::string source(Glsl::kSurfaceVertexHead);
    if (shader.Bends())
        source.append(kFirstLine).append(shader.Source());
    else
        source.append(Glsl::kNoBend);
    return source.append(Glsl::kSurfaceVertexMain);
}

std::string FragmentSource(const Shader& shader) {
    std::string source(Glsl::kSurfaceFragmentHead);
    source.append(kFirstLine).append(shader.Source()).append("out vec4 fragment;\nvoid main() { fragment = ");
    // Under premultiplied blending, alpha 1 replaces what lies behind and alpha 0 only adds to it.
    // Alpha shaders must return the alpha they mean, as it passes through unchanged.
    switch (shader.Blending()) {
    case Blend::Opaque:
        return source + "vec4(Shade().rgb, 1.0); }";
    case Blend::Additive:
        return source + "vec4(Shade().rgb, 0.0); }";
    case Blend::Alpha:
        break;
    }
    return source + "Shade(); }";
}

} // namespace

GpuProgram::GpuProgram(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource) {
    Attach(name, GL_VERTEX_SHADER, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program_);
    glGetProgramiv(program_, GL_LINK_STATUS, &linked_);
    if (!linked_) {
        char message[kLongestText] = "";
        glGetProgramInfoLog(program_, kLongestText, nullptr, message);
        Log::Error("The shader {} cannot be linked: {}", name, message);
    }
}

GpuProgram::GpuProgram(const Shader& shader) : GpuProgram(shader.name, VertexSource(shader), FragmentSource(shader)) {
    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[kLongestText] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, i, kLongestText, nullptr, &size, &type, name);
        // GL lists only uniforms that the linked stages use, the renderer's own among them, such
        // as time; those not declared as inputs are skipped here.
        if (const auto declared = shader.Inputs().find(name); declared != shader.Inputs().end())
            inputs_.push_back({name, Locate(name), type, declared->second});
    }
}

bool GpuProgram::Use() const {
    if (linked_)
        glUseProgram(program_);
    return linked_;
}

void GpuProgram::Attach(std::string_view name, GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    // The version must be the first text, and a shader's line numbers still hold thanks to
    // kFirstLine.
    const char* const texts[] = {Glsl::kVersion, source.c_str()};
    glShaderSource(shader, std::size(texts), texts, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[kLongestText] = "";
        glGetShaderInfoLog(shader, kLongestText, nullptr, message);
        Log::Error("The shader {} does not compile: {}", name, message);
    }
    glAttachShader(program_, shader);
    // Only marks the stage for deletion; GL keeps it while it is attached, so it goes with the
    // program.
    glDeleteShader(shader);
}

} // namespace Quorvane

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gl/gl_object.h"
#include "platform/render/shader.h"

namespace Quorvane {

/// A compiled and linked pair of GLSL stages. One that fails is logged and draws nothing.
class GpuProgram {
public:
    /// A uniform that a material may feed.
    struct Input {
        std::string name;
        GLint location;
        GLenum type;
        Vec4 fallback;
    };

    GpuProgram(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource);
    /// A surface shader, with the text that every one of them is wrapped in.
    explicit GpuProgram(const Shader& shader);
    ~GpuProgram() { glDeleteProgram(program_); }

    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    /// Makes it current; false when it did not compile.
    bool Use() const;
    GLint Locate(const char* uniform) const { return glGetUniformLocation(program_, uniform); }
    const std::vector<Input>& Inputs() const { return inputs_; }

private:
    void Attach(std::string_view name, GLenum stage, const std::string& source) const;

    GLuint program_ = glCreateProgram();
    GLint linked_ = GL_FALSE;
    std::vector<Input> inputs_;
};

} // namespace Quorvane

#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include <GLES3/gl3.h>

namespace Quorvane {

/// Owns one object of the current GL context.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name_); }
    ~GlObject() { Delete(1, &name_); }

    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

template <class T>
void FillBuffer(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// Makes the framebuffer the one drawn into. Software GL keeps everything that a drawing used, pictures deleted since
/// included, until the memory that it binned that drawing in is taken for another; and it takes fresh memory for a
/// drawing begun while the last is still being drawn, which it keeps ever after. So a drawing begun in another
/// framebuffer waits for the last to be finished: one memory serves them all, and what a drawing used goes with the
/// next.
inline void TargetFramebuffer(GLuint framebuffer) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    if (static_cast<GLuint>(bound) == framebuffer)
        return;
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

/// Bytes arrive in the shader as shares of 255.
template <class VertexType>
void DescribeAttribute(GLuint location, GLint components, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(VertexType),
                          reinterpret_cast<const void*>(offset));
}

inline void DrawIndexed(size_t first, size_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(uint32_t)));
}

} // namespace Quorvane

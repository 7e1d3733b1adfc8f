#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace zeph {

enum class GlKind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Shader, Program };

/// Owns one OpenGL object. Its context must be current for as long as it lives.
class GlObject {
public:
    /// `stage` is for a shader only.
    explicit GlObject(GlKind kind, GLenum stage = 0);
    GlObject(GlObject&& other) noexcept
        : m_Kind(other.m_Kind), m_Name(std::exchange(other.m_Name, 0)) {}
    ~GlObject();

    operator GLuint() const { return m_Name; }

    /// How many there are in the process.
    static int LiveCount() { return s_LiveCount; }

private:
    static inline int s_LiveCount = 0;

    GlKind m_Kind;
    GLuint m_Name = 0;
};

}  // namespace zeph

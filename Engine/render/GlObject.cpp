/*
 * Makes and deletes one OpenGL name according to its kind, and keeps a process-wide count of the
 * live ones. The constructor and destructor switch over the same kinds, so a new kind needs a case
 * in both.
 */
#include "Engine/render/GlObject.h"

#include <stdexcept>

namespace zeph {

GlObject::GlObject(GlKind kind, GLenum stage) : m_Kind(kind) {
    switch (kind) {
        case GlKind::Buffer: glGenBuffers(1, &m_Name); break;
        case GlKind::VertexArray: glGenVertexArrays(1, &m_Name); break;
        case GlKind::Texture: glGenTextures(1, &m_Name); break;
        case GlKind::Renderbuffer: glGenRenderbuffers(1, &m_Name); break;
        case GlKind::Framebuffer: glGenFramebuffers(1, &m_Name); break;
        case GlKind::Shader: m_Name = glCreateShader(stage); break;
        case GlKind::Program: m_Name = glCreateProgram(); break;
    }
    if (m_Name == 0) throw std::runtime_error("OpenGL made no object; check the graphics driver");
    // Counted only after the check, since a constructor that throws gets no destructor call to
    // take it back.
    ++s_LiveCount;
}

GlObject::~GlObject() {
    // A moved-from object has name 0; its place in the count went with the name.
    if (m_Name == 0) return;
    switch (m_Kind) {
        case GlKind::Buffer: glDeleteBuffers(1, &m_Name); break;
        case GlKind::VertexArray: glDeleteVertexArrays(1, &m_Name); break;
        case GlKind::Texture: glDeleteTextures(1, &m_Name); break;
        case GlKind::Renderbuffer: glDeleteRenderbuffers(1, &m_Name); break;
        case GlKind::Framebuffer: glDeleteFramebuffers(1, &m_Name); break;
        case GlKind::Shader: glDeleteShader(m_Name); break;
        case GlKind::Program: glDeleteProgram(m_Name); break;
    }
    --s_LiveCount;
}

}  // namespace zeph

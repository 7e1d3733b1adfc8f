/*
 * Draws into multisampled renderbuffers and gets the result out by way of blits. `Resolve`
 * averages the samples into a texture and leaves `m_ResolveFramebuffer` bound for reading;
 * `ResolveToWindow` and `Read` both continue from that binding. The ways out change the
 * framebuffer bindings, so `Bind` has to come again before more drawing.
 */
#include "Engine/render/RenderTarget.h"

#include <fmt/format.h>

#include <algorithm>

namespace zeph {

RenderTarget::RenderTarget(Extent size, GLenum format) : m_Size(size), m_Format(format) {
    const auto attach = [size](GLenum attachment, GLuint buffer, GLenum storage) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, storage, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // `attach` works on the bound framebuffer, so this goes first.
    Bind();
    attach(GL_COLOR_ATTACHMENT0, m_Colour, format);
    attach(GL_DEPTH_ATTACHMENT, m_Depth, GL_DEPTH_COMPONENT24);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format(
            "OpenGL cannot draw {} x {} pixels with {}x MSAA; update the graphics driver", size.x,
            size.y, Samples));
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Size.x, m_Size.y);
}

void RenderTarget::ResolveInto(GLuint texture) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_ResolveFramebuffer);
    // Replaces whatever texture the last call attached, so one framebuffer serves for different
    // destinations.
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    Blit();
}

GLuint RenderTarget::Resolve() {
    if (!m_Resolved) {
        glBindTexture(GL_TEXTURE_2D, m_Resolved.emplace(GlKind::Texture));
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(m_Format), m_Size.x, m_Size.y, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        // There is a single level, and the default filter, which expects mipmaps, would leave the
        // texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    }
    ResolveInto(*m_Resolved);
    // `ResolveInto` left the multisampled framebuffer bound for reading, and `glReadPixels` cannot
    // read from one of those.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ResolveFramebuffer);
    return *m_Resolved;
}

void RenderTarget::ResolveToWindow() {
    // In two steps, because samples resolve only into their own format and the window's may differ.
    Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Blit();
}

Picture RenderTarget::Read() {
    Resolve();
    Picture picture{m_Size, std::vector<Colour32>(std::size_t(m_Size.x) * m_Size.y)};
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());

    const auto row = [&](std::ptrdiff_t y) { return picture.Pixels.begin() + y * m_Size.x; };
    // OpenGL gives the bottom row first. With 5 rows, 0 swaps with 4 and 1 with 3, and row 2
    // stays.
    for (int y = 0; y < m_Size.y / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(m_Size.y - 1 - y));
    }
    return picture;
}

void RenderTarget::Blit() const {
    glBlitFramebuffer(0, 0, m_Size.x, m_Size.y, 0, 0, m_Size.x, m_Size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace zeph

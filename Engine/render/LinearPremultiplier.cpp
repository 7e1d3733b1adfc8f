/*
 * Resolves a target's samples into the target's own texture, then draws that through a conversion
 * shader into the texture given.
 */
#include "Engine/render/LinearPremultiplier.h"

#include "LinearPremultiply.glsl.h"

namespace zeph {
namespace {

constexpr Shader Conversion{.Name = "LinearPremultiply", .Source = glsl::LinearPremultiply};

}  // namespace

LinearPremultiplier::LinearPremultiplier() : m_Material(Conversion), m_Program(Conversion) {}

void LinearPremultiplier::Resolve(RenderTarget& target, GLuint texture) const {
    // Comes first, since `RenderTarget::Resolve` changes the framebuffer bindings.
    glBindTexture(GL_TEXTURE_2D, target.Resolve());
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glViewport(0, 0, target.Size().x, target.Size().y);
    // The shader's output must replace the old pixels, not mix with them.
    glDisable(GL_BLEND);

    m_Program.Use(m_Material, Mat4(1), Mat4(1));
    glBindVertexArray(m_Array);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace zeph

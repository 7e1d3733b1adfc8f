#pragma once

#include "Engine/core/Colour.h"
#include "Engine/render/GlObject.h"

#include <vector>

namespace zeph {

/// Pixels in rows, the top row first.
struct Picture {
    Extent Size{0};
    std::vector<Colour32> Pixels;

    Colour32 At(Extent pixel) const { return Pixels.at(pixel.y * Size.x + pixel.x); }
};

/// A multisampled picture with depth, and the ways out of it. Colours are stored as the shaders
/// wrote them, display-encoded and premultiplied, even in an sRGB format.
class RenderTarget {
public:
    static constexpr int Samples = 4;

    explicit RenderTarget(Extent size, GLenum format = GL_RGBA8);

    Extent Size() const { return m_Size; }

    /// Sends what is drawn from now on to this target.
    void Bind() const;

    /// Averages the samples into a texture of this target's size and format.
    void ResolveInto(GLuint texture) const;
    /// Averages the samples into a texture of the target's own, which it leaves bound for reading
    /// and returns.
    GLuint Resolve();
    void ResolveToWindow();
    Picture Read();

private:
    void Blit() const;

    Extent m_Size;
    GLenum m_Format;
    GlObject m_Colour{GlKind::Renderbuffer};
    GlObject m_Depth{GlKind::Renderbuffer};
    GlObject m_Framebuffer{GlKind::Framebuffer};
    GlObject m_ResolveFramebuffer{GlKind::Framebuffer};
    /// Made on first use: an opaque headset resolves straight into the runtime's textures.
    std::optional<GlObject> m_Resolved;
};

}  // namespace zeph

#pragma once

#include "Engine/render/GpuProgram.h"
#include "Engine/render/RenderTarget.h"

namespace zeph {

/// Our pictures are premultiplied as they are encoded. A compositor decodes first, and takes the
/// result as premultiplied in linear light, which would darken all that is translucent. This
/// converts from the one to the other, and leaves opaque pixels as they are.
class LinearPremultiplier {
public:
    LinearPremultiplier();

    /// `RenderTarget::ResolveInto` with that conversion, for a target in an sRGB format.
    void Resolve(RenderTarget& target, GLuint texture) const;

private:
    Material m_Material;
    GpuProgram m_Program;
    /// Empty: the shader makes up its own triangle.
    GlObject m_Array{GlKind::VertexArray};
    GlObject m_Framebuffer{GlKind::Framebuffer};
};

}  // namespace zeph

#pragma once

#include "Engine/render/GlObject.h"
#include "Engine/scene/Texture.h"

namespace zeph {

/// The GPU's copy of one texture.
class GpuTexture {
public:
    /// Uploads the texture if it has changed, and returns the bytes that took.
    std::size_t Sync(const Texture& texture);

    void Bind() const { glBindTexture(GL_TEXTURE_2D, m_Texture); }

private:
    GlObject m_Texture{GlKind::Texture};
    std::uint64_t m_Revision = 0;
};

}  // namespace zeph

/*
 * Uploads a texture's pixels when its revision differs from the last one sent. The first upload
 * also sets the storage and the sampling, which later ones reuse, so size, format and filter
 * should stay as they were.
 */
#include "Engine/render/GpuTexture.h"

namespace zeph {
namespace {

void SetSampling(const Texture& texture) {
    const GLint filter = texture.Filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const bool mipmapped = texture.Filter == TextureFilter::Trilinear;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // OpenGL's default here expects mipmaps, and a texture without them would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (texture.Anisotropy > 1 && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, texture.Anisotropy);
    }
}

}  // namespace

std::size_t GpuTexture::Sync(const Texture& texture) {
    if (m_Revision == texture.Revision()) return 0;

    const bool rgba = texture.Format == TexelFormat::Rgba8;
    const GLenum channels = rgba ? GL_RGBA : GL_RED;
    Bind();
    if (std::exchange(m_Revision, texture.Revision()) == 0) {
        glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, texture.Size.x, texture.Size.y, 0,
                     channels, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(texture);
    }
    // Rows are packed without gaps: one of 3 single-byte texels takes 3 bytes, where the default
    // alignment would step by 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Size.x, texture.Size.y, channels,
                    GL_UNSIGNED_BYTE, texture.Bytes().data());
    // The smaller levels derive from the pixels just sent, so each upload rebuilds them.
    if (texture.Filter == TextureFilter::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
    return texture.Bytes().size();
}

}  // namespace zeph

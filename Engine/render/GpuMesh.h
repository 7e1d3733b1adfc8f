#pragma once

#include "Engine/render/GlObject.h"
#include "Engine/scene/Mesh.h"

namespace zeph {

/// The GPU's copy of one mesh, with a buffer for each stream.
class GpuMesh {
public:
    /// Uploads the streams that have changed, and returns the bytes that took. As point sprites, a
    /// mesh goes up as every fourth vertex and no indices, and the GPU widens each to a square.
    std::size_t Sync(const Mesh& mesh, bool pointSprites);

    void Draw() const;

private:
    struct Buffer {
        GlObject Object{GlKind::Buffer};
        std::uint64_t Revision = 0;
    };

    /// How a stream reaches the shader. The locations are those of Prelude.glsl.
    struct Attribute {
        GLuint Location;
        GLint Components;
        GLenum Type;
    };

    template <class T>
    std::size_t SyncVertices(Buffer& buffer, const MeshStream<T>& stream, Attribute attribute);
    std::size_t SyncIndices(const Mesh& mesh);

    GlObject m_Array{GlKind::VertexArray};
    Buffer m_Positions;
    Buffer m_Colours;
    Buffer m_ByteColours;
    std::array<Buffer, 2> m_Uvs;
    Buffer m_Indices;
    GLenum m_Usage = GL_STATIC_DRAW;
    GLenum m_Mode = GL_TRIANGLES;
    GLenum m_IndexType = GL_UNSIGNED_SHORT;
    GLsizei m_Count = 0;
    bool m_Coloured = false;
};

}  // namespace zeph

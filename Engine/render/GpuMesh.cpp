/*
 * Copies a mesh's streams into OpenGL buffers and draws from them. `Sync` settles the drawing mode
 * and count first, then passes the streams to `SyncVertices` and `SyncIndices`, which upload when
 * a stream's revision differs from the one its buffer holds. The vertex array records the layout,
 * so `Draw` has just to bind it. One copy should keep to one value of `pointSprites`, as a change
 * of that alone does not refill the buffers.
 */
#include "Engine/render/GpuMesh.h"

namespace zeph {
namespace {

constexpr GLuint ColourLocation = 1;
constexpr std::size_t VerticesPerPoint = 4;

GLenum ModeOf(Topology topology) {
    switch (topology) {
        case Topology::Lines: return GL_LINES;
        case Topology::LineStrip: return GL_LINE_STRIP;
        default: return GL_TRIANGLES;
    }
}

/// Gives the bound buffer fresh storage, so that a frame still being drawn is not waited for, and
/// fills it with every `step`th value as a `Stored`.
template <class Stored, class T>
std::size_t Upload(GLenum target, GLenum usage, std::span<const T> values, std::size_t step) {
    // Ten values with a step of 4 give a count of 2: values 0 and 4.
    const std::size_t count = values.size() / step;
    const auto bytes = GLsizeiptr(count * sizeof(Stored));
    glBufferData(target, bytes, nullptr, usage);
    // Mapping a range of no bytes is an error in OpenGL, so an empty stream stops here.
    if (count == 0) return 0;

    auto* stored = static_cast<Stored*>(
        glMapBufferRange(target, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
    if (!stored) throw std::runtime_error("OpenGL is out of memory; close other programs");
    for (std::size_t i = 0; i < count; ++i) stored[i] = Stored(values[i * step]);
    glUnmapBuffer(target);
    return bytes;
}

}  // namespace

std::size_t GpuMesh::Sync(const Mesh& mesh, bool pointSprites) {
    // Usage and mode are set before any upload, because `SyncVertices` reads both.
    m_Usage = mesh.Dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    m_Mode = pointSprites ? GL_POINTS : ModeOf(mesh.GetTopology());
    m_Count = GLsizei(pointSprites ? mesh.VertexCount() / VerticesPerPoint
                                   : mesh.Indices().Values().size());

    // Attribute layouts and the index buffer's binding go into whichever vertex array is bound.
    glBindVertexArray(m_Array);
    std::size_t bytes = SyncVertices(m_Positions, mesh.Positions(), {0, 3, GL_FLOAT});
    m_Coloured = !mesh.Colours().Values().empty() || !mesh.ByteColours().Values().empty();
    bytes +=
        mesh.Colours().Values().empty()
            ? SyncVertices(m_ByteColours, mesh.ByteColours(), {ColourLocation, 4, GL_UNSIGNED_BYTE})
            : SyncVertices(m_Colours, mesh.Colours(), {ColourLocation, 4, GL_FLOAT});
    bytes += SyncVertices(m_Uvs[0], mesh.Uvs(0), {2, 2, GL_FLOAT});
    bytes += SyncVertices(m_Uvs[1], mesh.Uvs(1), {3, 2, GL_FLOAT});
    return pointSprites ? bytes : bytes + SyncIndices(mesh);
}

template <class T>
std::size_t GpuMesh::SyncVertices(Buffer& buffer, const MeshStream<T>& stream,
                                  Attribute attribute) {
    if (stream.Values().empty()) {
        glDisableVertexAttribArray(attribute.Location);
        return 0;
    }
    if (std::exchange(buffer.Revision, stream.Revision()) == stream.Revision()) return 0;

    glBindBuffer(GL_ARRAY_BUFFER, buffer.Object);
    glEnableVertexAttribArray(attribute.Location);
    // Bytes are normalised, so 255 reaches the shader as 1.0; floats pass as they are.
    glVertexAttribPointer(attribute.Location, attribute.Components, attribute.Type,
                          attribute.Type == GL_UNSIGNED_BYTE, 0, nullptr);
    const std::size_t step = m_Mode == GL_POINTS ? VerticesPerPoint : 1;
    return Upload<T>(GL_ARRAY_BUFFER, m_Usage, stream.Values(), step);
}

std::size_t GpuMesh::SyncIndices(const Mesh& mesh) {
    const auto& indices = mesh.Indices();
    if (std::exchange(m_Indices.Revision, indices.Revision()) == indices.Revision()) return 0;

    const bool wide = mesh.GetIndexWidth() == IndexWidth::Bits32;
    // Changes along with the buffer's contents, which `Draw` reads by this type.
    m_IndexType = wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices.Object);
    return wide ? Upload<GLuint>(GL_ELEMENT_ARRAY_BUFFER, m_Usage, indices.Values(), 1)
                : Upload<GLushort>(GL_ELEMENT_ARRAY_BUFFER, m_Usage, indices.Values(), 1);
}

void GpuMesh::Draw() const {
    glBindVertexArray(m_Array);
    // The value of a disabled attribute belongs to the context and not to the vertex array, so
    // white is set again for each draw.
    if (!m_Coloured) glVertexAttrib4f(ColourLocation, 1, 1, 1, 1);
    if (m_Mode == GL_POINTS) {
        glDrawArrays(m_Mode, 0, m_Count);
    } else {
        glDrawElements(m_Mode, m_Count, m_IndexType, nullptr);
    }
}

}  // namespace zeph

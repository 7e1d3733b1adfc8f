/*
 * Fills a mesh's arrays while keeping them consistent with one another. The positions fix the
 * vertex count, so they go in first; colours and texture coordinates must then match that count,
 * and indices must stay below it. Sizes and indices are checked before anything is written, so a
 * rejected call leaves the mesh as it was.
 */
#include "Engine/scene/Mesh.h"

#include <algorithm>
#include <numeric>

namespace zeph {

void Mesh::Reserve(std::size_t vertices, std::size_t indices, int uvChannels) {
    for (int channel = 0; channel < uvChannels; ++channel) {
        m_Uvs.at(channel).m_Values.reserve(vertices);
    }
    m_Positions.m_Values.reserve(vertices);
    m_ByteColours.m_Values.reserve(vertices);
    m_Indices.m_Values.reserve(indices);
}

void Mesh::Clear() {
    m_Positions.Assign({});
    m_Colours.Assign({});
    m_ByteColours.Assign({});
    for (auto& uvs : m_Uvs) uvs.Assign({});
    m_Indices.Assign({});
}

void Mesh::SetPositions(std::span<const Vec3> positions) {
    // Data made for the old count would break the one-per-vertex rule. At an equal count the other
    // arrays stay, so moving vertices keep their colours and indices.
    if (positions.size() != VertexCount()) Clear();
    m_Positions.Assign(positions);
}

void Mesh::SetColours(std::span<const Colour> colours) {
    RequireOnePerVertex(colours.size());
    m_Colours.Assign(colours);
    m_ByteColours.Assign({});
}

void Mesh::SetColours(std::span<const Colour32> colours) {
    RequireOnePerVertex(colours.size());
    m_ByteColours.Assign(colours);
    m_Colours.Assign({});
}

void Mesh::FillColour(Colour colour) {
    SetColours(std::vector<Colour>(VertexCount(), colour));
}

void Mesh::SetUvs(int channel, std::span<const Vec2> uvs) {
    RequireOnePerVertex(uvs.size());
    m_Uvs.at(channel).Assign(uvs);
}

void Mesh::SetIndices(std::span<const std::int32_t> indices, Topology topology, IndexWidth width) {
    // As unsigned, a negative index is a very large one.
    std::uint32_t highest = 0;
    for (const std::int32_t index : indices) highest = std::max(highest, std::uint32_t(index));
    // With 4 vertices, 3 passes and 4 fails, as does -1, which became 4294967295. At 16 bits the
    // highest index accepted is 65534.
    const bool fits = highest < VertexCount() && (width == IndexWidth::Bits32 || highest < 0xFFFF);
    // An empty list passes even without vertices, where the 0 in `highest` would not fit.
    if (!indices.empty() && !fits) throw std::out_of_range("an index is beyond the mesh " + Name);

    m_Indices.Assign(indices);
    m_Topology = topology;
    m_IndexWidth = width;
}

void Mesh::SetIndicesInOrder(Topology topology) {
    std::vector<std::int32_t> indices(VertexCount());
    std::iota(indices.begin(), indices.end(), 0);
    SetIndices(indices, topology, IndexWidthFor(indices.size()));
}

void Mesh::RequireOnePerVertex(std::size_t count) const {
    if (count != VertexCount()) {
        throw std::length_error("the mesh " + Name + " needs one value for each vertex");
    }
}

}  // namespace zeph

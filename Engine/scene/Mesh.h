#pragma once

#include "Engine/core/Colour.h"
#include "Engine/core/Handle.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zeph {

enum class Topology { Triangles, Lines, LineStrip };
enum class IndexWidth { Bits16, Bits32 };

/// One array of a mesh. Its revision grows with every change, so a renderer uploads only what is
/// new. It never gives up storage, so a mesh that is refilled stops allocating.
template <class T>
class MeshStream {
public:
    std::span<const T> Values() const { return m_Values; }
    std::uint64_t Revision() const { return m_Revision; }

private:
    friend class Mesh;

    void Assign(std::span<const T> values) {
        if (values.empty() && m_Values.empty()) return;
        if (values.size() > m_Values.capacity()) m_Values.reserve(values.size() * 5 / 4);
        m_Values.assign(values.begin(), values.end());
        ++m_Revision;
    }

    std::vector<T> m_Values;
    std::uint64_t m_Revision = 0;
};

/// Geometry in a node's local frame. It is always safe to draw: every stream is empty or as long as
/// the positions, and every index names a vertex. A setter that would break this throws.
class Mesh final : public Tracked {
public:
    const std::string Name;
    /// What is culled against. It changes only when it is set or recalculated.
    zeph::Bounds Bounds;
    /// A hint that the mesh changes often.
    bool Dynamic = false;

    explicit Mesh(std::string name) : Name(std::move(name)) {}

    /// Makes room ahead of need, for a mesh with byte colours.
    void Reserve(std::size_t vertices, std::size_t indices, int uvChannels = 0);
    void Clear();

    /// Changing the number of vertices empties the other streams.
    void SetPositions(std::span<const Vec3> positions);
    /// A mesh has float colours or byte colours, whichever were set last. With none it is white.
    void SetColours(std::span<const Colour> colours);
    void SetColours(std::span<const Colour32> colours);
    /// Gives every vertex the same float colour.
    void FillColour(Colour colour);
    void SetUvs(int channel, std::span<const Vec2> uvs);
    void SetIndices(std::span<const std::int32_t> indices, Topology topology = Topology::Triangles,
                    IndexWidth width = IndexWidth::Bits16);
    /// Joins the vertices in their own order.
    void SetIndicesInOrder(Topology topology);
    void RecalculateBounds() { Bounds = Bounds::Around(m_Positions.Values()); }

    std::size_t VertexCount() const { return m_Positions.Values().size(); }
    const MeshStream<Vec3>& Positions() const { return m_Positions; }
    const MeshStream<Colour>& Colours() const { return m_Colours; }
    const MeshStream<Colour32>& ByteColours() const { return m_ByteColours; }
    const MeshStream<Vec2>& Uvs(int channel) const { return m_Uvs.at(channel); }
    const MeshStream<std::int32_t>& Indices() const { return m_Indices; }
    Topology GetTopology() const { return m_Topology; }
    IndexWidth GetIndexWidth() const { return m_IndexWidth; }

private:
    void RequireOnePerVertex(std::size_t count) const;

    MeshStream<Vec3> m_Positions;
    MeshStream<Colour> m_Colours;
    MeshStream<Colour32> m_ByteColours;
    std::array<MeshStream<Vec2>, 2> m_Uvs;
    MeshStream<std::int32_t> m_Indices;
    Topology m_Topology = Topology::Triangles;
    IndexWidth m_IndexWidth = IndexWidth::Bits16;
};

/// The narrower width while it has room to spare.
constexpr IndexWidth IndexWidthFor(std::size_t vertexCount) {
    return vertexCount > 65000 ? IndexWidth::Bits32 : IndexWidth::Bits16;
}

/// Appends the two triangles of the quad whose corners are the vertices `first` to `first + 3`.
inline void AppendQuadIndices(std::vector<std::int32_t>& indices, std::int32_t first) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

}  // namespace zeph

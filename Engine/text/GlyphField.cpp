// FreeType can render such fields too, but it takes a third of a second over the glyphs that the
// first frame needs. Letting each edge touch only the texels near it is over ten times faster.

#include "Engine/text/GlyphField.h"

#include <algorithm>

namespace zeph {
namespace {

constexpr float Spread = GlyphField::Spread;

/// What the edges so far tell of each texel. Texel (x, y) is sampled at the point (x, y).
class Survey {
public:
    explicit Survey(Extent size) : m_Size(size), m_Texels(std::size_t(size.x) * size.y) {}

    void MeasureDistances(Vec2 from, Vec2 to) {
        const Vec2 along = to - from;
        const float lengthSquared = glm::dot(along, along);
        const Extent low = glm::max(Extent(glm::min(from, to) - Spread), 0);
        const Extent high = glm::min(Extent(glm::max(from, to) + Spread), m_Size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 offset = Vec2(x, y) - from;
                const Vec2 away = offset - along * Clamp01(glm::dot(offset, along) / lengthSquared);
                float& nearest = At(x, y).DistanceSquared;
                nearest = std::min(nearest, glm::dot(away, away));
            }
        }
    }

    /// In each row that the edge crosses, it winds once around every texel to its right.
    void CountWindings(Vec2 from, Vec2 to) {
        const int lastRow = int(std::ceil(std::max(from.y, to.y))) - 1;
        for (int y = int(std::ceil(std::min(from.y, to.y))); y <= lastRow; ++y) {
            const float crossing = glm::mix(from.x, to.x, (float(y) - from.y) / (to.y - from.y));
            for (int x = int(std::ceil(crossing)); x < m_Size.x; ++x) {
                At(x, y).Winding += to.y > from.y ? 1 : -1;
            }
        }
    }

    std::vector<std::byte> Encode() const {
        std::vector<std::byte> bytes;
        bytes.reserve(m_Texels.size());
        for (const Texel& texel : m_Texels) {
            const float depth =
                std::sqrt(texel.DistanceSquared) / Spread * (texel.Winding != 0 ? 1.0f : -1.0f);
            bytes.push_back(std::byte(std::min(std::lrint(128 + 128 * depth), 255L)));
        }
        return bytes;
    }

private:
    struct Texel {
        float DistanceSquared = Square(Spread);
        int Winding = 0;
    };

    Texel& At(int x, int y) { return m_Texels.at(y * m_Size.x + x); }

    Extent m_Size;
    std::vector<Texel> m_Texels;
};

}  // namespace

GlyphField GlyphField::Of(std::span<const OutlineEdge> outline) {
    if (outline.empty()) return {};
    Vec2 low = outline.front().From;
    Vec2 high = low;
    for (const OutlineEdge& edge : outline) {
        low = glm::min(low, edge.To);
        high = glm::max(high, edge.To);
    }
    const Extent corner = Extent(glm::floor(low)) - Spread;
    const Extent size = Extent(glm::ceil(high)) + Spread - corner;

    Survey survey(size);
    const Vec2 firstSample = Vec2(corner) + 0.5f;
    for (const OutlineEdge& edge : outline) {
        survey.MeasureDistances(edge.From - firstSample, edge.To - firstSample);
        survey.CountWindings(edge.From - firstSample, edge.To - firstSample);
    }
    return {size, corner, survey.Encode()};
}

}  // namespace zeph

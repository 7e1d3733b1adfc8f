#pragma once

#include "Engine/render/RenderTarget.h"
#include "Engine/render/View.h"
#include "support/Inspect.h"

#include <algorithm>

// Ways to look at a picture.
namespace zeph {

/// Where a point of the world appears in a picture of `size`.
inline Extent PixelOf(Vec3 world, const Pose& eye, const FieldOfView& field, Extent size) {
    const Vec3 seen = glm::inverse(eye.Rotation) * (world - eye.Position);
    const Vec2 across = (Vec2(seen) / seen.z - field.Min) / field.Size();
    return Vec2(across.x, 1 - across.y) * Vec2(size);
}

/// The pixels of the rectangle between two opposite corners that have about that colour.
inline std::vector<Extent> PixelsLike(const Picture& picture, Colour32 colour, int tolerance,
                                      Extent a, Extent b) {
    const auto like = [tolerance](int one, int other) {
        return std::abs(one - other) <= tolerance;
    };
    std::vector<Extent> found;
    for (int y = std::min(a.y, b.y); y < std::max(a.y, b.y); ++y) {
        for (int x = std::min(a.x, b.x); x < std::max(a.x, b.x); ++x) {
            const Colour32 p = picture.At({x, y});
            if (like(p.R, colour.R) && like(p.G, colour.G) && like(p.B, colour.B) &&
                like(p.A, colour.A)) {
                found.emplace_back(x, y);
            }
        }
    }
    return found;
}

inline std::vector<Extent> PixelsLike(const Picture& picture, Colour32 colour, int tolerance = 0) {
    return PixelsLike(picture, colour, tolerance, {0, 0}, picture.Size);
}

inline Vec2 CentreOf(const std::vector<Extent>& pixels) {
    Vec2 sum{0};
    for (const Extent pixel : pixels) sum += pixel;
    return sum / float(pixels.size());
}

/// A point of the control panel, given in its own pixels from its top left corner.
inline Vec3 OnControlPanel(Vec2 pixel) {
    const Vec3 local = Vec3(pixel.x - 330, 215 - pixel.y, 0) * 0.0005f;
    return Vec3(0, 0.95f, 1.15f) + glm::angleAxis(24 * DegToRad, RightAxis) * local;
}

inline constexpr Vec2 DaylightSwatch{174, 125};
inline constexpr Vec2 ModeButton{395, 238};
inline constexpr Vec2 ResetButton{570, 238};
inline constexpr Vec3 DonutPanel{-1.099f, 2.28f, 2.356f};

}  // namespace zeph

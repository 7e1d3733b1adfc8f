/*
 * Draws white rounded boxes, outlines and discs in code, as sprites whose alpha carries the shape
 * and whose colour comes from the image that shows them. The two box shapes pass an alpha rule to
 * Build, which turns each texel into a distance from the box's edge, and the disc goes straight to
 * Render. Render keeps each sprite in a shared cache by its key, so a key must name every
 * parameter that changes the picture. WireHover stands apart and sets how a button's overlay
 * fades.
 */
#include "Runtime/app/ZephUiKit.h"

#include <fmt/format.h>

namespace zeph {
namespace {

/// Half the width of a rounded box's flat middle, which is the part that stretches.
constexpr int HalfFlat = 2;

int Ceil(float v) {
    return int(std::ceil(v));
}

}  // namespace

Shared<Sprite> ZephUiKit::RoundedFill(float radiusCanvas) {
    constexpr int Pad = 3;
    // Alpha is 0.5 on the edge itself and runs from 1 to 0 over a width of AA centred there.
    return Build(fmt::format("f{:.1f}", radiusCanvas), Ceil(radiusCanvas * SS) + Pad + HalfFlat,
                 Pad, [](float d) { return 0.5f - d / AA; });
}

Shared<Sprite> ZephUiKit::RoundedBorder(float radiusCanvas, float strokeCanvas) {
    const float w = std::max(strokeCanvas * SS, 1.0f);
    // The stroke is centred on the edge, so half of it lies outside the box, and the padding grows
    // with it to keep it from being cut off.
    const int pad = Ceil(w) + 3;
    return Build(fmt::format("b{:.1f}_{:.1f}", radiusCanvas, strokeCanvas),
                 Ceil(radiusCanvas * SS) + pad + HalfFlat, pad,
                 [w](float d) { return (w / 2 - std::abs(d)) / AA + 0.5f; });
}

Shared<Sprite> ZephUiKit::Circle(float diameterCanvas) {
    const float radius = diameterCanvas * SS * 0.5f;
    return Render(fmt::format("c{:.1f}", diameterCanvas), 2 * Ceil(radius) + 6, 0,
                  [radius](Vec2 offset) { return 0.5f - (glm::length(offset) - radius) / AA; });
}

Shared<Sprite> ZephUiKit::Build(const std::string& key, int half, int pad,
                                const std::function<float(float)>& alpha) {
    // Undoes the sum made by the callers: a half of 20 with a pad of 3 gives a radius of 15 and a
    // border of 18, which leaves 4 texels in the middle to stretch.
    const auto radius = float(half - pad - HalfFlat);
    return Render(key, 2 * half, half - HalfFlat, [&](Vec2 offset) {
        const Vec2 p = glm::abs(offset) - float(HalfFlat);
        // Signed distance to the rounded edge, negative inside. With a radius of 5, p = (3, 4)
        // lies on the edge: 0 + 5 - 5 = 0. Within the flat part the length is 0 and the first term
        // counts.
        return alpha(std::min(std::max(p.x, p.y), 0.0f) + glm::length(glm::max(p, 0.0f)) - radius);
    });
}

Shared<Sprite> ZephUiKit::Render(const std::string& key, int size, int border,
                                 const std::function<float(Vec2)>& alpha) {
    // A new key makes an empty entry, which the reference fills at the end.
    Shared<Sprite>& sprite = Cache[key];
    if (sprite) return sprite;

    std::vector<Colour32> texels;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The half samples texel centres, which keeps the shape symmetric: a size of 4 gives
            // offsets from -1.5 to 1.5.
            const float a = Clamp01(alpha(Vec2(x, y) + 0.5f - float(size) / 2));
            texels.push_back({255, 255, 255, std::uint8_t(std::floor(a * 255 + 0.5f))});
        }
    }
    const Shared<Texture> texture = NewTex(size);
    texture->SetPixels(texels);
    sprite = Shared<Sprite>::Make(Sprite{texture, PPU, float(border)});
    return sprite;
}

Shared<Texture> ZephUiKit::NewTex(int size) {
    return Shared<Texture>::Make(Extent(size), TexelFormat::Rgba8, TextureFilter::Trilinear, 8);
}

void ZephUiKit::WireHover(Button& selectable, Image& overlay) {
    // At rest the overlay is fully transparent, so it shows only under a pointer or a press.
    selectable.SetTintTransition(overlay, {.Normal = White.WithAlpha(0),
                                           .Highlighted = White.WithAlpha(0.75f),
                                           .Pressed = White,
                                           .FadeDuration = 0.08f});
}

}  // namespace zeph

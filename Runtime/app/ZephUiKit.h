#pragma once

#include "Engine/ui/Button.h"

#include <map>
#include <string>

namespace zeph {

/// White, smooth-edged sprites for an image to tint, rendered on first request and kept for the
/// life of the process. Sizes are canvas pixels; those that agree to one decimal share a sprite.
class ZephUiKit {
public:
    /// Texels to the canvas pixel, and to the unit.
    static constexpr int SS = 2;
    static constexpr float PPU = 200;

    /// A rounded rectangle, and its outline. Both stretch in nine slices.
    static Shared<Sprite> RoundedFill(float radiusCanvas);
    static Shared<Sprite> RoundedBorder(float radiusCanvas, float strokeCanvas);
    static Shared<Sprite> Circle(float diameterCanvas);

    /// Hides `overlay` until a pointer hovers over the button or presses it.
    static void WireHover(Button& selectable, Image& overlay);

private:
    /// The width of a soft edge, in texels.
    static constexpr float AA = 1.25f;

    /// A rounded box that ends `pad` texels inside a texture `2 * half` wide. `alpha` is given each
    /// texel's distance from the box's edge, negative inside.
    static Shared<Sprite> Build(const std::string& key, int half, int pad,
                                const std::function<float(float)>& alpha);
    /// The cached sprite, or else a new one. `alpha` is given each texel's offset from the centre.
    static Shared<Sprite> Render(const std::string& key, int size, int border,
                                 const std::function<float(Vec2)>& alpha);
    static Shared<Texture> NewTex(int size);

    static inline std::map<std::string, Shared<Sprite>> Cache;
};

}  // namespace zeph

#pragma once

#include "Engine/core/Shared.h"
#include "Engine/scene/Texture.h"

namespace zeph {

/// The whole of a texture, as an image shows it.
struct Sprite {
    Shared<zeph::Texture> Texture;
    float PixelsPerUnit = 100;
    /// The texels on each side that keep their size while the middle stretches. With none, the
    /// whole sprite stretches.
    float Border = 0;
};

}  // namespace zeph

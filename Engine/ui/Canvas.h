#pragma once

#include "Engine/scene/Pointer.h"

namespace zeph {

/// The root of a flat interface in the world, seen from its node's -z. One unit of the node's frame
/// is one canvas pixel. Children draw over their parent, and later siblings over earlier ones.
class Canvas final : public Component {
public:
    /// A sprite with this many pixels to its unit shows one texel on each canvas pixel.
    const float ReferencePixelsPerUnit;

    explicit Canvas(float referencePixelsPerUnit)
        : ReferencePixelsPerUnit(referencePixelsPerUnit) {}

    /// The topmost ray target under the ray.
    std::optional<RayHit> Raycast(const Ray& worldRay) const;

    /// How many images and text elements it holds, active or not.
    int CountGraphics() const;
};

}  // namespace zeph

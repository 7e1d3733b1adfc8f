#pragma once

#include "Engine/scene/Pointer.h"

namespace zeph {

/// An unseen box, centred on its node, that stops pointers.
class BoxCollider final : public RayCaster {
public:
    const Vec3 Size;

    explicit BoxCollider(Vec3 size) : Size(size) {}

    std::optional<RayHit> Raycast(const Ray& worldRay) const override;
};

}  // namespace zeph

/*
 * Moves the ray into the node's frame, where the box is centred on the origin, and tests it there.
 */
#include "Engine/scene/BoxCollider.h"

#include "Engine/scene/Node.h"

namespace zeph {

std::optional<RayHit> BoxCollider::Raycast(const Ray& worldRay) const {
    const Ray ray = GetNode().ToLocal(worldRay);
    if (const auto distance = Bounds{Vec3(0), Size}.Raycast(ray)) {
        return RayHit{GetNode(), *distance};
    }
    return std::nullopt;
}

}  // namespace zeph

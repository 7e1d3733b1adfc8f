/*
 * Builds an eye's projection from its field of view, and tests boxes against the resulting clip
 * volume.
 */
#include "Engine/render/View.h"

#include <glm/gtc/matrix_access.hpp>

namespace zeph {

FieldOfView CentredFieldOfView(float verticalAngle, Extent size) {
    // The angle is in radians: pi / 2 with 1600 x 800 pixels makes `half` (2, 1).
    const Vec2 half = Vec2(size) / float(size.y) * std::tan(verticalAngle / 2);
    return {-half, half};
}

Mat4 View::Projection(float nearPlane, float farPlane) const {
    // `glm::frustum` wants the edges on the near plane, not at one metre: 2 becomes 0.1 for a
    // plane at 0.05.
    const Vec2 low = Field.Min * nearPlane;
    const Vec2 high = Field.Max * nearPlane;
    // The scale flips z before the frustum applies, since the eye looks along +z and
    // `glm::frustum` along -z.
    return glm::scale(glm::frustum(low.x, high.x, low.y, high.y, nearPlane, farPlane), {1, 1, -1});
}

bool MayBeSeen(const Bounds& bounds, const Mat4& toClip) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec4 plane = glm::row(toClip, 3) + side * glm::row(toClip, axis);
            // How far the box extends along the plane's normal. A centre further outside than this
            // puts the whole box outside; an unseen box near a corner of the view may still pass.
            const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.Size * 0.5f);
            if (glm::dot(plane, Vec4(bounds.Centre, 1)) < -reach) return false;
        }
    }
    return true;
}

}  // namespace zeph

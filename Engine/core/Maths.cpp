/*
 * Does the geometry for poses, rays and boxes, with a relative float comparison and a look-along
 * rotation.
 */
#include "Engine/core/Maths.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zeph {

Mat4 Pose::Matrix() const {
    Mat4 matrix = glm::mat4_cast(Rotation);
    matrix[3] = Vec4(Position, 1);
    return matrix;
}

Ray Ray::Transformed(const Mat4& matrix) const {
    // With w = 0 the direction takes no translation.
    return {matrix * Vec4(Origin, 1), matrix * Vec4(Direction, 0)};
}

Bounds Bounds::Around(std::span<const Vec3> points) {
    if (points.empty()) return {};
    Vec3 low = points.front();
    Vec3 high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {(low + high) * 0.5f, high - low};
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    // Narrows the stretch of the ray that lies between all three pairs of faces. For z faces at 2
    // and 3, origin 0 and speed 2, it runs from 1 to 1.5.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = Min()[axis] - ray.Origin[axis];
        const float toMax = Max()[axis] - ray.Origin[axis];
        const float speed = ray.Direction[axis];
        if (speed == 0) {
            // A ray parallel to these faces never crosses them, so it must start between them.
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        enter = std::max(enter, (speed > 0 ? toMin : toMax) / speed);
        leave = std::min(leave, (speed > 0 ? toMax : toMin) / speed);
    }
    if (enter >= 0 && enter <= leave) return enter;
    return std::nullopt;
}

bool Approximately(float a, float b) {
    constexpr float Tiny = 8 * std::numeric_limits<float>::denorm_min();
    // `Tiny` keeps the limit above zero, so 0 and 0 pass the strict `<`.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Tiny);
}

Quat LookRotation(Vec3 forward) {
    const float level = std::hypot(forward.x, forward.z);
    const bool upright = level <= 1e-6f * std::abs(forward.y);
    const float yaw = upright ? 0 : std::atan2(forward.x, forward.z);
    // A positive turn about x tips +z downwards, hence the minus.
    const float pitch = std::atan2(-forward.y, level);
    return glm::angleAxis(yaw, UpAxis) * glm::angleAxis(pitch, RightAxis);
}

}  // namespace zeph

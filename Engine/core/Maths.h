#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <numbers>
#include <optional>
#include <span>

// Lengths are metres and angles radians. The frame is left-handed: x right, y up, z ahead.
namespace zeph {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A width and a height in pixels or texels.
using Extent = glm::ivec2;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float TwoPi = 2 * Pi;
inline constexpr float DegToRad = 0.017453292f;

inline constexpr Vec3 RightAxis{1, 0, 0};
inline constexpr Vec3 UpAxis{0, 1, 0};
inline constexpr Vec3 ForwardAxis{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

struct Pose {
    Vec3 Position{0};
    Quat Rotation = NoRotation;

    Vec3 Forward() const { return Rotation * ForwardAxis; }
    Mat4 Matrix() const;
    bool operator==(const Pose&) const = default;
};

/// Distances along a ray count in lengths of its direction, so they survive a change of frame.
struct Ray {
    Vec3 Origin{0};
    Vec3 Direction = ForwardAxis;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
    Ray Transformed(const Mat4& matrix) const;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 Centre{0};
    Vec3 Size{0};

    static Bounds Around(std::span<const Vec3> points);

    Vec3 Min() const { return Centre - Size * 0.5f; }
    Vec3 Max() const { return Centre + Size * 0.5f; }

    /// Where the ray enters the box. A ray that starts inside does not.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// An axis-aligned rectangle in a node's x-y plane.
struct Box2 {
    Vec2 Min{0};
    Vec2 Max{0};

    /// The rectangle whose `pivot` (0..1 from its bottom left corner) lies at the origin.
    static Box2 AboutPivot(Vec2 size, Vec2 pivot) { return {-size * pivot, size * (1.0f - pivot)}; }

    Vec2 Size() const { return Max - Min; }
    bool operator==(const Box2&) const = default;
    bool Contains(Vec2 p) const {
        return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y;
    }
};

/// Not-a-number gives 0, so the result is always safe to turn into an index.
constexpr float Clamp01(float v) {
    const float positive = v > 0 ? v : 0;
    return positive < 1 ? positive : 1;
}

constexpr float Square(float v) {
    return v * v;
}

/// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// Turns +z onto `forward` and keeps +y as near to world up as it can. Looking straight up or down
/// is a plain pitch, and a zero vector gives no rotation.
Quat LookRotation(Vec3 forward);

}  // namespace zeph

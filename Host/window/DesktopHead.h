#pragma once

#include "Host/Display.h"

#include <algorithm>

namespace zeph {

/// The head of a user at a desk. It turns and pitches, and never rolls.
class DesktopHead {
public:
    Pose GetPose() const { return {m_Position, Heading() * glm::angleAxis(m_Pitch, RightAxis)}; }

    /// Radians to the right, and downward.
    void Turn(Vec2 by) {
        m_Yaw = std::remainder(m_Yaw + by.x, TwoPi);
        m_Pitch = std::clamp(m_Pitch + by.y, -Pi / 2, Pi / 2);
    }

    /// Metres to the right, up, and ahead on the level.
    void Walk(Vec3 by) { m_Position += Heading() * by; }
    /// Metres in the world's frame.
    void Move(Vec3 by) { m_Position += by; }

private:
    Quat Heading() const { return glm::angleAxis(m_Yaw, UpAxis); }

    Vec3 m_Position = FlatStart.Position;
    float m_Yaw = 0;
    float m_Pitch = 0;
};

}  // namespace zeph

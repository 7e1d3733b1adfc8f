#pragma once

#include "Engine/scene/Node.h"

namespace zeph {

/// Draws a pointer's ray, from the hand to whatever it hits. It moves its own node.
class PointerBeam final : public Component {
public:
    explicit PointerBeam(int pointerId) : m_PointerId(pointerId) {}

private:
    void OnCreate() override;
    void OnFrame() override;

    int m_PointerId;
    Handle<Node> m_Shaft;
    Handle<Node> m_Tip;
};

}  // namespace zeph

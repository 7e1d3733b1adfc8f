#pragma once

#include "Engine/scene/Node.h"

namespace zeph {

/// The rectangle that a node of a canvas takes up, in canvas pixels in the node's own frame.
class UiRect final : public Component {
public:
    const Box2 Box;

    UiRect(Vec2 size, Vec2 pivot) : Box(Box2::AboutPivot(size, pivot)) {}

    /// A new child whose origin is its top left corner, `offset` right of and below this one's.
    UiRect& AddChild(std::string name, Vec2 offset, Vec2 size) const {
        Node& child = GetNode().AddChild(std::move(name));
        child.LocalPose.Position = {Box.Min.x + offset.x, Box.Max.y - offset.y, 0};
        return child.Add<UiRect>(size, Vec2(0, 1));
    }
};

}  // namespace zeph

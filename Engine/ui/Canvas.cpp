/*
 * A world ray is brought into the canvas's frame and cut with the plane z = 0, and the point found
 * there is passed down the node tree, shifted into each child's frame on the way.
 */
#include "Engine/ui/Canvas.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/TextElement.h"

namespace zeph {
namespace {

/// `point` is in the frame of `node`.
Handle<Node> TopmostTarget(Node& node, Vec2 point) {
    const auto children = node.Children();
    // This is the drawing order reversed: the last sibling first, and children before the node
    // itself.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->Active) continue;
        const Vec2 origin = (*child)->LocalPose.Position;
        if (auto target = TopmostTarget(**child, point - origin)) return target;
    }
    const Handle<Image> image = node.Get<Image>();
    if (image && image->RayTarget && node.Get<UiRect>()->Box.Contains(point)) return node;
    return {};
}

}  // namespace

std::optional<RayHit> Canvas::Raycast(const Ray& worldRay) const {
    const Ray ray = GetNode().ToLocal(worldRay);
    // Goes on only if the ray heads for the plane, which also rules out a zero divisor. From z =
    // -2 with direction z = 0.5, the distance is 4.
    if (ray.Origin.z * ray.Direction.z >= 0) return std::nullopt;

    const float distance = -ray.Origin.z / ray.Direction.z;
    const Vec2 point = ray.At(distance);
    if (!GetNode().Get<UiRect>()->Box.Contains(point)) return std::nullopt;
    // From behind, the canvas stops the ray, but its buttons cannot be seen and are not pressed.
    if (ray.Origin.z > 0) return RayHit{GetNode(), distance};
    if (const auto target = TopmostTarget(GetNode(), point)) return RayHit{target, distance};
    return std::nullopt;
}

int Canvas::CountGraphics() const {
    int count = 0;
    GetNode().Visit([&count](const Node& node) {
        if (node.Get<Image>() || node.Get<TextElement>()) ++count;
    });
    return count;
}

}  // namespace zeph

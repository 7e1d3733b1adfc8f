#pragma once

#include "Engine/scene/MeshRenderer.h"
#include "Engine/scene/Node.h"

namespace zeph {

/// All are centred on their node.
enum class Primitive {
    /// 1 x 1 in the x-y plane. Seen from -z, it shows a texture once and upright.
    Quad,
    /// Of radius 0.5.
    Sphere,
    /// Of radius 0.5 and height 2, along y.
    Cylinder,
};

Shared<Mesh> MakePrimitiveMesh(Primitive shape);

/// A new child of `parent` that shows the shape. It has no collider.
Node& AddPrimitive(Node& parent, std::string name, Primitive shape, Shared<Material> material);

}  // namespace zeph

#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Material.h"
#include "Engine/scene/Mesh.h"

namespace zeph {

/// Shows a mesh at its node; a node has one at most. Nothing is lit, so nothing casts a shadow.
class MeshRenderer : public Component {
public:
    /// While either is empty, nothing is drawn.
    Shared<zeph::Mesh> Mesh;
    Shared<zeph::Material> Material;
    bool Visible = true;

    /// The mesh is a sheet: flat, and filling its bounds in x and y. Its triangles then layer in
    /// their own order instead of fighting over depth, and its far side hides other sheets and
    /// whatever later queues put behind it.
    bool Sheet = false;

    MeshRenderer(Shared<zeph::Mesh> mesh, Shared<zeph::Material> material)
        : Mesh(std::move(mesh)), Material(std::move(material)) {}
};

}  // namespace zeph

#pragma once

#include "Engine/scene/BatchGeometry.h"
#include "Engine/scene/MeshRenderer.h"
#include "Engine/scene/Node.h"

#include <deque>

namespace zeph {

/// The passes of one render queue, in order.
enum class Pass {
    /// Whatever is not a sheet, as its shader wants it.
    Plain,
    /// The far side of every sheet, into the depth buffer alone.
    SheetDepth,
    /// The sheets themselves: tested against that depth, and writing none.
    SheetColour,
};

struct DrawItem {
    const zeph::Mesh* Mesh;
    const zeph::Material* Material;
    Mat4 World;
    zeph::Pass Pass;
    /// Its place in the tree.
    std::size_t Order;
};

/// What a scene shows, in drawing order: by render queue, by pass, then by place in the tree.
/// Depth settles all the rest, so the order is the same from anywhere: both eyes share the list,
/// and sheets that cut into each other do not swap as the head moves.
class DrawList {
public:
    void Build(const Node& root);

    /// They point into the scene, and hold until that changes.
    std::span<const DrawItem> Items() const { return m_Items; }

private:
    void Collect(const Node& node, const Mat4& parentWorld);
    void MergeBatches();
    /// Joins the items' meshes into `batch`, in world space.
    void Merge(std::span<const DrawItem> items, Mesh& batch);

    std::vector<DrawItem> m_Items;
    std::deque<Mesh> m_Batches;
    BatchGeometry m_Merged;
};

}  // namespace zeph

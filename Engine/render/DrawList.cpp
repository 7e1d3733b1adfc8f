/*
 * Flattens a node tree into a sorted list of draws and joins neighbours that share a batched
 * material. `Build` collects, sorts and merges in that order: merging looks only at adjacent
 * items, so it relies on the sort. Batch meshes are kept between builds and refilled.
 */
#include "Engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace zeph {

void DrawList::Build(const Node& root) {
    m_Items.clear();
    Collect(root, Mat4(1));
    std::sort(m_Items.begin(), m_Items.end(), [](const DrawItem& a, const DrawItem& b) {
        // `Order` is unique within a build, so no two items tie and the unstable `std::sort` has
        // one possible result.
        return std::tie(a.Material->RenderQueue, a.Pass, a.Order) <
               std::tie(b.Material->RenderQueue, b.Pass, b.Order);
    });
    MergeBatches();
}

void DrawList::Collect(const Node& node, const Mat4& parentWorld) {
    if (!node.Active) return;
    const Mat4 world = parentWorld * node.LocalMatrix();

    const MeshRenderer* shown = node.Get<MeshRenderer>().Get();
    if (shown && shown->Visible && shown->Material && shown->Mesh &&
        !shown->Mesh->Indices().Values().empty()) {
        const auto add = [&](Pass pass) {
            m_Items.push_back({&*shown->Mesh, &*shown->Material, world, pass, m_Items.size()});
        };
        if (shown->Sheet) add(Pass::SheetDepth);
        add(shown->Sheet ? Pass::SheetColour : Pass::Plain);
    }
    for (const auto& child : node.Children()) Collect(*child, world);
}

void DrawList::MergeBatches() {
    std::size_t batchCount = 0;
    auto kept = m_Items.begin();
    for (auto first = m_Items.begin(); first != m_Items.end();) {
        DrawItem item = *first;
        // The run ends at the first different material, or after one item if the shader is not
        // batched. Batched A, A, then B leaves two items.
        const auto last = std::find_if(first + 1, m_Items.end(), [&item](const DrawItem& next) {
            return next.Material != item.Material || !item.Material->GetShader().Batched;
        });
        if (last - first > 1) {
            // A deque leaves earlier batches in place as it grows, so pointers already in
            // `item.Mesh` hold.
            if (batchCount == m_Batches.size()) m_Batches.emplace_back("batch").Dynamic = true;
            Mesh& batch = m_Batches[batchCount++];
            Merge({first, last}, batch);
            item.Mesh = &batch;
            // The merged vertices are already in world space.
            item.World = Mat4(1);
        }
        *kept++ = item;
        first = last;
    }
    m_Items.erase(kept, m_Items.end());
}

void DrawList::Merge(std::span<const DrawItem> items, Mesh& batch) {
    m_Merged.Clear();
    for (const DrawItem& item : items) m_Merged.Append(*item.Mesh, item.World);
    m_Merged.ApplyTo(batch);
}

}  // namespace zeph

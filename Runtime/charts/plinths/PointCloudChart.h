#pragma once

#include "Runtime/charts/PlinthHost.h"
#include "Runtime/charts/PointsMesh.h"

namespace zeph {

/// The terrain cloud. Its points never move: only its node turns.
class PointCloudChart final : public IChart3D {
public:
    std::string_view Key() const override { return "pointcloud"; }
    std::string_view Title() const override { return "Point Cloud — 100k LiDAR"; }

    void Init(PlinthHost& h) override;
    void Tick(PlinthHost& h) override;
    void Retheme(PlinthHost& h) override;

private:
    void Recolor(const ZephThemeDef& t);

    std::optional<PointsMesh> m_Pts;
    Handle<Label> m_Title, m_Count;
    Handle<Node> m_Cached;
};

}  // namespace zeph

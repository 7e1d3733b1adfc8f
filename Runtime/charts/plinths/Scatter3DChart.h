#pragma once

#include "Runtime/charts/PlinthHost.h"
#include "Runtime/charts/PointsMesh.h"

namespace zeph {

/// The scatter points, in a colour for each cluster.
class Scatter3DChart final : public IChart3D {
public:
    std::string_view Key() const override { return "scatter3d"; }
    std::string_view Title() const override { return "3D Scatter — 6k"; }

    void Init(PlinthHost& h) override;
    void Tick(PlinthHost& h) override;
    void Retheme(PlinthHost& h) override;

private:
    void Recolor(const ZephThemeDef& t);

    std::optional<PointsMesh> m_Pts;
    Handle<Label> m_Title;
};

}  // namespace zeph

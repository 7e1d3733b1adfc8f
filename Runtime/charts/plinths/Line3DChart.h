#pragma once

#include "Runtime/charts/PlinthHost.h"

namespace zeph {

/// The trajectories as fading lines, each with a sphere on its newest point.
class Line3DChart final : public IChart3D {
public:
    std::string_view Key() const override { return "line3d"; }
    std::string_view Title() const override { return "3D Trajectories"; }

    void Init(PlinthHost& h) override;
    void Tick(PlinthHost& h) override;
    void Retheme(PlinthHost& h) override;

private:
    static constexpr int LineCount = 4;

    void RecolorAll(const ZephThemeDef& t);

    std::array<Handle<Mesh>, LineCount> m_Lines;
    std::array<std::vector<Vec3>, LineCount> m_V;
    std::array<Handle<Node>, LineCount> m_Heads;
    std::array<Shared<Material>, LineCount> m_HeadMats;
    Handle<Label> m_Title;
};

}  // namespace zeph

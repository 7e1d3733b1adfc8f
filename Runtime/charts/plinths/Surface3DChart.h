#pragma once

#include "Runtime/charts/PlinthHost.h"
#include "Runtime/charts/RebuildGate.h"

namespace zeph {

/// The height field as one mesh, coloured by the theme's ramp.
class Surface3DChart final : public IChart3D {
public:
    std::string_view Key() const override { return "surface3d"; }
    std::string_view Title() const override { return "3D Surface"; }

    void Init(PlinthHost& h) override;
    void Tick(PlinthHost& h) override;
    void Retheme(PlinthHost& h) override;

private:
    Handle<Mesh> m_Mesh;
    std::vector<Vec3> m_V;
    std::vector<Colour> m_C;
    Handle<Label> m_Title;
    RebuildGate m_Gate;
};

}  // namespace zeph

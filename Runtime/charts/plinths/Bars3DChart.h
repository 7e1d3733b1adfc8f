#pragma once

#include "Runtime/charts/MeshBuilder.h"
#include "Runtime/charts/PlinthHost.h"
#include "Runtime/charts/RebuildGate.h"

namespace zeph {

/// Every fourth row and column of the height field, as square bars.
class Bars3DChart final : public IChart3D {
public:
    std::string_view Key() const override { return "bars3d"; }
    std::string_view Title() const override { return "3D Bars 16×16"; }

    void Init(PlinthHost& h) override;
    void Tick(PlinthHost& h) override;
    void Retheme(PlinthHost& h) override;

private:
    std::optional<MeshBuilder> m_Mb;
    Handle<Label> m_Title;
    RebuildGate m_Gate;
};

}  // namespace zeph

#pragma once

#include "Runtime/charts/PanelHost.h"

namespace zeph {

/// A radar of two polygons that follow the KPIs, among orbiting dots.
class PolarChart final : public IChart2D {
public:
    std::string_view Key() const override { return "polar"; }
    std::string_view Title() const override { return "Polar / Radar"; }
    bool Stream() const override { return false; }

    void Init(PanelHost& h) override;
    void Draw(PanelHost& h) override;
    void Retheme(PanelHost& h) override;

private:
    std::array<Handle<Label>, 6> m_Spk;
};

}  // namespace zeph

#pragma once

#include "Runtime/charts/PanelHost.h"

namespace zeph {

/// The four KPIs on dials, with eased needles and traffic-light colours.
class GaugeChart final : public IChart2D {
public:
    std::string_view Key() const override { return "gauge"; }
    std::string_view Title() const override { return "Radial Gauges"; }
    bool Stream() const override { return true; }

    void Init(PanelHost& h) override;
    void Draw(PanelHost& h) override;
    void Retheme(PanelHost& h) override;

private:
    static constexpr int GaugeCount = 4;

    std::array<float, GaugeCount> m_Needle{};
    std::array<Handle<Label>, GaugeCount> m_Val, m_Name;
};

}  // namespace zeph

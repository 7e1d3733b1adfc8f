#pragma once

#include "Runtime/charts/PanelHost.h"

namespace zeph {

/// The first three wave channels, smoothed and filled, over the rolling range of the first.
class AreaChart final : public IChart2D {
public:
    std::string_view Key() const override { return "area"; }
    std::string_view Title() const override { return "Area & Range"; }
    bool Stream() const override { return true; }

    void Init(PanelHost& /*h*/) override {}
    void Draw(PanelHost& h) override;
    void Retheme(PanelHost& /*h*/) override {}

private:
    static constexpr int Curves = 3;
    static constexpr int Points = 140;

    std::array<std::array<float, Points>, Curves> m_Ds{};
};

}  // namespace zeph

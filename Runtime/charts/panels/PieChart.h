#pragma once

#include "Runtime/charts/PanelHost.h"

namespace zeph {

/// The first six tickers' shares of their volume, as a slowly turning donut.
class PieChart final : public IChart2D {
public:
    std::string_view Key() const override { return "pie"; }
    std::string_view Title() const override { return "Pie / Donut"; }
    bool Stream() const override { return false; }

    void Init(PanelHost& h) override;
    void Draw(PanelHost& h) override;
    void Retheme(PanelHost& h) override;

private:
    static constexpr int Slices = 6;

    /// The shares shown, which ease toward the true ones.
    std::array<float, Slices> m_Disp{};
    Handle<Label> m_Center;
    std::array<Handle<Label>, Slices> m_Legend;
};

}  // namespace zeph

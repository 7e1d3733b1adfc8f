#pragma once

#include "Runtime/charts/PanelHost.h"

namespace zeph {

/// Price, volume and change of the first eight tickers, as groups of eased bars.
class BarsChart final : public IChart2D {
public:
    std::string_view Key() const override { return "bars"; }
    std::string_view Title() const override { return "Bar Chart"; }
    bool Stream() const override { return false; }

    void Init(PanelHost& h) override;
    void Draw(PanelHost& h) override;
    void Retheme(PanelHost& h) override;

private:
    static constexpr int Groups = 8;
    static constexpr int BarsPerGroup = 3;

    /// The heights shown, as fractions of the plot's.
    std::array<std::array<float, BarsPerGroup>, Groups> m_Disp{};
    std::array<Handle<Label>, Groups> m_Syms;
};

}  // namespace zeph

#pragma once

#include "Runtime/charts/PanelHost.h"

namespace zeph {

/// The newest price bars as candles over their volumes, with a dashed line at the last price.
class OhlcChart final : public IChart2D {
public:
    std::string_view Key() const override { return "ohlc"; }
    std::string_view Title() const override { return "OHLC — Candlesticks"; }
    bool Stream() const override { return true; }

    void Init(PanelHost& h) override;
    void Draw(PanelHost& h) override;
    void Retheme(PanelHost& h) override;

private:
    static constexpr int TickCount = 6;

    Handle<Label> m_Price;
    std::array<Handle<Label>, TickCount> m_Ticks;
};

}  // namespace zeph

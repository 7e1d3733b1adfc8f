#pragma once

#include "Runtime/charts/PanelHost.h"

namespace zeph {

/// The tickers as a table. A row flashes when its price changes.
class DatagridChart final : public IChart2D {
public:
    std::string_view Key() const override { return "datagrid"; }
    std::string_view Title() const override { return "DataGrid"; }
    bool Stream() const override { return true; }

    void Init(PanelHost& h) override;
    void Draw(PanelHost& h) override;
    void Retheme(PanelHost& h) override;

    /// The top of row `i`.
    static float RowY(int i) { return 100 + 38 * float(i); }

private:
    static constexpr int MaxRows = 12;

    /// How brightly row `i` flashes in this draw: 1 on a new price, then less and less, then 0.
    float NextFlash(int i, float price);

    std::vector<Handle<Label>> m_Sym, m_Price, m_Chg;
    Handle<Label> m_Head;
    /// The price at the last change, or 0 before the first draw.
    std::array<float, MaxRows> m_Prev{};
    std::array<float, MaxRows> m_Flash{};
};

}  // namespace zeph

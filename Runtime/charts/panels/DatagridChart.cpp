#include "Runtime/charts/panels/DatagridChart.h"

#include "Runtime/charts/ChartKit.h"

namespace zeph {
namespace {

void DrawSparkline(PanelHost& h, const GridRow& row, float y, Colour colour) {
    const int last = int(row.Spark.size()) - 1;
    const auto point = [&](int k) {
        return Vec2(680 + float(k) * 290 / float(last), y + 30 - row.Spark[k] * 26);
    };
    for (int k = 0; k < last; ++k) h.Mb.Line(point(k), point(k + 1), 1.6f, colour);
}

}  // namespace

void DatagridChart::Init(PanelHost& h) {
    const std::size_t rows = ZephData::Grid.size();
    for (auto* column : {&m_Sym, &m_Price, &m_Chg}) column->assign(rows, {});

    m_Head = h.Label("head", {46, 84}, 17, h.T().Axis, TextAlign::Left,
                     "SYM        PRICE      CHG            VOL           TREND");
    // It takes spaces this wide to set each caption over its own column.
    m_Head->SetSpaceWidth(0.97f);

    const Colour text = h.T().Text;
    for (int i = 0; i < int(rows); ++i) {
        const float y = RowY(i) + 19;
        m_Sym[i] = h.Label(fmt::format("sym{}", i), {52, y}, 19, text, TextAlign::Left,
                           ZephData::Grid[i].Sym, FontWeight::Bold);
        m_Price[i] = h.Label(fmt::format("prc{}", i), {300, y}, 19, text, TextAlign::Right);
        m_Chg[i] = h.Label(fmt::format("chg{}", i), {430, y}, 19, text, TextAlign::Right);
    }
}

void DatagridChart::Draw(PanelHost& h) {
    h.PaintFrame();
    const ZephThemeDef& t = h.T();
    for (int i = 0; i < std::ssize(ZephData::Grid); ++i) {
        const GridRow& row = ZephData::Grid[i];
        const bool falling = row.Delta < 0;
        const Colour trend = falling ? t.Bad : t.Good;
        const Area band{46, RowY(i), 944, 36};

        if (i % 2 == 1) h.Mb.Rect(band, t.Grid);
        if (const float flash = NextFlash(i, row.Price); flash > 0) {
            h.Mb.Rect(band, t.Accent.WithAlpha(flash * 0.2f));
        }
        h.Mb.Rect({460, band.Y + 12, row.Vol * 180, 12}, t.Series[1].WithAlpha(0.5f));
        DrawSparkline(h, row, band.Y, trend);

        m_Price.at(i)->SetText("{0:2}", row.Price);
        m_Chg.at(i)->SetColour(trend);
        m_Chg.at(i)->SetText(falling ? "▼ {0:2}%" : "▲ {0:2}%",
                             std::abs(row.Delta / std::max(row.Price, 0.01f) * 100));
    }
}

float DatagridChart::NextFlash(int i, float price) {
    float& previous = m_Prev.at(i);
    float& flash = m_Flash.at(i);
    if (!Approximately(price, previous)) {
        if (previous != 0) flash = 1;
        previous = price;
    }
    return flash > 0.01f ? std::exchange(flash, flash * 0.82f) : 0;
}

void DatagridChart::Retheme(PanelHost& h) {
    m_Head->SetColour(h.T().Axis);
    SetColours(m_Sym, h.T().Text);
    SetColours(m_Price, h.T().Text);
}

}  // namespace zeph

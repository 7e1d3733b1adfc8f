#include "Runtime/charts/panels/PieChart.h"

#include "Runtime/charts/ChartKit.h"

#include <numeric>

namespace zeph {
namespace {

constexpr Vec2 Centre{330, 340};
constexpr float Ease = 0.2f;
constexpr float RadiansPerSecond = 0.05f;
/// What each slice gives up at either end, to part it from its neighbour.
constexpr float HalfGap = 0.012f;

float LegendY(int slice) {
    return 160 + 62 * float(slice);
}

}  // namespace

void PieChart::Init(PanelHost& h) {
    m_Center = h.Label("total", Centre, 26, h.T().Title, TextAlign::Centre, "", FontWeight::Bold);
    for (int i = 0; i < Slices; ++i) {
        m_Legend[i] =
            h.Label(fmt::format("lg{}", i), {700, LegendY(i)}, 19, h.T().Text, TextAlign::Left);
    }
}

void PieChart::Draw(PanelHost& h) {
    const Area a = h.PaintFrame();
    const float outer = a.H * 0.42f;
    const float inner = outer * 0.55f;
    const float spin = h.Time * RadiansPerSecond;

    float total = 0.001f;
    for (int i = 0; i < Slices; ++i) total += ZephData::Grid.at(i).Vol;

    std::array<float, Slices> shares{};
    for (int i = 0; i < Slices; ++i) {
        shares[i] = ZephData::Grid.at(i).Vol / total;
        m_Disp[i] += (shares[i] - m_Disp[i]) * Ease;
    }
    const auto largest = std::max_element(shares.begin(), shares.end()) - shares.begin();

    // The eased shares are divided by their own sum, so the donut is closed from the first draw.
    const float sum = std::accumulate(m_Disp.begin(), m_Disp.end(), 0.0001f);
    float covered = 0;
    for (int i = 0; i < Slices; ++i) {
        const float fraction = m_Disp[i] / sum;
        const float from = spin + TwoPi * covered + HalfGap;
        covered += fraction;
        const float to = spin + TwoPi * covered - HalfGap;
        h.Mb.Sector(Centre, inner, outer, from, to, h.T().Series[i], 20);
        h.Mb.Rect({668, LegendY(i) - 8, 18, 18}, h.T().Series[i]);
        m_Legend[i]->SetColour(i == largest ? h.T().Accent : h.T().Text);
        m_Legend[i]->Format("{}  {}%", ZephData::Grid.at(i).Sym, Fixed{fraction * 100, 1});
    }
    m_Center->SetText("VOLUME\n{0:2}", total);
}

void PieChart::Retheme(PanelHost& h) {
    m_Center->SetColour(h.T().Title);
}

}  // namespace zeph

/*
 * Shows the scatter points, copying all their positions on each Tick because the data moves some
 * of them. Init sets only the colours; the first Tick places the points.
 */
#include "Runtime/charts/plinths/Scatter3DChart.h"

#include "Runtime/charts/ContentSpace.h"
#include "Runtime/data/ZephData.h"

namespace zeph {

void Scatter3DChart::Init(PlinthHost& h) {
    m_Pts.emplace(*h.Content, "scatter", h.PointsMat, ZephData::ScatterN, 5.5f);
    Recolor(h.T());
    h.EdgeFrame();
    m_Title = h.TitleLabel();
}

void Scatter3DChart::Tick(PlinthHost& /*h*/) {
    PointsMesh& points = m_Pts.value();
    for (int i = 0; i < ZephData::ScatterN; ++i) {
        points.SetPoint(i,
                        ContentSpace::Place(ZephData::ScatterPos, i, ContentSpace::VolumeHeight));
    }
    points.ApplyPositions();
}

void Scatter3DChart::Retheme(PlinthHost& h) {
    h.RetintFrame();
    Recolor(h.T());
    m_Title->SetColour(h.T().Title);
}

void Scatter3DChart::Recolor(const ZephThemeDef& t) {
    PointsMesh& points = m_Pts.value();
    // The same i % 3 assigns clusters in ZephData, so colours stay right while points move.
    for (int i = 0; i < points.N; ++i) points.SetColor(i, t.Series[i % 3]);
    points.ApplyColors();
}

}  // namespace zeph

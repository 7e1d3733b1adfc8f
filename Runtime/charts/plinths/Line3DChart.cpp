/*
 * Redraws each trajectory from its ring on every Tick, unrolled so that a vertex's index gives its
 * age. Because index and age stay tied, the fade can be stored as vertex colours that change only
 * with the theme. Init must size m_V before RecolorAll, which takes its colour count from there.
 */
#include "Runtime/charts/plinths/Line3DChart.h"

#include "Engine/scene/Primitives.h"
#include "Runtime/charts/ContentSpace.h"
#include "Runtime/data/ZephData.h"

namespace zeph {

void Line3DChart::Init(PlinthHost& h) {
    for (int i = 0; i < LineCount; ++i) {
        m_V[i].assign(ZephData::Trajs[i].Len, Vec3(0));
        m_Lines[i] = *MeshKit::MeshChild(*h.Content, fmt::format("traj{}", i), h.MarksMat).Mesh;
        m_Lines[i]->SetPositions(m_V[i]);
        m_Lines[i]->SetIndicesInOrder(Topology::LineStrip);
        m_Lines[i]->Bounds = ContentSpace::BoundsOfSize(1);

        // Each head has a material of its own, since each takes a different series colour.
        m_HeadMats[i] = Material::Unlit();
        m_Heads[i] =
            AddPrimitive(*h.Content, fmt::format("head{}", i), Primitive::Sphere, m_HeadMats[i]);
        m_Heads[i]->LocalScale = Vec3(0.024f);
    }
    RecolorAll(h.T());
    h.EdgeFrame();
    m_Title = h.TitleLabel();
}

void Line3DChart::Tick(PlinthHost& /*h*/) {
    for (int i = 0; i < LineCount; ++i) {
        const Ring3& ring = ZephData::Trajs[i];
        for (int j = 0; j < ring.Len; ++j) {
            // Head is the oldest point, so with Head = 510 and Len = 512, j = 0 reads slot 510, j
            // = 2 wraps to slot 0 and j = 511 reads the newest, slot 509.
            const int slot = (ring.Head + j) % ring.Len;
            m_V[i].at(j) = ContentSpace::Place(ring.Buf, slot, ContentSpace::VolumeHeight);
        }
        m_Lines[i]->SetPositions(m_V[i]);
        m_Heads[i]->LocalPose.Position = m_V[i].at(ring.Len - 1);
    }
}

void Line3DChart::Retheme(PlinthHost& h) {
    h.RetintFrame();
    RecolorAll(h.T());
    m_Title->SetColour(h.T().Title);
}

void Line3DChart::RecolorAll(const ZephThemeDef& t) {
    for (int i = 0; i < LineCount; ++i) {
        // From the newest point back, a line fades almost into the background.
        std::vector<Colour> colours(m_V[i].size());
        // The blend runs from 0.15 at the oldest point to 1 at the newest, where it meets the
        // head's colour. A line needs at least two points, or the division is by zero.
        for (std::size_t j = 0; j < colours.size(); ++j) {
            colours[j] =
                Lerp(t.Bg, t.Series[i], float(j) / float(colours.size() - 1) * 0.85f + 0.15f);
        }
        m_Lines[i]->SetColours(colours);
        m_HeadMats[i]->SetColour(Material::BaseColour, t.Series[i]);
    }
}

}  // namespace zeph

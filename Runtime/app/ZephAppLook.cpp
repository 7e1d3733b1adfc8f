// How the theme and the viewing mode reach everything that the gallery owns.

#include "Engine/core/Console.h"
#include "Engine/scene/Scene.h"
#include "Runtime/app/ZephApp.h"

namespace zeph {

// Recolours whatever exists: a failed stage of the start-up leaves some of these empty, hence the
// checks. ApplyMode comes last because the choice of floor, the stars and the camera background
// depend on the theme too. It reads ZephTheme::Current() and not `t`, so the two must agree by the
// time this runs.
void ZephApp::OnTheme(const ZephThemeDef& t) {
    if (m_SkyMat) {
        m_SkyMat->SetColour("_Top", t.EnvTop);
        m_SkyMat->SetColour("_Bot", t.EnvBot);
    }
    if (m_FloorPolar) RetintFloor(*m_FloorPolar, t.FloorLine);
    if (m_FloorHex) RetintFloor(*m_FloorHex, t.FloorLine);
    if (m_RingMesh) m_RingMesh->FillColour(t.FloorGlow.WithAlpha(0.5f));
    if (m_RingMat) m_RingMat->SetColour(Material::BaseColour, t.Dark ? DarkPlinth : LightPlinth);

    if (m_TextMat) m_TextMat->SetColour(Font::HaloColour, t.PanelBg);

    for (const auto& panel : m_Panels) panel->Retheme();
    for (PlinthHost& host : m_Plinths) {
        Guarded("[Zephrune] retheme3d ", host.Chart->Key(), [&host] { host.Chart->Retheme(host); });
    }
    ApplyMode();
}

void ZephApp::SetMode(bool vr) {
    m_VrMode = vr;
    ApplyMode();
}

void ZephApp::ApplyMode() {
    const ZephThemeDef& t = ZephTheme::Current();
    const auto showInVr = [this](const Handle<Node>& piece, bool wanted) {
        if (piece) piece->Active = m_VrMode && wanted;
    };
    showInVr(m_EnvRoot, true);
    showInVr(m_FloorHex, t.Key == "hex");
    showInVr(m_FloorPolar, t.Key != "hex");
    showInVr(m_Stars, t.Dark);

    if (const Handle<Camera> camera = ActiveCamera()) {
        camera->Clear = ClearMode::SolidColour;
        // Passthrough needs a background with no alpha for the room to show, and VR an opaque one.
        camera->Background = m_VrMode ? t.Bg.WithAlpha(1) : Transparent;
    }
}

Handle<Camera> ZephApp::ActiveCamera() const {
    // Looked up on each call, so a new camera is used from the next change of mode or theme.
    return Cam ? Cam : GetScene().MainCamera;
}

}  // namespace zeph

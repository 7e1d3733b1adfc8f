// What the control panel does.

#include "Runtime/app/ZephPanel.h"

#include "Engine/core/Console.h"
#include "Engine/scene/Primitives.h"
#include "Engine/ui/EventSystem.h"
#include "Runtime/data/ZephData.h"

namespace zeph {
namespace {

// At this scale the canvas of 660 by 430 pixels is 0.33 m wide and 0.215 m high.
constexpr float MetresPerPixel = 0.0005f;
constexpr float StatsInterval = 0.5f;

std::string Describe(Vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace

// A failure is logged and goes no further. It can leave some handles empty, which is why OnFrame
// checks the texts before it writes them.
void ZephPanel::OnStartup() {
    try {
        StartInner();
        ZephApp::FLog("ZephPanel up");
    } catch (...) {
        ZephApp::FLog("ZephPanel.Start FAILED: " + DescribeFailure());
    }
}

void ZephPanel::StartInner() {
    m_Font = Font::Default();
    // A missing font is reported but does not stop the panel: MakeTextIn then leaves each text
    // with the font it has.
    if (!m_Font) {
        Console::Error(
            "[Zephrune] the text renderer's default font asset is missing: its essential resources "
            "must be imported (install the packages fonts-inter and fonts-dejavu-core)");
    }

    Node& world = GetScene().Root();
    // An event system that is already in the scene is used as it is, and no second one is added.
    if (!GetScene().Find<EventSystem>()) world.AddChild("EventSystem").Add<EventSystem>();

    m_Root = world.AddChild("controlpanel");
    m_Root->Add<UiRect>(Vec2(W, H), Vec2(0.5f));
    m_Canvas = m_Root->Add<Canvas>(100.0f);
    m_Root->LocalScale = Vec3(MetresPerPixel);
    m_Root->SetWorldPose({{0, 0.95f, 1.15f}, glm::angleAxis(24 * DegToRad, RightAxis)});

    // Build must come before the first Retint, which uses the background and the edge without a
    // check.
    Build();
    m_ThemeSubscription = ZephTheme::ThemeChanged.Subscribe(WhileAlive(*this, &ZephPanel::Retint));
    Retint(ZephTheme::Current());

    Node& backing = AddPrimitive(*m_Root, "panel-beacon", Primitive::Quad,
                                 Material::Unlit({0.05f, 0.05f, 0.09f, 1}));
    // These are canvas pixels, scaled by the root: 2 along z is 1 mm, and 700 by 460 leaves a rim
    // of 20 pixels at the sides and 15 above and below.
    backing.LocalPose.Position = {0, 0, 2};
    backing.LocalScale = {700, 460, 1};

    // Called last, so that the counts take in everything built above, the backing included.
    LogDiagnostics();
}

void ZephPanel::LogDiagnostics() const {
    ZephApp::FLog(fmt::format(
        "ZephPanel diag: pos={} scale={} children={} graphics={} canvasEnabled={} layer={}",
        Describe(m_Root->WorldPose().Position), Describe(m_Root->WorldScale()),
        m_Root->Children().size(), m_Canvas->CountGraphics(),
        m_Canvas->IsActive() ? "True" : "False", m_Root->Layer));
}

void ZephPanel::Retint(const ZephThemeDef& t) {
    m_Bg->SetColour(t.PanelBg.WithAlpha(0.92f));
    m_EdgeImg->SetColour(t.PanelEdge);
    for (const auto& edge : m_Edges) edge->SetColour(t.PanelEdge.WithAlpha(0.7f));
    for (const auto& text : m_Tinted) {
        if (text) text->SetColour(t.Text);
    }
    for (std::size_t k = 0; k < m_ThemeRings.size(); ++k) {
        // Rings are paired with themes by index, so MakeSwatch must add them in the order of
        // Themes().
        const bool current = ZephTheme::Themes()[k].Key == t.Key;
        m_ThemeRings[k]->SetColour(current ? t.Accent : t.PanelEdge.WithAlpha(0.25f));
    }
}

void ZephPanel::ToggleMode() {
    if (!App) return;
    App->SetMode(!App->VrMode());
    // The label names the mode that a press leads to, not the present one.
    m_ModeTxt->SetText(App->VrMode() ? "GO PASSTHROUGH" : "GO VR");
}

void ZephPanel::ResetLayout() {
    if (App) App->ResetLayout();
}

void ZephPanel::OnFrame() {
    const FrameClock& clock = GetScene().Clock();
    const auto now = float(clock.Time());
    if (now < m_NextStats) return;
    // The texts change twice a second, which keeps the figures readable. The first frame already
    // fills them, as m_NextStats starts at 0.
    m_NextStats = now + StatsInterval;

    // Whole rates go without decimals and fractions with two: 2 reads ×2, and 0.25 reads ×0.25.
    if (m_RateTxt) m_RateTxt->Format("×{}", Fixed{ZephData::Rate, ZephData::Rate >= 1 ? 0 : 2});
    if (!m_Stats) return;

    // A frame time near zero gives 0 and not a huge figure. A smoothed 0.0125 s gives 80.
    const float fps = clock.SmoothDelta() > 0.0001f ? 1 / clock.SmoothDelta() : 0;
    m_Stats->Format("{}k pts/s · {} fps · {}", Fixed{ZephData::PointsPerSec() / 1000, 1},
                    Fixed{fps, 0}, App && App->VrMode() ? "VR" : "PASSTHROUGH");
}

void ZephPanel::OnTeardown() {
    ZephTheme::ThemeChanged.Unsubscribe(m_ThemeSubscription);
}

}  // namespace zeph

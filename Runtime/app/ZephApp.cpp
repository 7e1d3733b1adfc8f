// The gallery's start-up, its frame and its log.

#include "Runtime/app/ZephApp.h"

#include "Engine/core/AppendFile.h"
#include "Engine/core/Console.h"
#include "Engine/scene/Scene.h"
#include "Runtime/charts/Charts2D.h"
#include "Runtime/charts/Charts3D.h"
#include "Runtime/charts/ZephShaders.h"
#include "Runtime/data/ZephData.h"

namespace zeph {
namespace {

constexpr const char* LogPath = "/tmp/zephrune-runtime.log";
constexpr float StreamInterval = 0.05f;
constexpr float SlowInterval = 0.25f;

}  // namespace

ZephApp::ZephApp() : ZephApp(Charts2D(), Charts3D()) {}

ZephApp::ZephApp(std::span<IChart2D* const> charts2D, std::span<IChart3D* const> charts3D)
    : m_Charts2D(charts2D), m_Charts3D(charts3D) {}

void ZephApp::FLog(std::string_view msg) {
    Console::Info(fmt::format("[Zephrune] {}", msg));
    AppendFile(LogPath, fmt::format("{}\n", msg));
}

// The materials come before the stages, which hand them to the panels and plinths, and the theme
// comes after, since it colours only what already exists. The current theme is applied by hand,
// then ThemeChanged brings the later ones.
void ZephApp::OnStartup() {
    FLog("ZephApp.Start");
    ZephData::EnsureInit();
    MakeMaterials();

    Node& anchor = GetNode().AddChild("Content Anchor");
    m_PanelRoot = anchor.AddChild("panels");
    m_PlinthRoot = anchor.AddChild("plinths");
    RunStage(&ZephApp::BuildPanels, "BuildPanels", "panels");
    RunStage(&ZephApp::BuildPlinths, "BuildPlinths", "plinths");
    RunStage(&ZephApp::BuildEnv, "BuildEnv", "env");

    m_ThemeSubscription = ZephTheme::ThemeChanged.Subscribe(WhileAlive(*this, &ZephApp::OnTheme));
    OnTheme(ZephTheme::Current());
    m_VrMode = false;
    ApplyMode();
    FLog(fmt::format("gallery up: {} panels, {} plinths", m_Panels.size(), m_Plinths.size()));
}

void ZephApp::MakeMaterials() {
    m_MarksMat = MeshKit::VertexMat(10);

    const Shader* points = Shader::Find(ZephShaders::Points.Name);
    m_PointsMat = points ? Shared<Material>::Make(*points) : MeshKit::VertexMat(12);

    if (const auto font = Font::Default()) {
        // A material of the gallery's own, so that the queue, the bias and the theme's halo colour
        // leave the font's material as it was.
        m_TextMat = Shared<Material>::Make(*font->GetMaterial());
        m_TextMat->RenderQueue = BlendedQueue + 60;
        // A panel's sides run on behind its neighbours, and take the ends of some labels with them.
        m_TextMat->DepthBias = 0.03f;
    }
}

// Any exception ends here in the log, so a stage that fails costs the later ones nothing. What it
// made before failing stays in place.
void ZephApp::RunStage(void (ZephApp::*stage)(), std::string_view name, std::string_view product) {
    try {
        (this->*stage)();
        FLog(fmt::format("{} built", product));
    } catch (...) {
        FLog(fmt::format("{} FAILED: {}", name, DescribeFailure()));
    }
}

void ZephApp::OnFrame() {
    const FrameClock& clock = GetScene().Clock();
    // The data moves on first, so that the charts below draw this frame's values.
    ZephData::Tick(clock.Delta());

    const auto now = float(clock.Time());
    for (std::size_t i = 0; i < m_Panels.size(); ++i) {
        if (now < m_NextDraw[i]) continue;
        // The next time counts from now and not from the last due time, so a long frame is
        // followed by one redraw and no burst. A streaming panel drawn at 1.00 is due at 1.05.
        // Entries start at 0, which makes every panel due in the first frame.
        m_NextDraw[i] = now + (m_Panels[i]->Chart.Stream() ? StreamInterval : SlowInterval);
        m_Panels[i]->Redraw(now);
    }
    for (PlinthHost& host : m_Plinths) {
        host.Time = now;
        Guarded("[Zephrune] tick3d ", host.Chart->Key(), [&host] { host.Chart->Tick(host); });
    }
}

void ZephApp::OnTeardown() {
    ZephTheme::ThemeChanged.Unsubscribe(m_ThemeSubscription);
}

}  // namespace zeph

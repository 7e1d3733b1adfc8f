// Where the panels and the plinths stand, and panel focus.

#include "Engine/core/Console.h"
#include "Engine/scene/Primitives.h"
#include "Engine/scene/Selectable.h"
#include "Runtime/app/ZephApp.h"

namespace zeph {
namespace {

constexpr float PanelRadius = 2.6f;
// Six panels 25 degrees apart span 125 degrees, from -62.5 to 62.5, and five span 100.
constexpr float PanelDegrees = 25;
constexpr float PlinthRadius = 1.75f;
constexpr float PlinthDegrees = 31;
constexpr float PlinthHeight = 0.55f;
constexpr float PlinthWidth = 0.36f;
constexpr float FocusDistance = 1.25f;
/// Enough to clear the collider and the labels of the panel behind.
constexpr float FocusStep = 0.04f;
constexpr float NearestFocus = 0.3f;
/// No head is quite still, so reading spots this close together count as one.
constexpr float SameSpot = 0.1f;

struct PanelRow {
    int First;
    int Count;
    float Height;
    float Scale;
};

// Charts 0 to 5 fill the lower row and the rest go to the upper one. Each row is centred for its
// full Count: a twelfth chart would stand at 75 degrees, past the right end of the upper row.
constexpr PanelRow LowerRow{.First = 0, .Count = 6, .Height = 1.35f, .Scale = 1};
constexpr PanelRow UpperRow{.First = 6, .Count = 5, .Height = 2.28f, .Scale = 0.96f};

/// Place `i` of `count`, left to right on an arc that is centred straight ahead, with +z outward.
Pose OnArc(int i, int count, float degreesApart, float radius, float height) {
    // Place 0 of 6 at 25 degrees apart is -2.5 × 25 = -62.5 degrees. An odd count puts its middle
    // place straight ahead.
    const float angle = (float(i) - float(count - 1) * 0.5f) * degreesApart * DegToRad;
    const Vec3 outward{std::sin(angle), 0, std::cos(angle)};
    return {outward * radius + UpAxis * height, LookRotation(outward)};
}

}  // namespace

void ZephApp::BuildPanels() {
    for (int i = 0; i < std::ssize(m_Charts2D); ++i) {
        auto host = PanelHost::Build(*m_PanelRoot, *m_Charts2D[i], m_MarksMat, m_TextMat);
        const PanelRow& row = i < UpperRow.First ? LowerRow : UpperRow;
        const Pose home = OnArc(i - row.First, row.Count, PanelDegrees, PanelRadius, row.Height);
        host->Root->LocalPose = home;
        host->Root->LocalScale = Vec3(row.Scale);

        // The three lists grow together, and only once the host is built, so they stay in step if
        // a later panel throws. The index given to WireFocus relies on panels never being removed
        // or reordered.
        m_Panels.push_back(std::move(host));
        m_NextDraw.push_back(0);
        m_PanelHomes.push_back(home);
        WireFocus(*m_Panels.back(), i);
    }
}

void ZephApp::BuildPlinths() {
    // One material serves every base, so OnTheme recolours them all at once.
    m_RingMat = Material::Unlit(DarkPlinth);
    const int count = int(m_Charts3D.size());
    for (int i = 0; i < count; ++i) {
        IChart3D& chart = *m_Charts3D[i];
        Node& plinth = m_PlinthRoot->AddChild(fmt::format("plinth-{}", chart.Key()));
        plinth.LocalPose = OnArc(i, count, PlinthDegrees, PlinthRadius, 0);

        Node& base = AddPrimitive(plinth, "base", Primitive::Cylinder, m_RingMat);
        base.LocalPose.Position.y = PlinthHeight / 2;
        // The cylinder is taken to be two units tall at scale 1. Half the height as both scale and
        // centre makes it stand on the floor, with its top at 0.55, where the content begins.
        base.LocalScale = {PlinthWidth, PlinthHeight / 2, PlinthWidth};
        Node& content = plinth.AddChild("content");
        content.LocalPose.Position.y = PlinthHeight;

        // The host is filled in before Init, which receives it. It is built in place in the deque,
        // so its address holds as more plinths are added.
        PlinthHost& host = m_Plinths.emplace_back();
        host.Content = content;
        host.Chart = chart;
        host.MarksMat = m_MarksMat;
        host.PointsMat = m_PointsMat;
        host.TextMat = m_TextMat;
        Guarded("[Zephrune] init3d ", chart.Key(), [&] { chart.Init(host); });
    }
}

// If this fails with a standard exception, the panel still draws and only its focus by selection
// is lost.
void ZephApp::WireFocus(const PanelHost& host, int index) {
    try {
        host.Root->Add<Selectable>().SelectEntered.Subscribe(
            WhileAlive(*this, [index](ZephApp& app) { app.ToggleFocus(index); }));
    } catch (const std::exception& failure) {
        Console::Warning(fmt::format(
            "[Zephrune] the select-interactable component is unavailable: {}", failure.what()));
    }
}

void ZephApp::ToggleFocus(int i) {
    Node& panel = *m_Panels.at(i)->Root;
    // The erase is also the test: it removes something only if the panel was focused, and then the
    // panel goes home.
    if (m_Focused.erase(i) > 0) {
        panel.LocalPose = m_PanelHomes[i];
        return;
    }

    float distance = FocusDistance;
    if (const Handle<Camera> camera = ActiveCamera()) {
        const Pose eye = camera->GetNode().WorldPose();
        distance = FreeFocusDistance(eye);
        panel.SetWorldPose({eye.Position + eye.Forward() * distance, LookRotation(eye.Forward())});
    }
    // Without a camera the panel stays where it is but counts as focused, with a lead of 0, so the
    // next toggle sends it home.
    m_Focused[i] = FocusDistance - distance;
}

// Finds how far from the eye a new panel can stand without meeting those already focused at the
// same spot. The first stands at 1.25. A second from the same eye stops one step short, at 1.21,
// with a lead of 0.04. For a third, the second is traced back by its lead to the shared spot, and
// the result is 1.17.
float ZephApp::FreeFocusDistance(const Pose& eye) const {
    const Vec3 spot = eye.Position + eye.Forward() * FocusDistance;
    float distance = FocusDistance;
    for (const auto& [i, lead] : m_Focused) {
        // A panel that was put in front of others holds the whole way back to their spot.
        const Pose other = m_Panels[i]->Root->WorldPose();
        const float back = glm::clamp(glm::dot(spot - other.Position, other.Forward()), 0.0f, lead);
        // Panels focused from elsewhere, say before the user turned round, do not count.
        if (glm::distance(spot, other.Position + other.Forward() * back) > SameSpot) continue;

        const float depth = glm::dot(other.Position - eye.Position, eye.Forward());
        distance = std::min(distance, depth - FocusStep);
    }
    // The lower limit wins over the step, so a deep stack cannot bring a panel up to the eye.
    return std::max(distance, NearestFocus);
}

void ZephApp::ResetLayout() {
    // The record must go along with the poses, or the next toggle of such a panel would send it
    // home again and not pull it up.
    m_Focused.clear();
    for (std::size_t i = 0; i < m_Panels.size(); ++i) {
        m_Panels[i]->Root->LocalPose = m_PanelHomes[i];
    }
}

}  // namespace zeph

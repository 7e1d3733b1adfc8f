#pragma once

#include "Engine/scene/Camera.h"
#include "Runtime/charts/PanelHost.h"
#include "Runtime/charts/PlinthHost.h"
#include "Runtime/charts/PointsMesh.h"

#include <deque>
#include <map>

namespace zeph {

/// The gallery: it builds the panels, the plinths and the environment about its node, and keeps
/// them drawn. The user is expected near that node's origin, looking along +z.
class ZephApp final : public Component {
public:
    /// While it is empty, the scene's main camera serves.
    Handle<Camera> Cam;

    /// Shows the charts of `Charts2D` and `Charts3D`.
    ZephApp();
    /// Shows other charts, which must outlive it.
    ZephApp(std::span<IChart2D* const> charts2D, std::span<IChart3D* const> charts3D);

    /// Writes a line of progress to the console and, if it can, to the runtime log file.
    static void FLog(std::string_view msg);

    /// VR shows the gallery's own surroundings. Passthrough, the first mode, shows the room.
    bool VrMode() const { return m_VrMode; }
    void SetMode(bool vr);

    /// Pulls panel `i` to reading distance, in front of any others there, or sends it home if it
    /// is focused already.
    void ToggleFocus(int i);
    /// Sends every panel home.
    void ResetLayout();

private:
    // ZephApp.cpp
    void OnStartup() override;
    void OnFrame() override;
    void OnTeardown() override;
    void MakeMaterials();
    void RunStage(void (ZephApp::*stage)(), std::string_view name, std::string_view product);

    // ZephAppLayout.cpp
    void BuildPanels();
    void BuildPlinths();
    void WireFocus(const PanelHost& host, int index);
    float FreeFocusDistance(const Pose& eye) const;

    // ZephAppLook.cpp
    void OnTheme(const ZephThemeDef& t);
    void ApplyMode();
    Handle<Camera> ActiveCamera() const;

    // ZephAppEnvironment.cpp
    void BuildEnv();
    Node& BuildFloor(bool hex);
    void BuildRing();
    void BuildStars();
    static void RetintFloor(const Node& floor, Colour colour);

    static constexpr Colour DarkPlinth{0.11f, 0.11f, 0.13f, 1};
    static constexpr Colour LightPlinth{0.78f, 0.79f, 0.82f, 1};

    std::span<IChart2D* const> m_Charts2D;
    std::span<IChart3D* const> m_Charts3D;
    bool m_VrMode = false;
    Subscription m_ThemeSubscription{};

    /// These three are in step, by panel index.
    std::vector<std::unique_ptr<PanelHost>> m_Panels;
    std::vector<float> m_NextDraw;
    std::vector<Pose> m_PanelHomes;
    /// The focused panels, each with the metres by which it stands short of reading distance.
    std::map<int, float> m_Focused;
    /// A chart may keep its host, so these never move.
    std::deque<PlinthHost> m_Plinths;

    /// After a failed stage of the start-up, whatever that stage had yet to make is empty.
    Shared<Material> m_MarksMat, m_PointsMat, m_TextMat, m_SkyMat, m_EnvLineMat;
    /// The material of the plinths' bases.
    Shared<Material> m_RingMat;
    Handle<Node> m_PanelRoot, m_PlinthRoot;
    Handle<Node> m_EnvRoot, m_FloorPolar, m_FloorHex, m_Stars, m_Sky;
    std::optional<PointsMesh> m_StarPts;
    Handle<Mesh> m_RingMesh;
};

}  // namespace zeph

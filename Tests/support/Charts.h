#pragma once

#include "Runtime/charts/PanelHost.h"
#include "Runtime/charts/PlinthHost.h"
#include "Runtime/charts/ZephShaders.h"
#include "Runtime/data/ZephData.h"
#include "support/Inspect.h"

// Charts on their own, outside a gallery.
namespace zeph {

/// One quad of a panel's marks, back in pixels.
struct Mark {
    std::array<Vec2, 4> Corners;
    float Z;
    Colour32 Tint;
};

void PrintTo(const Mark& mark, std::ostream* out);

std::vector<Mark> MarksOf(const Mesh& mesh);
/// Where a node stands on its panel.
Vec2 PixelOf(const Node& node);

testing::Matcher<Mark> IsQuad(const std::array<Vec2, 4>& corners, Colour colour);
testing::Matcher<Mark> IsRect(const Area& area, Colour colour);
testing::Matcher<Mark> IsLine(Vec2 from, Vec2 to, float width, Colour colour);
/// Any segment of a disc.
testing::Matcher<Mark> IsDot(Vec2 centre, float radius, Colour colour);

void RegisterShaders(std::initializer_list<const Shader*> shaders);

/// Charts whose calls do whatever a test wants.
class ScriptedChart final : public IChart2D {
public:
    std::function<void(PanelHost&)> OnInit = [](auto&) {}, OnDraw = OnInit, OnRetheme = OnInit;
    bool Streams = true;
    bool HasTitle = true;

    std::string_view Key() const override { return "flat"; }
    std::string_view Title() const override {
        return HasTitle ? "Flat" : throw std::runtime_error("no title");
    }
    bool Stream() const override { return Streams; }
    void Init(PanelHost& h) override { OnInit(h); }
    void Draw(PanelHost& h) override { OnDraw(h); }
    void Retheme(PanelHost& h) override { OnRetheme(h); }
};

class ScriptedChart3D final : public IChart3D {
public:
    std::function<void(PlinthHost&)> OnInit = [](auto&) {}, OnTick = OnInit, OnRetheme = OnInit;

    std::string_view Key() const override { return "solid"; }
    std::string_view Title() const override { return "Solid"; }
    void Init(PlinthHost& h) override { OnInit(h); }
    void Tick(PlinthHost& h) override { OnTick(h); }
    void Retheme(PlinthHost& h) override { OnRetheme(h); }
};

class ChartTest : public testing::Test {
protected:
    ChartTest();

    /// Puts the gallery's chart of that key on a panel, or on a plinth.
    void Show(std::string_view key);
    void Show(IChart2D& chart);

    /// Redraws the panel, and returns the marks that follow its frame.
    std::vector<Mark> Draw(float time = 0);
    void Tick(float time = 0);

    Node& At(std::string_view name) { return Named(m_Scene.Root(), name); }
    const std::string& Text(std::string_view name) { return TextOf(At(name)).GetText(); }

    const ZephThemeDef& m_Gold = ZephTheme::Current();
    ConsoleLog m_Log;
    Scene m_Scene;
    std::unique_ptr<PanelHost> m_Panel;
    PlinthHost m_Plinth;
};

}  // namespace zeph

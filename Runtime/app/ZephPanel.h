#pragma once

#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/TextElement.h"
#include "Runtime/app/ZephApp.h"

namespace zeph {

/// The control panel: themes, data rate, viewing mode, layout reset and live statistics. What it
/// builds belongs to the scene and outlives it. Places are canvas pixels from a parent's top left.
class ZephPanel final : public Component {
public:
    static constexpr float W = 660;
    static constexpr float H = 430;

    /// While it is empty, the mode and reset buttons do nothing.
    Handle<ZephApp> App;

private:
    using Action = std::function<void()>;

    // ZephPanel.cpp
    void OnStartup() override;
    void OnFrame() override;
    void OnTeardown() override;
    void StartInner();
    void LogDiagnostics() const;
    void Retint(const ZephThemeDef& t);
    void ToggleMode();
    void ResetLayout();

    // ZephPanelLayout.cpp
    void Build();
    void MakeSwatch(const ZephThemeDef& theme, const Area& area);
    TextElement& MakeActionButton(const std::string& name, const Area& area, std::string_view label,
                                  float size, Action action);
    void MakeClickable(Node& face, std::string overlayName, float overlayAlpha, Action action);
    TextElement& MakeText(std::string name, const Area& area, float size, TextAlign align,
                          std::string_view text, FontWeight weight = FontWeight::Regular);
    TextElement& MakeTextIn(const Node& parent, std::string name, const Area& area, float size,
                            TextAlign align, std::string_view text,
                            FontWeight weight = FontWeight::Regular) const;

    Handle<Canvas> m_Canvas;
    Handle<Node> m_Root;
    Shared<Font> m_Font;
    Handle<TextElement> m_Stats, m_RateTxt, m_ModeTxt;
    Handle<Image> m_Bg, m_EdgeImg;
    /// In the order of the themes.
    std::vector<Handle<Image>> m_ThemeRings;
    /// The texts that take the theme's colour.
    std::vector<Handle<TextElement>> m_Tinted;
    /// The outlines of the action buttons.
    std::vector<Handle<Image>> m_Edges;
    float m_NextStats = 0;
    Subscription m_ThemeSubscription{};
};

}  // namespace zeph

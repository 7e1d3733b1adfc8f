// What the control panel is made of. Later elements draw over earlier ones.

#include "Runtime/app/ZephPanel.h"
#include "Runtime/app/ZephUiKit.h"
#include "Runtime/data/ZephData.h"

namespace zeph {
namespace {

using enum TextAlign;

constexpr float PanelRadius = 14;
constexpr float ButtonRadius = 9;

// The parent must have a UiRect, since the new node is made through it and placed in it.
Node& MakeRect(std::string name, const Node& parent, const Area& a) {
    return parent.Get<UiRect>()->AddChild(std::move(name), {a.X, a.Y}, {a.W, a.H}).GetNode();
}

Image& MakeImage(std::string name, const Node& parent, const Area& area, Shared<Sprite> sprite,
                 Colour colour) {
    return MakeRect(std::move(name), parent, area).Add<Image>(std::move(sprite), colour);
}

/// The area of a child that covers the whole of `parent`.
Area WholeOf(const Node& parent) {
    // The size is read once, at the time of the call, so a child made with it does not follow a
    // later resize of the parent.
    const Vec2 size = parent.Get<UiRect>()->Box.Size();
    return {0, 0, size.x, size.y};
}

void HalveRate() {
    // Repeated presses go from 1 to 0.5 and 0.25 and stay there. Between the limits, halving and
    // doubling undo each other exactly.
    ZephData::Rate = std::max(ZephData::Rate * 0.5f, 0.25f);
}

void DoubleRate() {
    // From 1 the steps are 2, 4 and 8, and 8 is the ceiling.
    ZephData::Rate = std::min(ZephData::Rate * 2, 8.0f);
}

}  // namespace

// Needs m_Root with its UiRect, and m_Font if there is one. The background and the edge come
// first, so that everything else draws over them.
void ZephPanel::Build() {
    const Node& root = *m_Root;
    m_Bg = MakeImage("bg", root, WholeOf(root), ZephUiKit::RoundedFill(PanelRadius), Black);
    m_EdgeImg =
        MakeImage("edge", root, WholeOf(root), ZephUiKit::RoundedBorder(PanelRadius, 2.5f), White);
    MakeText("brand", {26, 22, 300, 34}, 25, Left, "⚡ ZEPHRUNE", FontWeight::Bold);
    MakeText("sub", {434, 22, 200, 30}, 16, Right, "control");

    MakeText("lthm", {26, 66, 200, 24}, 15, Left, "THEME");
    Area swatch{26, 92, 92, 66};
    for (const ZephThemeDef& theme : ZephTheme::Themes()) {
        MakeSwatch(theme, swatch);
        // Swatches 92 wide at a step of 102 leave gaps of 10. Six of them end at 628, inside the
        // right margin at 634, and a seventh would run off the panel.
        swatch.X += 102;
    }

    MakeText("lrate", {26, 184, 200, 24}, 15, Left, "DATA RATE");
    MakeActionButton("r-", {26, 210, 70, 56}, "−", 30, HalveRate);
    // The text here and in "stats" only holds the place until OnFrame writes the real values.
    m_RateTxt = MakeText("rval", {100, 210, 100, 56}, 26, Centre, "×1", FontWeight::Bold);
    MakeActionButton("r+", {204, 210, 70, 56}, "+", 30, DoubleRate);
    m_ModeTxt = MakeActionButton("mode", {300, 210, 190, 56}, "GO VR", 19,
                                 WhileAlive(*this, &ZephPanel::ToggleMode));
    MakeActionButton("reset", {506, 210, 128, 56}, "reset", 19,
                     WhileAlive(*this, &ZephPanel::ResetLayout));

    m_Stats = MakeText("stats", {26, 300, 608, 30}, 17, Left, "");
    MakeText("hint", {26, 378, 608, 26}, 14, Left,
             "trigger: press / focus a panel · themes restyle everything live");
}

void ZephPanel::MakeSwatch(const ZephThemeDef& theme, const Area& area) {
    const std::string key(theme.Key);
    Node& face =
        MakeImage("th-" + key, *m_Root, area, ZephUiKit::RoundedFill(ButtonRadius), theme.Bg)
            .GetNode();
    // The ring joins m_ThemeRings in the order of the swatches. Retint counts on that order to
    // give the current theme its accent and the others a faint edge.
    m_ThemeRings.emplace_back(MakeImage("thr-" + key, face, WholeOf(face),
                                        ZephUiKit::RoundedBorder(ButtonRadius, 3), theme.Accent));
    Image& dot =
        MakeImage("thd-" + key, face, {10, 10, 16, 16}, ZephUiKit::Circle(16), theme.Accent);
    // The dot is decoration: it takes no rays, which leaves them to the face that carries the
    // button.
    dot.RayTarget = false;

    // The label lies on its own theme's background, whatever theme is current, so its grey is
    // chosen once from that theme. It is made with MakeTextIn to keep it out of m_Tinted, where
    // Retint would recolour it.
    const float grey = theme.Dark ? 0.88f : 0.2f;
    MakeTextIn(face, "thl", {8, 40, 84, 20}, 12, Left, theme.Label)
        .SetColour({grey, grey, grey, 1});
    // The action holds its own copy of the key and needs nothing from this call or from the panel.
    MakeClickable(face, "thh", 0.25f, [key] { ZephTheme::Set(key); });
}

TextElement& ZephPanel::MakeActionButton(const std::string& name, const Area& area,
                                         std::string_view label, float size, Action action) {
    // A faint neutral grey that lets the panel's background through, so the fill needs no
    // recolouring with the theme. The outline and the label do, and go into the lists that Retint
    // walks.
    constexpr Colour Fill{0.5f, 0.5f, 0.5f, 0.16f};
    Node& face =
        MakeImage(name, *m_Root, area, ZephUiKit::RoundedFill(ButtonRadius), Fill).GetNode();

    Image& outline = MakeImage(name + "-e", face, WholeOf(face),
                               ZephUiKit::RoundedBorder(ButtonRadius, 2), White);
    outline.RayTarget = false;
    m_Edges.emplace_back(outline);

    TextElement& text = MakeTextIn(face, name + "-t", WholeOf(face), size, Centre, label);
    m_Tinted.emplace_back(text);
    // The overlay is made after the outline and the label, so that the highlight draws over both.
    MakeClickable(face, name + "-h", 0.22f, std::move(action));
    return text;
}

// Makes `face` a button and lays a highlight over the whole of it. Call it once the face has its
// other children, as a later child would draw over the highlight.
void ZephPanel::MakeClickable(Node& face, std::string overlayName, float overlayAlpha,
                              Action action) {
    auto& button = face.Add<Button>();
    Image& overlay = MakeImage(std::move(overlayName), face, WholeOf(face),
                               ZephUiKit::RoundedFill(ButtonRadius), White.WithAlpha(overlayAlpha));
    overlay.RayTarget = false;
    ZephUiKit::WireHover(button, overlay);
    button.Clicked.Subscribe(std::move(action));
}

// Text placed straight on the panel, and listed in m_Tinted so that it follows the theme's text
// colour. Text with a colour of its own goes through MakeTextIn.
TextElement& ZephPanel::MakeText(std::string name, const Area& area, float size, TextAlign align,
                                 std::string_view text, FontWeight weight) {
    return *m_Tinted.emplace_back(
        MakeTextIn(*m_Root, std::move(name), area, size, align, text, weight));
}

TextElement& ZephPanel::MakeTextIn(const Node& parent, std::string name, const Area& area,
                                   float size, TextAlign align, std::string_view text,
                                   FontWeight weight) const {
    auto& element = MakeRect(std::move(name), parent, area).Add<TextElement>();
    if (m_Font) element.SetFont(m_Font);
    element.SetFontSize(size);
    element.SetAlignment(align);
    element.SetWeight(weight);
    element.SetText(text);
    return element;
}

}  // namespace zeph

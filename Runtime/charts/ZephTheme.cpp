/*
 * Defines the six built-in themes and switches between them. Each theme is spelled out in full by
 * its own function, the table is built from those on first use, and `Set` changes the index into
 * it and then raises `ThemeChanged`. Nothing is derived from another field, so a colour that
 * serves several roles is repeated in each.
 */
#include "Runtime/charts/ZephTheme.h"

namespace zeph {
namespace {

// Text that cannot be parsed turns into magenta, which stands out on screen instead of stopping
// the program. The alpha always comes from `a`, so `Hex("#e8c76a", 0.14f)` is that gold at 14
// percent.
Colour Hex(std::string_view h, float a = 1) {
    constexpr Colour Magenta{1, 0, 1, 1};
    return Colour::Parse(h).value_or(Magenta).WithAlpha(a);
}

// Keeps the order of the strings, and makes every colour opaque, as no alpha is passed on.
template <class... Strings>
std::array<Colour, sizeof...(Strings)> Hexes(Strings... hs) {
    return {Hex(hs)...};
}

// One gold serves as glow, edge, grid, axis, title, accent, first series, third ramp stop and
// warning, so a new shade has to go into all of them. The ramp starts at the background colour,
// which lets low values sink into it.
ZephThemeDef Gold() {
    return {
        .Key = "gold",
        .Label = "Storm Gold",
        .Dark = true,
        .Bg = Hex("#0b0b10"),
        .EnvTop = Hex("#16151c"),
        .EnvBot = Hex("#060609"),
        .FloorLine = Hex("#3a3320"),
        .FloorGlow = Hex("#e8c76a"),
        .PanelBg = Hex("#100f14", 0.82f),
        .PanelEdge = Hex("#e8c76a"),
        .Grid = Hex("#e8c76a", 0.14f),
        .Axis = Hex("#e8c76a", 0.45f),
        .Text = Hex("#cfc7ae"),
        .Title = Hex("#e8c76a"),
        .Accent = Hex("#e8c76a"),
        .Series = Hexes("#e8c76a", "#6ab8e8", "#e86a8a", "#7fe86a", "#c98ae8", "#e8a05f", "#6ae8d8",
                        "#aab4c4"),
        .RampStops = Hexes("#0b0b10", "#6ab8e8", "#e8c76a", "#e8636a"),
        .Good = Hex("#7fe86a"),
        .Warn = Hex("#e8c76a"),
        .Bad = Hex("#e8636a"),
    };
}

// Here the edge, the grid and the title have dark blues of their own, and the accent is shared
// with the floor glow, the first series and the second ramp stop. The ramp starts near the
// background colour, not on it.
ZephThemeDef Light() {
    return {
        .Key = "light",
        .Label = "Daylight",
        .Dark = false,
        .Bg = Hex("#f4f4f6"),
        .EnvTop = Hex("#fdfdff"),
        .EnvBot = Hex("#dcdde2"),
        .FloorLine = Hex("#c9cad2"),
        .FloorGlow = Hex("#5a6dcb"),
        .PanelBg = Hex("#ffffff", 0.9f),
        .PanelEdge = Hex("#3d445f"),
        .Grid = Hex("#282d46", 0.1f),
        .Axis = Hex("#282d46", 0.42f),
        .Text = Hex("#3a3f52"),
        .Title = Hex("#232840"),
        .Accent = Hex("#5a6dcb"),
        .Series = Hexes("#5a6dcb", "#e0563a", "#2e9e60", "#c78a1e", "#9053c1", "#1e8fc7", "#d14a86",
                        "#5f6b7a"),
        .RampStops = Hexes("#eceef2", "#5a6dcb", "#c78a1e", "#d13a3a"),
        .Good = Hex("#2e9e60"),
        .Warn = Hex("#c78a1e"),
        .Bad = Hex("#d13a3a"),
    };
}

// The accent green is also the glow, the edge, the first series and `Good`, so a mark of the first
// series looks the same as a good state. Grid and axis share a darker green.
ZephThemeDef Nature() {
    return {
        .Key = "nature",
        .Label = "Meadow",
        .Dark = false,
        .Bg = Hex("#eef3ea"),
        .EnvTop = Hex("#f8fbf3"),
        .EnvBot = Hex("#cfe0c6"),
        .FloorLine = Hex("#b7ccab"),
        .FloorGlow = Hex("#3e8e4e"),
        .PanelBg = Hex("#fafdf7", 0.9f),
        .PanelEdge = Hex("#3e8e4e"),
        .Grid = Hex("#2e5a32", 0.1f),
        .Axis = Hex("#2e5a32", 0.42f),
        .Text = Hex("#38513b"),
        .Title = Hex("#245a30"),
        .Accent = Hex("#3e8e4e"),
        .Series = Hexes("#3e8e4e", "#c7861e", "#3a7fc1", "#8e3e6b", "#6da12e", "#2e9e93", "#b1552a",
                        "#5c705e"),
        .RampStops = Hexes("#f0f5ec", "#2e9e93", "#c7861e", "#c13a3a"),
        .Good = Hex("#3e8e4e"),
        .Warn = Hex("#c7861e"),
        .Bad = Hex("#c13a3a"),
    };
}

// The accent differs from the title here: it is the pink of the second series and the last ramp
// stop, while the cyan of the title also draws the edge, the grid and the axis. `Bad` is a red
// found in neither the series nor the ramp.
ZephThemeDef Cyber() {
    return {
        .Key = "cyber",
        .Label = "Cyberspace",
        .Dark = true,
        .Bg = Hex("#0a0a1e"),
        .EnvTop = Hex("#141238"),
        .EnvBot = Hex("#05050f"),
        .FloorLine = Hex("#232060"),
        .FloorGlow = Hex("#31d6ff"),
        .PanelBg = Hex("#0c0c22", 0.82f),
        .PanelEdge = Hex("#31d6ff"),
        .Grid = Hex("#31d6ff", 0.13f),
        .Axis = Hex("#31d6ff", 0.45f),
        .Text = Hex("#a8c8e8"),
        .Title = Hex("#31d6ff"),
        .Accent = Hex("#ff3d9a"),
        .Series = Hexes("#31d6ff", "#ff3d9a", "#8f6aff", "#3dffb4", "#ffd23d", "#ff7a3d", "#3d8bff",
                        "#c0c8ff"),
        .RampStops = Hexes("#0a0a1e", "#3d8bff", "#31d6ff", "#ff3d9a"),
        .Good = Hex("#3dffb4"),
        .Warn = Hex("#ffd23d"),
        .Bad = Hex("#ff3d5e"),
    };
}

// `Warn` is the colour of the second series and of the ramp's top, so the highest values look like
// warnings.
ZephThemeDef TurquoiseHex() {
    return {
        .Key = "hex",
        .Label = "Turquoise Hex",
        .Dark = true,
        .Bg = Hex("#081416"),
        .EnvTop = Hex("#0d2226"),
        .EnvBot = Hex("#040b0c"),
        .FloorLine = Hex("#12444c"),
        .FloorGlow = Hex("#2ee8d0"),
        .PanelBg = Hex("#08181b", 0.84f),
        .PanelEdge = Hex("#2ee8d0"),
        .Grid = Hex("#2ee8d0", 0.12f),
        .Axis = Hex("#2ee8d0", 0.45f),
        .Text = Hex("#a8d8d0"),
        .Title = Hex("#2ee8d0"),
        .Accent = Hex("#2ee8d0"),
        .Series = Hexes("#2ee8d0", "#e8b52e", "#5aa2ff", "#ff6a7a", "#8fe85a", "#c98aff", "#ffa25a",
                        "#8fb4b0"),
        .RampStops = Hexes("#081416", "#5aa2ff", "#2ee8d0", "#e8b52e"),
        .Good = Hex("#8fe85a"),
        .Warn = Hex("#e8b52e"),
        .Bad = Hex("#ff5a6a"),
    };
}

// The green of the title is also `Good` and the first series, and the accent is the violet of the
// second.
ZephThemeDef Aurora() {
    return {
        .Key = "aurora",
        .Label = "Aurora",
        .Dark = true,
        .Bg = Hex("#05070d"),
        .EnvTop = Hex("#0a1420"),
        .EnvBot = Hex("#03040a"),
        .FloorLine = Hex("#14302a"),
        .FloorGlow = Hex("#54e88a"),
        .PanelBg = Hex("#080e12", 0.82f),
        .PanelEdge = Hex("#54e88a"),
        .Grid = Hex("#54e88a", 0.12f),
        .Axis = Hex("#54e88a", 0.45f),
        .Text = Hex("#b4d8c4"),
        .Title = Hex("#54e88a"),
        .Accent = Hex("#b46aff"),
        .Series = Hexes("#54e88a", "#b46aff", "#4ac8e8", "#e8d54a", "#ff7ab4", "#7a8aff", "#6ae8c8",
                        "#a8c0b4"),
        .RampStops = Hexes("#05070d", "#4ac8e8", "#54e88a", "#e8d54a"),
        .Good = Hex("#54e88a"),
        .Warn = Hex("#e8d54a"),
        .Bad = Hex("#ff5a7a"),
    };
}

}  // namespace

std::span<const ZephThemeDef> ZephTheme::Themes() {
    // The themes must keep their addresses, since `ColourTable` tells them apart by pointer. Their
    // order here is what `s_Index` counts in.
    static const std::array themes{Gold(), Light(), Nature(), Cyber(), TurquoiseHex(), Aurora()};
    return themes;
}

// An unknown key, or that of the current theme, runs through the loop without effect and raises no
// event.
void ZephTheme::Set(std::string_view key) {
    for (std::size_t i = 0; i < Themes().size(); ++i) {
        if (Themes()[i].Key != key || i == s_Index) continue;
        // The index changes before the event, so that it already names the new theme when handlers
        // run.
        s_Index = i;
        ThemeChanged.Raise(Themes()[i]);
        return;
    }
}

}  // namespace zeph

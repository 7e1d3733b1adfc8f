#pragma once

#include "Engine/core/Colour.h"
#include "Engine/core/Event.h"

#include <array>
#include <span>
#include <string_view>

namespace zeph {

/// One colour theme. Each is one object for the whole run, so its address identifies it.
struct ZephThemeDef {
    std::string_view Key;
    std::string_view Label;
    bool Dark = false;

    Colour Bg, EnvTop, EnvBot, FloorLine, FloorGlow;
    Colour PanelBg, PanelEdge, Grid, Axis, Text, Title, Accent;
    std::array<Colour, 8> Series;
    /// Low to high.
    std::array<Colour, 4> RampStops;
    Colour Good, Warn, Bad;
};

/// The six themes, and which of them is current.
class ZephTheme {
public:
    /// When it is raised, `Current` is already the new theme.
    static inline Event<const ZephThemeDef&> ThemeChanged;

    static std::span<const ZephThemeDef> Themes();
    static const ZephThemeDef& Current() { return Themes()[s_Index]; }

    /// A key that no theme has, or the current one's, changes nothing.
    static void Set(std::string_view key);

    /// The theme's ramp at `v`, with its stops at 0, 1/3, 2/3 and 1.
    static Colour Ramp(const ZephThemeDef& t, float v) {
        const float u = Clamp01(v) * 3;
        const int stop = u < 1 ? 0 : u < 2 ? 1 : 2;
        return Lerp(t.RampStops[stop], t.RampStops[stop + 1], u - float(stop));
    }

private:
    static inline std::size_t s_Index = 0;
};

}  // namespace zeph

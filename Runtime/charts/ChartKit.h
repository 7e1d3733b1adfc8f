#pragma once

#include "Runtime/charts/PanelHost.h"
#include "Runtime/data/ZephData.h"

#include <algorithm>

// What several of the 2D charts have in common.
namespace zeph {

/// The row of the captions under the plot area, and their size.
inline constexpr float CaptionY = 610;
inline constexpr float CaptionSize = 17;

inline void SetColours(std::span<const Handle<Label>> labels, Colour colour) {
    for (const Handle<Label>& label : labels) label->SetColour(colour);
}

/// Swatches of the first three series, in a row along the top of the plot area.
inline void DrawLegend(PanelHost& h, const Area& a, float fromRight, float pitch) {
    for (int k = 0; k < 3; ++k) {
        h.Mb.Rect({a.X + a.W - fromRight + pitch * float(k), a.Y + 10, 14, 14}, h.T().Series[k]);
    }
}

/// How many of a ring's samples make its last two seconds.
inline int TwoSecondsOf(const Ring& ring) {
    return std::min(ring.Len, int(ring.Hz * 2));
}

inline std::array<float, 4> CurrentKpis() {
    return {ZephData::KpiCpu, ZephData::KpiMem, ZephData::KpiNet, ZephData::KpiTps};
}

/// A scattered value in [0, 1), in `steps` steps, that is the same for `index` at every redraw.
inline float Scatter(int index, int steps) {
    return float(std::uint64_t(index) * 2654435761 % steps) / float(steps);
}

}  // namespace zeph

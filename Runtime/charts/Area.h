#pragma once

namespace zeph {

/// A rectangle in pixels: its top left corner and its size, with y downward.
struct Area {
    float X, Y, W, H;
};

/// From unit coordinates, with v upward, to the pixels of a chart's axes.
struct AxisMap {
    Area A;

    float Px(float u) const { return A.X + A.W * u; }
    float Py(float v) const { return A.Y + A.H - A.H * v; }
};

}  // namespace zeph

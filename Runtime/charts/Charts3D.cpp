/*
 * Owns the five plinth charts, built at the first call, and hands the same objects out at each
 * later one.
 */
#include "Runtime/charts/Charts3D.h"

#include "Runtime/charts/plinths/Bars3DChart.h"
#include "Runtime/charts/plinths/Line3DChart.h"
#include "Runtime/charts/plinths/PointCloudChart.h"
#include "Runtime/charts/plinths/Scatter3DChart.h"
#include "Runtime/charts/plinths/Surface3DChart.h"

namespace zeph {

std::span<IChart3D* const> Charts3D() {
    static Surface3DChart surface;
    static Scatter3DChart scatter;
    static Bars3DChart bars;
    static Line3DChart line;
    static PointCloudChart pointCloud;
    // The span that is returned points into this array, so it has to be static too.
    static const std::array<IChart3D*, 5> table{&surface, &scatter, &bars, &line, &pointCloud};
    return table;
}

}  // namespace zeph

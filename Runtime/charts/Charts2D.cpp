/*
 * Owns the eleven panel charts and hands them out as one table of pointers. The charts and the
 * table are built at the first call, and later calls return the same objects with the state they
 * have gathered.
 */
#include "Runtime/charts/Charts2D.h"

#include "Runtime/charts/panels/AreaChart.h"
#include "Runtime/charts/panels/BarsChart.h"
#include "Runtime/charts/panels/BoxplotChart.h"
#include "Runtime/charts/panels/DatagridChart.h"
#include "Runtime/charts/panels/GaugeChart.h"
#include "Runtime/charts/panels/HeatmapChart.h"
#include "Runtime/charts/panels/LinestreamChart.h"
#include "Runtime/charts/panels/OhlcChart.h"
#include "Runtime/charts/panels/PieChart.h"
#include "Runtime/charts/panels/PolarChart.h"
#include "Runtime/charts/panels/SpectrogramChart.h"

namespace zeph {

std::span<IChart2D* const> Charts2D() {
    static AreaChart area;
    static SpectrogramChart spectrogram;
    static LinestreamChart linestream;
    static OhlcChart ohlc;
    static HeatmapChart heatmap;
    static DatagridChart datagrid;
    static BarsChart bars;
    static PieChart pie;
    static GaugeChart gauge;
    static PolarChart polar;
    static BoxplotChart boxplot;
    // A new chart needs a static above, an entry here and a larger count. A count left too large
    // would still compile, and fill the tail with null pointers.
    static const std::array<IChart2D*, 11> table{&area,    &spectrogram, &linestream, &ohlc,
                                                 &heatmap, &datagrid,    &bars,       &pie,
                                                 &gauge,   &polar,       &boxplot};
    return table;
}

}  // namespace zeph

#pragma once

#include "Runtime/data/Market.h"
#include "Runtime/data/Ring.h"

#include <cstdint>

namespace zeph {

/// Every synthetic stream, for the life of the process. Charts read the fields between ticks and
/// never write them. Rates are per second of the data clock, and fields hold values in 0..1 unless
/// they are waves or prices.
class ZephData {
public:
    static constexpr int Channels = 16;
    static constexpr int SpectrumBins = 128;
    static constexpr int HeatW = 48;
    static constexpr int HeatH = 32;
    static constexpr int SurfN = 64;
    static constexpr int ScatterN = 6000;
    static constexpr int CloudN = 100000;

    /// Data-seconds to the second. The one field that is set from outside.
    static inline float Rate = 1;

    static inline std::vector<Ring> Waves;
    static inline Ring Ecg{1024, 360};
    static inline std::array<float, SpectrumBins> Spectrum{};
    /// The two fields are in rows.
    static inline std::array<float, HeatW * HeatH> Heat{};
    static inline std::array<float, SurfN * SurfN> Surface{};
    /// Points are x, y and z in turn. Scatter point i belongs to cluster i mod 3.
    static inline std::array<float, 3 * ScatterN> ScatterPos{};
    static inline std::array<float, ScatterN> ScatterVal{};
    static inline std::array<Ring3, 4> Trajs{Ring3(512), Ring3(512), Ring3(512), Ring3(512)};
    static inline float KpiCpu = 0.4f, KpiMem = 0.55f, KpiNet = 0.3f, KpiTps = 0.6f;
    static inline std::vector<OhlcBar> Ohlc;
    static inline std::vector<GridRow> Grid;
    static inline std::vector<float> CloudPos;
    static inline std::vector<float> CloudVal;

    /// Gives the streams their first contents, the same in every run. Later calls do nothing.
    static void EnsureInit();

    /// Advances every stream by a frame of `dtRaw` seconds, of which at most 0.1 count.
    static void Tick(float dtRaw);

    /// The data clock.
    static float Time() { return float(s_Clock); }
    /// How many samples there have been.
    static std::int64_t Produced() { return s_Produced; }
    /// Samples per data-second, over about the last two.
    static float PointsPerSec();

private:
    /// The oscillator of one wave channel: two frequencies, the second one's amplitude, the noise's
    /// amplitude, and the first one's phase.
    struct Voice {
        float F, F2, A2, N, Ph;
    };

    struct PpsSample {
        float T;
        std::int64_t P;
    };

    /// Not quite 2 pi, and the streams' values depend on the difference.
    static constexpr float Turn = 6.2832f;
    static constexpr std::size_t BarCount = 120;

    static void Seed(std::uint32_t s) { s_A = s; }
    static float Rnd();
    static void FillWaves();
    static void FillScatter();
    static void FillBars();
    static void FillHeat();
    static void FillGrid();
    static void BuildCloud();
    static OhlcBar MakeBar(float ordinal, float open, float (*draw)());

    static void AdvanceWaves(float now, float dt);
    static void AdvanceEcg(float now, float dt);
    static void AdvanceSpectrum(float now);
    static void AdvanceBars(float dt);
    static void AdvanceHeat(float now);
    static void AdvanceSurface(float now);
    static void AdvanceScatter(float now);
    static void AdvanceTrajectories(float now, float dt);
    static void AdvanceKpis(float dt);
    static void AdvanceGrid(float dt);
    static void AdvanceWindow(float now);
    static float EcgSample(float ph);

    static constexpr std::array Syms{"ZPH", "VLT", "ARC", "AMP", "OHM", "WTT",
                                     "JLE", "FRD", "HNR", "TSL", "CLB", "GXY"};

    static inline bool s_Init = false;
    static inline std::uint32_t s_A = 0;
    /// A float would stop for good once a frame's step fell below its precision.
    static inline double s_Clock = 0;
    static inline std::int64_t s_Produced = 0;
    /// Oldest first.
    static inline std::vector<PpsSample> s_PpsWin;
    static inline std::array<Voice, Channels> s_Voices{};
    static inline std::array<std::array<float, 3>, 3> s_ClusterC{
        {{0.30f, 0.35f, 0.30f}, {0.65f, 0.60f, 0.55f}, {0.45f, 0.25f, 0.75f}}};
    static constexpr std::array s_ClusterR{0.10f, 0.14f, 0.08f};
    static inline std::array<float, HeatW * HeatH> s_HeatTmp{};
    static inline std::int64_t s_HeatStep = -1;
    /// Data-seconds not yet turned into samples.
    static inline float s_AccWave = 0, s_AccEcg = 0, s_AccBar = 0, s_AccTraj = 0, s_AccGrid = 0;
};

}  // namespace zeph

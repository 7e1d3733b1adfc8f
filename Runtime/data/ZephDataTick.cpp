// The streams' advance. The stages draw from the global random source in a fixed order.

#include "Engine/core/Maths.h"
#include "Engine/core/Random.h"
#include "Runtime/data/ZephData.h"

#include <algorithm>
#include <cmath>

namespace zeph {
namespace {

/// Turns the time in `accumulator` into whole instants at `hz`, calls `produce` with the time of
/// each, oldest first, and returns their count. What `limit` holds back comes in later ticks.
template <class Produce>
std::int64_t ProduceInstants(float& accumulator, float now, float dt, float hz, float limit,
                             const Produce& produce) {
    // With 0.4 ms left over and a dt of 16.7 ms at 1000 Hz, 17 instants are due, from now - 17 ms
    // to now - 1 ms, and 0.1 ms stays for the next call.
    accumulator += dt;
    // The limit applies before the conversion, which also keeps a huge backlog within an int.
    const int count = int(std::min(accumulator * hz, limit));
    if (count < 1) return 0;
    accumulator -= float(count) / hz;
    for (int age = count; age > 0; --age) produce(now - float(age) / hz);
    return count;
}

/// In [-1, 1).
float Noise() {
    const float r = Random::Value();
    return r + r - 1;
}

/// In [-0.5, 0.5).
float Nudge() {
    return Random::Value() - 0.5f;
}

// Is 1 at the centre and falls to 1/e at a distance of sqrt(width), so a width of 0.004 reaches
// about 0.063.
float Peak(float x, float centre, float width) {
    return std::exp(-Square(x - centre) / width);
}

/// The cell that a source at `swing`, in -1..1, falls in, along a side of `cells`.
int SourceCell(float swing, float reach, int cells) {
    const auto side = float(cells);
    // A swing of 0 is the middle. With a reach of 0.36 along 48 cells, the source moves between
    // cells 6 and 41.
    return std::clamp(int(swing * side * reach + side / 2), 0, cells - 1);
}

/// Where a row or a column of the surface lies, in [-0.5, 0.5).
float SurfaceCoordinate(int index) {
    return float(index) / ZephData::SurfN - 0.5f;
}

}  // namespace

// The clock moves first, so every stage sees the time at the end of the frame. AdvanceWindow goes
// last because it records the sample count that the other stages have raised. The cap applies
// before Rate, so a long frame can still advance the clock by 0.1 * Rate.
void ZephData::Tick(float dtRaw) {
    EnsureInit();
    const float dt = std::min(dtRaw, 0.1f) * Rate;
    s_Clock += dt;
    const float now = Time();

    AdvanceWaves(now, dt);
    AdvanceEcg(now, dt);
    AdvanceSpectrum(now);
    AdvanceBars(dt);
    AdvanceHeat(now);
    AdvanceSurface(now);
    AdvanceScatter(now);
    AdvanceTrajectories(now, dt);
    AdvanceKpis(dt);
    AdvanceGrid(dt);
    AdvanceWindow(now);
}

void ZephData::AdvanceWaves(float now, float dt) {
    const auto sample = [](float t) {
        // All channels get their sample for one instant before the next instant begins, so their
        // rings stay in step.
        for (int ch = 0; ch < Channels; ++ch) {
            const Voice& v = s_Voices[ch];
            const float tone =
                v.A2 * std::sin(t * (v.F2 * Turn)) + std::sin(t * (v.F * Turn) + v.Ph);
            Waves.at(ch).Push(tone + v.N * Noise());
        }
    };
    s_Produced += Channels * ProduceInstants(s_AccWave, now, dt, 1000, 4000, sample);
}

void ZephData::AdvanceEcg(float now, float dt) {
    const auto sample = [](float t) {
        // The fraction of the beat count is the phase: t = 1 gives 1.25 beats and so a phase of
        // 0.25. There are 75 beats a minute.
        const float beats = t * 1.25f;
        Ecg.Push(EcgSample(beats - std::floor(beats)) + Noise() * 0.015f);
    };
    s_Produced += ProduceInstants(s_AccEcg, now, dt, 360, 1500, sample);
}

// Adds five bell curves over one beat, with ph in 0..1. The width passed to Peak makes sig a
// standard deviation. Every curve has died away by both ends of the beat, so consecutive beats
// join without a jump.
float ZephData::EcgSample(float ph) {
    const auto wave = [ph](float mu, float sig, float amp) {
        return amp * Peak(ph, mu, (sig + sig) * sig);
    };
    const float p = wave(0.18f, 0.025f, 0.12f);
    const float q = wave(0.36f, 0.011f, -0.18f);
    const float r = wave(0.40f, 0.013f, 1.0f);
    const float s = wave(0.44f, 0.012f, -0.24f);
    const float t = wave(0.62f, 0.045f, 0.28f);
    return p + q + r + s + t;
}

void ZephData::AdvanceSpectrum(float now) {
    const float lowCentre = std::sin(0.7f * now) * 0.12f + 0.22f;
    const float midCentre = std::sin(0.43f * now + 2) * 0.18f + 0.55f;
    const float pulse = std::sin(2.2f * now) * 0.4f + 0.6f;
    for (int i = 0; i < SpectrumBins; ++i) {
        const float x = float(i) / SpectrumBins;
        const float peaks = Peak(x, lowCentre, 0.004f) + Peak(x, midCentre, 0.008f) * 0.8f +
                            Peak(x, 0.82f, 0.003f) * 0.5f * pulse;
        const float base = std::max(0.0f, 0.72f - x * 0.6f);
        const float target =
            std::min(1.0f, Random::Value() * 0.06f + (base * 0.35f + peaks * 0.75f));
        // Each tick covers 28% of the way to the target, so a bin going from 0 to a steady 1
        // reaches 0.48 after two ticks. The smoothing goes by ticks, not by data-seconds.
        Spectrum[i] = target * 0.28f + Spectrum[i] * 0.72f;
    }
}

void ZephData::AdvanceBars(float dt) {
    constexpr float BarPeriod = 2;
    if (Ohlc.empty()) return;

    s_AccBar += dt;
    // A high Rate can complete several bars in one tick, each opening at the last one's close.
    while (s_AccBar > BarPeriod) {
        s_AccBar -= BarPeriod;
        Ohlc.push_back(MakeBar(Ohlc.back().T + 1, Ohlc.back().C, Random::Value));
        // Bars shift down an index here, while their ordinals T keep counting up.
        if (Ohlc.size() > BarCount) Ohlc.erase(Ohlc.begin());
        s_Produced += 5;
    }

    OhlcBar& live = Ohlc.back();
    live.C = std::max(5.0f, live.C + dt * (Nudge() * 0.25f) * 30);
    // The live bar's range only widens, so it keeps enclosing the moving close.
    live.H = std::max(live.H, live.C);
    live.L = std::min(live.L, live.C);
}

void ZephData::AdvanceHeat(float now) {
    const auto step = std::int64_t(now * 30);
    // The field changes at most once per thirtieth of a data-second. A tick that crosses several
    // steps still spreads the heat once. Starting s_HeatStep at -1 lets step 0 run.
    if (step == s_HeatStep) return;
    s_HeatStep = step;

    // The field wraps at every edge.
    const auto at = [](int x, int y) {
        // Adding the size first keeps the remainder from going negative: x = -1 becomes 47.
        return Heat[(y + HeatH) % HeatH * HeatW + (x + HeatW) % HeatW];
    };
    for (int y = 0; y < HeatH; ++y) {
        for (int x = 0; x < HeatW; ++x) {
            const float around = at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1);
            // The result goes to a second array so that every cell reads its neighbours' old
            // values. A cell keeps 0.325 of itself and takes 0.16 from each of four neighbours,
            // 0.965 in total, so heat fades and stays in 0..1.
            s_HeatTmp[y * HeatW + x] = at(x, y) * 0.965f + (around - at(x, y) * 4) * 0.16f;
        }
    }
    Heat = s_HeatTmp;

    const auto source = [](float swingX, float swingY, float reach) -> float& {
        return Heat[SourceCell(swingY, reach, HeatH) * HeatW + SourceCell(swingX, reach, HeatW)];
    };
    // The sources are set after the copy, which would otherwise overwrite them.
    source(std::sin(0.9f * now), std::cos(0.67f * now), 0.36f) = 1;
    source(std::cos(0.51f * now + 1), std::sin(1.13f * now + 2), 0.3f) = 0.9f;
    s_Produced += std::ssize(Heat);
}

// The surface is the sum of three waves. It is most of a tick's work, so each is computed only
// where it differs.
void ZephData::AdvanceSurface(float now) {
    // Rings about a centre that circles: different in every cell.
    const Vec2 centre = Vec2(std::sin(0.5f * now), std::cos(0.5f * now)) * 0.18f;
    for (int j = 0; j < SurfN; ++j) {
        for (int k = 0; k < SurfN; ++k) {
            const float d = std::sqrt(Square(SurfaceCoordinate(k) - centre.x) +
                                      Square(SurfaceCoordinate(j) - centre.y));
            // This pass stores only the phase; the next turns it into a height. The three waves
            // swing by 0.26, 0.06 and 0.18 about 0.5, which together just fill 0..1.
            Surface[j * SurfN + k] = d * 26 - now * 2.4f;
        }
    }
    for (float& cell : Surface) cell = std::sin(cell) * 0.26f + 0.5f;

    // A plane wave: the same all along each line j + k.
    std::array<float, 2 * SurfN - 1> plane{};
    for (int sum = 0; sum < std::ssize(plane); ++sum) {
        // The extra 0.5 makes this the sum of both coordinates: j + k = 64 gives 0.
        plane[sum] = std::sin((SurfaceCoordinate(sum) - 0.5f) * 14 + now) * 0.06f;
    }

    // Rings about a fixed point of the diagonal: the same on both sides of it.
    for (int j = 0; j < SurfN; ++j) {
        for (int k = 0; k <= j; ++k) {
            const float d = std::sqrt(Square(SurfaceCoordinate(j) + 0.22f) +
                                      Square(SurfaceCoordinate(k) + 0.22f));
            const float rings = std::sin(d * 21 - now * 1.7f) * 0.18f;
            const auto add = [&](float& cell) { cell = cell + rings + plane[j + k]; };
            add(Surface[j * SurfN + k]);
            // A diagonal cell is its own mirror image and would otherwise get the waves twice.
            if (k != j) add(Surface[k * SurfN + j]);
        }
    }
}

void ZephData::AdvanceScatter(float now) {
    s_ClusterC[0][0] = std::sin(0.31f * now) * 0.1f + 0.3f;
    s_ClusterC[1][1] = std::sin(0.23f * now + 1) * 0.12f + 0.6f;
    s_ClusterC[2][2] = std::sin(0.41f * now + 3) * 0.1f + 0.75f;

    // One point of each whole seven follows its cluster; the others stay where they began.
    constexpr int Stride = 7;
    for (int i = 0; i + Stride <= ScatterN; i += Stride) {
        // Seven is not a multiple of 3, so the moving points 0, 7, 14 and on take the clusters in
        // turn.
        const int k = i % 3;
        for (int axis = 0; axis < 3; ++axis) {
            const float first = Random::Value();
            const float spread = (first + Random::Value() - 1) * 0.7f;
            ScatterPos[3 * i + axis] = s_ClusterC[k][axis] + spread * s_ClusterR[k];
        }
    }
}

void ZephData::AdvanceTrajectories(float now, float dt) {
    const auto sample = [](float t) {
        for (int i = 0; i < std::ssize(Trajs); ++i) {
            const auto m = float(i);
            const float w = t * (m * 0.55f + 0.9f);
            Ring3& ring = Trajs[i];
            ring.Buf.at(3 * ring.Head) = std::sin(m * 1.7f + w) * 0.42f + 0.5f;
            ring.Buf.at(3 * ring.Head + 1) =
                std::sin(t * (m * 0.35f + 1.7f) * 0.8f + m) * 0.4f + 0.5f;
            ring.Buf.at(3 * ring.Head + 2) = std::cos(m * 2.4f + w * 0.6f) * 0.42f + 0.5f;
            // Head moves only once all three coordinates are written, since each is placed by it.
            ring.Head = (ring.Head + 1) % ring.Len;
        }
    };
    s_Produced += std::ssize(Trajs) * ProduceInstants(s_AccTraj, now, dt, 120, 480, sample);
}

void ZephData::AdvanceKpis(float dt) {
    const auto wander = [dt](float& value, float speed) {
        // A random walk whose step scales with dt; the clamp keeps it off both ends.
        value = std::clamp(value + dt * (Nudge() * speed), 0.02f, 0.98f);
    };
    wander(KpiCpu, 1.6f);
    wander(KpiMem, 0.5f);
    wander(KpiNet, 2.4f);
    wander(KpiTps, 1.9f);
}

void ZephData::AdvanceGrid(float dt) {
    s_AccGrid += dt;
    if (s_AccGrid <= 0.5f) return;
    // Time beyond the half second is dropped, so there is at most one update per tick.
    s_AccGrid = 0;

    for (GridRow& row : Grid) {
        // A little under a half, so that prices drift upward.
        const float change = (Random::Value() - 0.494f) * row.Price * 0.004f;
        row.Price = std::max(1.0f, row.Price + change);
        row.Delta = row.Delta * 0.7f + change * 0.3f;
        row.Vol = Clamp01(row.Vol + Nudge() * 0.2f);

        // The sparkline moves by the change as a share of 1% of the price, so a rise of 0.2% adds
        // 0.2.
        const float newest = Clamp01(row.Spark.back() + change / (row.Price * 0.01f));
        std::shift_left(row.Spark.begin(), row.Spark.end(), 1);
        row.Spark.back() = newest;
    }
    s_Produced += 4 * std::ssize(Grid);
}

void ZephData::AdvanceWindow(float now) {
    s_PpsWin.push_back({now, s_Produced});
    auto oldest = s_PpsWin.begin();
    while (s_PpsWin.end() - oldest > 2 && oldest->T < now - 2) ++oldest;
    // Samples older than two data-seconds go, but at least the last two stay, for PointsPerSec
    // needs a pair.
    s_PpsWin.erase(s_PpsWin.begin(), oldest);
}

float ZephData::PointsPerSec() {
    if (s_PpsWin.size() < 2) return 0;
    const PpsSample& first = s_PpsWin.front();
    const PpsSample& last = s_PpsWin.back();
    // A stopped clock gives 0 instead of a division by zero. A rise of 40000 samples over 2
    // data-seconds gives 20000.
    return last.T > first.T ? float(last.P - first.P) / (last.T - first.T) : 0;
}

}  // namespace zeph

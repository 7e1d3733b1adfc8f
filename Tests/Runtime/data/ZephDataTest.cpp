/*
 * Checks the simulated data and the ring buffer that holds its samples. A Tick() moves the clock
 * by its clamped delta times Rate, then runs stages that update the shared ZephData arrays in a
 * fixed order, with noise from the global random source. The tests seed that source or set the
 * arrays by hand, tick, and compare values, counts or the order of the draws. A test that writes
 * into an array before its first tick calls EnsureInit() first, or the tick would fill the array
 * anew.
 */
#include "Runtime/data/ZephData.h"

#include "Engine/core/Random.h"
#include "support/Inspect.h"

#include <numeric>

namespace zeph {
namespace {

using testing::FloatNear;

void Ticks(int count, float delta) {
    for (int i = 0; i < count; ++i) ZephData::Tick(delta);
}

/// The first values of the global source after `Random::Seed(1)`, which is left seeded so.
std::vector<float> ForeseeDraws(std::size_t count) {
    std::vector<float> draws(count);
    Random::Seed(1);
    std::ranges::generate(draws, Random::Value);
    Random::Seed(1);
    return draws;
}

TEST(Ring, ReadsItsNewestSamplesOldestFirst) {
    Ring ring(4, 1);
    ring.Push(1);
    // Back(n, i) is sample i of the newest n. Slots that were never written read as 0.
    EXPECT_THAT((std::array{ring.Back(3, 0), ring.Back(3, 1), ring.Back(3, 2)}),
                ElementsAre(0, 0, 1));
    for (const float v : {2.0f, 3.0f, 4.0f, 5.0f}) ring.Push(v);
    // The four slots now hold 2 to 5. The sixth newest falls on the slot of the second newest, 4,
    // whereas 18 reaches too far back to be wrapped.
    EXPECT_THAT((std::array{ring.Back(4, 0), ring.Back(4, 3), ring.Back(6, 0)}),
                ElementsAre(2, 5, 4));
    EXPECT_THROW(ring.Back(18, 0), std::out_of_range);
}

TEST(ZephData, FillsOnceWithTheSameContentsInEveryRun) {
    ZephData::EnsureInit();
    ZephData::EnsureInit();

    ASSERT_THAT(ZephData::Ohlc, SizeIs(120));
    const OhlcBar bar = ZephData::Ohlc[0];
    EXPECT_THAT(
        (std::array{bar.O, bar.H, bar.L, bar.C, bar.V}),
        testing::Pointwise(FloatNear(0.001f), {100.0f, 101.413f, 99.7237f, 100.511f, 0.591004f}));
    EXPECT_EQ(ZephData::Ohlc[119].O, ZephData::Ohlc[118].C);

    for (const int cell : {1009, 705, 445, 1391, 804, 1127}) EXPECT_EQ(ZephData::Heat[cell], 1);
    // The six cells above account for the whole sum.
    EXPECT_EQ(std::accumulate(ZephData::Heat.begin(), ZephData::Heat.end(), 0.0f), 6);

    ASSERT_THAT(ZephData::Grid, SizeIs(12));
    EXPECT_EQ(ZephData::Grid[0].Sym, "ZPH");
    EXPECT_NEAR(ZephData::Grid[0].Price, 300.498, 0.001);
    EXPECT_NEAR(ZephData::Grid[0].Vol, 0.975013, 1e-6);

    // The last point of each set is right only if every draw before it was.
    EXPECT_THAT(std::span(ZephData::ScatterPos).last(3),
                testing::Pointwise(FloatNear(1e-6f), {0.4753973f, 0.2643883f, 0.7437779f}));
    EXPECT_THAT(std::span(ZephData::CloudPos).last(3),
                testing::Pointwise(FloatNear(1e-6f), {0.8784044f, 0.2422590f, 0.8581955f}));
    EXPECT_NEAR(ZephData::CloudVal.back(), 0.3678794, 1e-6);
    EXPECT_EQ(std::ranges::max(ZephData::CloudPos), 1) << "the spike is capped";
}

TEST(ZephData, ATickIsClampedScaledAndCounted) {
    ZephData::Tick(0);
    EXPECT_EQ(ZephData::Produced(), 1536) << "the first tick always steps the heat field";
    EXPECT_EQ(ZephData::PointsPerSec(), 0);
    ZephData::Tick(0);
    EXPECT_EQ(ZephData::Produced(), 1536);
    EXPECT_EQ(ZephData::PointsPerSec(), 0);

    ZephData::Rate = 8;
    // The 0.5 is clamped to 0.1, and times 8 it gives 0.8 s of data: 800 samples for a wave, 288
    // for the ECG and 96 for a trajectory. The heat field steps once, with 48 * 32 = 1536 cells.
    ZephData::Tick(0.5f);
    EXPECT_EQ(ZephData::Time(), 0.8f);
    EXPECT_THAT((std::array{ZephData::Waves[15].Head, ZephData::Ecg.Head, ZephData::Trajs[3].Head}),
                ElementsAre(800, 288, 96));
    constexpr int Added = 16 * 800 + 288 + 1536 + 4 * 96 + 48;
    EXPECT_EQ(ZephData::Produced(), 1536 + Added);
    // The meter divides by the 0.8 s of scaled time, not by the delta passed in.
    EXPECT_EQ(ZephData::PointsPerSec(), Added / 0.8f);
}

TEST(ZephData, StagesDrawInTheirOrder) {
    // These are the places in the stream of random numbers where the stages begin. A stage that
    // takes one draw more or less moves the later ones, so a change to its draws needs new offsets
    // here.
    constexpr int Ecg = 16 * 800, Spectrum = Ecg + 288, Bar = Spectrum + 128, Scatter = Bar + 1;
    constexpr int Kpis = Scatter + 5142, Grid = Kpis + 4, End = Grid + 24;
    const std::vector<float> r = ForeseeDraws(End + 1);
    ZephData::Rate = 8;
    ZephData::Tick(0.1f);

    // Channel 0's newest sample, a millisecond ago.
    const float t = 0.799f * 6.2832f;
    // The last 16 draws of the waves are the noise of the 16 newest samples, so channel 0 has the
    // one at Ecg - 16.
    const float tone = 0.342332f * std::sin(t * 13.8332f) + std::sin(t * 1.55186f + 1.74862f);
    EXPECT_NEAR(ZephData::Waves[0].Back(1, 0), tone + 0.135964f * (2 * r[Ecg - 16] - 1), 1e-3);
    // The R wave's peak lies 0.32 s into the beat.
    EXPECT_NEAR(ZephData::Ecg.Buf[115], 0.997f + 0.015f * (2 * r[Ecg + 115] - 1), 0.002);
    // The spectrum starts from 0 and moves 0.28 of the way to its new value.
    EXPECT_NEAR(ZephData::Spectrum[0], (r[Spectrum] * 0.06f + 0.72f * 0.35f) * 0.28f, 1e-6);
    // Point 5992 is the last one renewed in this tick, and its z takes the two draws just before
    // those of the KPIs.
    EXPECT_NEAR(ZephData::ScatterPos[3 * 5992 + 2],
                0.55f + (r[Kpis - 2] + r[Kpis - 1] - 1) * 0.7f * 0.14f, 1e-6);
    EXPECT_NEAR(ZephData::KpiMem, 0.55f + 0.8f * (r[Kpis + 1] - 0.5f) * 0.5f, 1e-6);

    const GridRow& row = ZephData::Grid[0];
    // A row takes two draws, and the first of them moves its price.
    const float change = (r[Grid] - 0.494f) * 300.498f * 0.004f;
    EXPECT_NEAR(row.Delta, change * 0.3f, 1e-5);
    EXPECT_NEAR(row.Spark[31], 0.5f + change / (row.Price * 0.01f), 1e-5);
    // The next number is the first one the tick has not used, so the tick drew exactly as many as
    // were counted.
    EXPECT_EQ(Random::Value(), r[End]);
}

TEST(ZephData, TheSurfaceIsItsPlainFormulaToTheBit) {
    for (int tick = 0; tick < 20; ++tick) {
        ZephData::Tick(0.0937f);
        const float t = ZephData::Time();
        for (int cell = 0; cell < 4096; ++cell) {
            const auto [j, k] = std::div(cell, 64);
            const float v = float(j) / 64 - 0.5f;
            const float u = float(k) / 64 - 0.5f;
            const float d1 = std::sqrt(Square(u - std::sin(0.5f * t) * 0.18f) +
                                       Square(v - std::cos(0.5f * t) * 0.18f));
            const float d2 = std::sqrt(Square(v + 0.22f) + Square(u + 0.22f));
            // The comparison is exact, so the order of the operations matters: floats added in
            // another order can differ in the last bit.
            ASSERT_EQ(ZephData::Surface[cell], std::sin(d1 * 26 + t * -2.4f) * 0.26f + 0.5f +
                                                   std::sin(d2 * 21 + t * -1.7f) * 0.18f +
                                                   std::sin((v + u) * 14 + t) * 0.06f);
        }
    }
}

TEST(ZephData, HeatSpreadsAroundTheEdgesAndItsSourcesAreSet) {
    ZephData::EnsureInit();
    ZephData::Heat.fill(0);
    ZephData::Heat[0] = 1;
    ZephData::Tick(0);
    // A cell keeps 0.325 of its heat and gives 0.16 to each of four neighbours. The edges meet, so
    // cell 0 also reaches column 47 and row 31.
    EXPECT_FLOAT_EQ(ZephData::Heat[0], 0.325f);
    for (const int neighbour : {1, 47, 48, 31 * 48}) {
        EXPECT_FLOAT_EQ(ZephData::Heat[neighbour], 0.16f);
    }
    EXPECT_EQ(ZephData::Heat[27 * 48 + 24], 1);
    EXPECT_EQ(ZephData::Heat[24 * 48 + 31], 0.9f);
}

TEST(ZephData, ABarComesOnlyPastTwoSecondsAndTheOldestGoes) {
    // 0.0625 is exact as a float, so 32 ticks make 2 s sharp, which is not yet past two seconds.
    // The next tick adds a bar and leaves 0.0625 s over, and with that 32 more ticks are enough
    // for another bar.
    Ticks(32, 0.0625f);
    EXPECT_EQ(ZephData::Ohlc.back().T, 119);
    Ticks(1, 0.0625f);
    EXPECT_EQ(ZephData::Ohlc.back().T, 120);
    Ticks(32, 0.0625f);
    ASSERT_THAT(ZephData::Ohlc, SizeIs(120));
    EXPECT_EQ(ZephData::Ohlc.front().T, 2) << "the excess carried over";
    for (const OhlcBar& bar : ZephData::Ohlc) {
        EXPECT_GE(bar.H, std::max(bar.O, bar.C));
        EXPECT_LE(bar.L, std::min(bar.O, bar.C));
    }
}

TEST(ZephData, TheMeterSettlesAtEachRate) {
    for (const auto& [rate, expected] :
         {std::pair(0.25f, 63000), {1.0f, 63000}, {4.0f, 51500}, {8.0f, 34200}}) {
        ZephData::Rate = rate;
        // At all four rates this is about 3 s of scaled time, long enough for the meter to leave
        // the previous rate behind.
        Ticks(int(270 / rate), 1 / 90.0f);
        EXPECT_NEAR(ZephData::PointsPerSec(), expected, 800) << rate;
    }
}

TEST(ZephData, TheClockStillMovesAtQuarterRateAfterDays) {
    // One tick at this rate is 300000 s, about three and a half days. Floats of that size are 1/32
    // s apart, and the ticks below add only 1/360 s, so a clock summed in a float would stand
    // still.
    ZephData::Rate = 3e6f;
    ZephData::Tick(0.1f);
    const float days = ZephData::Time();
    ZephData::Rate = 0.25f;
    Ticks(360, 1 / 90.0f);
    EXPECT_EQ(ZephData::Time(), days + 1);
}

TEST(ZephData, HeatStillStepsWhenItsStepNumberPasses32Bits) {
    ZephData::EnsureInit();
    ZephData::Ohlc.clear();  // Or the test would spend its time on years of price bars.
    ZephData::Rate = 1e9f;
    ZephData::Tick(0.1f);
    // The first tick steps the field in any case, so only a second one can show that the step
    // number still works.
    const auto before = ZephData::Heat;
    ZephData::Tick(0.1f);
    EXPECT_NE(ZephData::Heat, before);
}

}  // namespace
}  // namespace zeph

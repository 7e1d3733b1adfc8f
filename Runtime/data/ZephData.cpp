// The first contents of the streams. Each stage seeds the generator anew, and the order of its
// draws decides what it makes.

#include "Runtime/data/ZephData.h"

#include "Engine/core/Maths.h"

#include <algorithm>
#include <cmath>

namespace zeph {

// Streams that are not filled here, such as the ECG and the trajectories, start as zeros.
void ZephData::EnsureInit() {
    if (s_Init) return;
    s_Init = true;

    FillWaves();
    FillScatter();
    FillBars();
    FillHeat();
    FillGrid();
    BuildCloud();

    // Two data-seconds at quarter rate and 120 frames a second.
    s_PpsWin.reserve(1024);
}

// Advances the state by a fixed step and scrambles a copy of it, with arithmetic that wraps at 32
// bits. The low 24 bits fit a float exactly, so the result is in [0, 1) and can scale to an array
// index without reaching the end.
float ZephData::Rnd() {
    const std::uint32_t s = s_A += 0x6D2B79F5;
    std::uint32_t t = (s ^ s >> 15) * (s | 1);
    t ^= t + (t ^ t >> 7) * (t | 61);
    return float((t ^ t >> 14) & 0xFFFFFF) * 0x1p-24f;
}

void ZephData::FillWaves() {
    Waves.assign(Channels, Ring(2048, 1000));
    Seed(1337);
    for (Voice& voice : s_Voices) {
        voice.F = Rnd() * 5.5f + 0.4f;
        voice.F2 = Rnd() * 17 + 3;
        voice.A2 = Rnd() * 0.4f + 0.15f;
        voice.N = Rnd() * 0.12f + 0.04f;
        voice.Ph = Rnd() * Turn;
    }
}

void ZephData::FillScatter() {
    // Four draws sum to 0..4 around 2, so the result lies in -1..1, mostly near 0, and no point
    // starts further than its cluster's radius on any axis.
    const auto bell = [] {
        float sum = 0;
        for (int draw = 0; draw < 4; ++draw) sum += Rnd();
        return (sum - 2) * 0.5f;
    };
    Seed(4242);
    for (int i = 0; i < ScatterN; ++i) {
        const int k = i % 3;
        for (int axis = 0; axis < 3; ++axis) {
            ScatterPos[3 * i + axis] = s_ClusterC[k][axis] + bell() * s_ClusterR[k];
        }
        ScatterVal[i] = float(k) * 0.5f;
    }
}

// The draws go to close, high, low and volume in that order. From an open of 100, draws of 0.75,
// 0.5 and 0.5 give a close of 100.6, a high of 101.15 and a low of 99.45.
OhlcBar ZephData::MakeBar(float ordinal, float open, float (*draw)()) {
    const float close = std::max(5.0f, open + (draw() - 0.5f) * 2.4f);
    const float high = draw() * 1.1f + std::max(open, close);
    const float low = std::min(open, close) - draw() * 1.1f;
    return {.T = ordinal, .O = open, .H = high, .L = low, .C = close, .V = draw() * 0.8f + 0.2f};
}

void ZephData::FillBars() {
    Seed(777);
    Ohlc.reserve(130);
    float open = 100;
    for (std::size_t i = 0; i < BarCount; ++i) {
        // Each bar opens at the close of the one before.
        open = Ohlc.emplace_back(MakeBar(float(i), open, Rnd)).C;
    }
}

void ZephData::FillHeat() {
    Seed(99);
    for (int seed = 0; seed < 6; ++seed) {
        const int row = int(Rnd() * HeatH);
        const int column = int(Rnd() * HeatW);
        Heat[row * HeatW + column] = 1;
    }
}

void ZephData::FillGrid() {
    Seed(2026);
    Grid.reserve(Syms.size());
    for (const char* symbol : Syms) {
        GridRow& row = Grid.emplace_back();
        row.Sym = symbol;
        row.Price = Rnd() * 480 + 20;
        row.Vol = Rnd();
        row.Spark.fill(0.5f);
    }
}

void ZephData::BuildCloud() {
    Seed(31415);
    CloudPos.resize(3 * CloudN);
    CloudVal.resize(CloudN);
    for (int j = 0; j < CloudN; ++j) {
        const float x = Rnd();
        const float z = Rnd();
        const float swell = 0.1f * std::sin(9.2f * x) * std::cos(7.1f * z) + 0.16f;
        const float hill = 0.13f * std::exp(-(Square(x - 0.62f) + Square(z - 0.38f)) / 0.02f);
        const float ripple = 0.02f * std::sin(31 * x) * std::sin(27 * z);

        float y = swell + hill + ripple;
        // Only these points take the extra draw, so changing the 23 alters every later point as
        // well.
        if (j % 23 == 0) {
            const float spike = std::exp(-(Square(x - 0.3f) + Square(z - 0.7f)) / 0.01f);
            y += spike * (Rnd() * 1.05f);
        }
        y += (Rnd() - 0.5f) * 0.006f;

        CloudPos[3 * j] = x;
        // Only the top needs a cap: the lowest sum is 0.16 - 0.1 - 0.02 - 0.003 = 0.037.
        CloudPos[3 * j + 1] = std::min(y, 1.0f);
        CloudPos[3 * j + 2] = z;
        CloudVal[j] = Clamp01(y * 1.6f + (Rnd() - 0.5f) * 0.05f);
    }
}

}  // namespace zeph

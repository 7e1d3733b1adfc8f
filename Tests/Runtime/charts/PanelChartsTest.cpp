/*
 * Runs the flat charts on a panel with chosen data and checks what they draw, down to fractions of
 * a pixel. A test writes into the ZephData arrays, shows a chart by its key and calls Draw(),
 * which returns the marks in drawing order without the frame's six. Assertions pick marks by
 * index, so a chart that adds, drops or reorders marks shifts the ones after them. The plot area
 * behind the numbers starts at (46, 92) and measures 944 by 504 px. Labels are looked up by name
 * for their text, colour and place, and textures are read texel by texel.
 */
#include "support/Charts.h"

namespace zeph {
namespace {

class PanelChart : public ChartTest {
protected:
    // Fills the whole ring, so a chart reads the same value wherever the head stands.
    static void Hold(int channel, float value) {
        std::ranges::fill(ZephData::Waves[channel].Buf, value);
    }

    /// Counted from the bottom left.
    Colour32 Texel(std::string_view layer, int x, int y) {
        const Texture& texture = *At(layer).Get<MeshRenderer>()->Material->BaseTexture;
        const auto bytes = texture.Bytes().subspan(4 * (y * texture.Size.x + x), 4);
        return std::bit_cast<Colour32>(std::array{bytes[0], bytes[1], bytes[2], bytes[3]});
    }

    /// The first and the last pixel column of the ink of glyphs `first` to `last` of a label.
    Vec2 InkSpan(std::string_view label, int first, int last) {
        m_Scene.Step({});
        const auto corners = MeshOf(At(label)).Positions().Values();
        // A glyph has four vertices, the first at its left edge and the fourth at its right. They
        // are in metres from the label's own origin, and 1024 / 1.3 turns metres into pixels.
        const Vec2 metres{corners[4 * first].x, corners[4 * last + 3].x};
        return PixelOf(At(label)).x + metres * (1024 / 1.3f);
    }
};

TEST_F(PanelChart, LinestreamDrawsSixteenTracesInEightLanes) {
    Hold(0, 1);
    Show("linestream");
    const auto marks = Draw();
    ASSERT_THAT(marks, SizeIs(12 + 16 * 222 + 1));
    // A lane is 504 / 8 = 63 px high. The first has its middle at 123.5, and the held 1 lifts the
    // trace by 0.238 of a lane to 108.506. 222 steps of 4.248 px end at 989.056.
    EXPECT_THAT(marks[12 + 221], IsLine({984.808f, 108.506f}, {989.056f, 108.506f}, 2,
                                        m_Gold.Series[0].WithAlpha(0.95f)));
    // Trace 9 falls into lane 9 - 8 = 1, whose middle is 92 + 1.5 * 63 = 186.5.
    EXPECT_THAT(marks[12 + 9 * 222],
                IsLine({46, 186.5f}, {50.248f, 186.5f}, 1.2f, m_Gold.Series[1].WithAlpha(0.45f)));
    EXPECT_THAT(marks.back(), IsLine({990, 92}, {990, 596}, 2, m_Gold.Accent));
    EXPECT_EQ(Text("rate"), "0.0 k samples/s");
}

TEST_F(PanelChart, AreaSmoothsFillsAndBandsItsCurves) {
    Hold(2, 0.5f);
    // Of the taps of point 70, in the middle of the window, one is on this spike.
    ZephData::Waves[0].Buf[48 + 1018] = 13;
    Show("area");
    const auto marks = Draw();
    ASSERT_THAT(marks, SizeIs(12 + 139 + 3 * 278 + 3));

    const auto x = [](float j) { return 46 + 944 * j / 139; };
    // A point averages 13 taps, so one tap on the spike of 13 gives 1, which is drawn 161.28 px
    // above the middle at 344. The band rises at point 66 already, four points ahead of the curve.
    EXPECT_THAT(marks[12 + 65],
                IsQuad({{{x(65), 344}, {x(66), 182.72f}, {x(66), 344}, {x(65), 344}}},
                       m_Gold.Series[0].WithAlpha(0.12f)));
    // The held 0.5 lies 80.64 px above the middle. The fill reaches down to 505.28, where -1 would
    // be.
    EXPECT_THAT(marks[151],
                IsRect({46, 263.36f, x(1) - 46, 241.92f}, m_Gold.Series[2].WithAlpha(0.22f)));
    // Channel 2 is drawn first and channel 0 last. A segment is a fill followed by a line, which
    // puts the line of segment 69 at 2 * 69 + 1.
    EXPECT_THAT(marks[151 + 2 * 278 + 2 * 69 + 1],
                IsLine({x(69), 344}, {x(70), 182.72f}, 2, m_Gold.Series[0]));
    EXPECT_THAT(marks.back(), IsRect({940, 102, 14, 14}, m_Gold.Series[2]));
}

TEST_F(PanelChart, BoxplotShowsQuartilesWhiskersAndEverySeventhOutlier) {
    // From -0.3 up in thousandths, newest lowest, with the eight lowest far out.
    for (int j = 599; j >= 0; --j) ZephData::Waves[0].Push(j < 8 ? -1 : float(j - 300) / 1000);
    Show("boxplot");
    const auto marks = Draw();
    const auto y = [](float v) { return 344 - 151.2f * v; };
    const Colour whisker = m_Gold.Text.WithAlpha(0.7f);

    // A flat channel's box has no sides and no whiskers.
    ASSERT_THAT(marks, SizeIs(16 + (10 + 2 * 8) + 7 * 6));
    // Of the 600 samples in order, numbers 150, 300 and 450 give the quartiles -0.15, 0 and 0.15.
    // The box takes 0.42 of a slot of 944 / 8 = 118 px.
    EXPECT_THAT(marks[16],
                IsRect({80.22f, y(0.15f), 49.56f, 45.36f}, m_Gold.Series[0].WithAlpha(0.3f)));
    EXPECT_THAT(marks[21], IsLine({80.22f, 344}, {129.78f, 344}, 3, m_Gold.Accent));
    EXPECT_THAT(marks[22], IsLine({105, y(0.15f)}, {105, y(0.299f)}, 1.5f, whisker));
    // The upper whisker ends at the highest sample, 0.299. The lower one is cut at one and a half
    // box heights below the box, -0.15 - 0.45 = -0.6, because the outliers lie beyond.
    EXPECT_THAT(marks[25], IsLine({90.132f, y(-0.6f)}, {119.868f, y(-0.6f)}, 2, whisker));
    EXPECT_THAT(marks[26], IsDot({87.654f, y(-1)}, 2.5f, m_Gold.Series[0]));
    // Of the eight outliers the first and the eighth get a dot. A dot is eight marks, so the
    // second begins at 26 + 8.
    EXPECT_THAT(marks[34], IsDot({97.021f, y(-1)}, 2.5f, m_Gold.Series[0]));
    EXPECT_THAT(PixelOf(At("c7")), Near(Vec2(931, 610)));
}

TEST_F(PanelChart, OhlcScalesTheNewestEightyBars) {
    ZephData::Ohlc.assign(120, {.T = 0, .O = 100, .H = 110, .L = 90, .C = 100, .V = 1});
    // Bar 39 is the last one before the newest 80, so its high must not stretch the scale.
    ZephData::Ohlc[39].H = 500;
    ZephData::Ohlc[119].C = 95;
    Show("ohlc");
    const auto marks = Draw();
    // The span from 90 to 110 is widened to 88.79 and 111.21 and takes the upper 422.4 px. The
    // volumes stand below it.
    const auto y = [](float price) { return 92 + 422.4f * (111.21f - price) / 22.42f; };

    ASSERT_THAT(marks, SizeIs(13 + 1 + 80 * 3 + 48));
    EXPECT_THAT(marks[13], IsLine({914, 92}, {914, 596}, 1.5f, m_Gold.Axis));
    EXPECT_THAT(marks[14], IsLine({51.4f, y(110)}, {51.4f, y(90)}, 2, m_Gold.Text.WithAlpha(0.6f)));
    // With open equal to close the body would have no height, so it gets 1.5 px and the colour of
    // a rise.
    EXPECT_THAT(marks[15], IsRect({47.944f, y(100), 6.912f, 1.5f}, m_Gold.Good));
    EXPECT_THAT(marks[16],
                IsRect({47.944f, 520.4f, 6.912f, 75.6f}, m_Gold.Series[1].WithAlpha(0.35f)));
    EXPECT_THAT(marks[252], IsRect({901.144f, y(100), 6.912f, y(95) - y(100)}, m_Gold.Bad));
    // The price line is made of 48 dashes, 9 px long and 18 px apart: 46 + 47 * 18 = 892.
    EXPECT_THAT(marks.back(), IsLine({892, y(95)}, {901, y(95)}, 1.5f, m_Gold.Accent));
    EXPECT_THAT((Lines{Text("last"), Text("ytick0"), Text("ytick5")}),
                ElementsAre("95.00", "88.8", "111.2"));
    EXPECT_THAT(PixelOf(At("last")), Near(Vec2(984, y(95))));
    EXPECT_THAT(PixelOf(At("ytick1")), Near(Vec2(994, 429.92f)));

    EXPECT_TRUE(TextOf(At("ytick1")).Visible);
    // This moves the price label to about 425.7, some 4 px from the tick at 429.92. At 95 it was
    // more than 32 px away.
    ZephData::Ohlc[119].C = 93.5f;
    Draw();
    EXPECT_FALSE(TextOf(At("ytick1")).Visible) << "the price label is over it";
}

TEST_F(PanelChart, DatagridShowsEachTickerAndFlashesItForTwentyFourDraws) {
    ZephData::Grid[0] = {.Sym = "ZPH", .Price = 50, .Delta = -0.5f, .Vol = 0.5f, .Spark = {1}};
    Show("datagrid");
    // A row is one volume bar and the 31 segments between its 32 spark values. Six of the rows
    // have a stripe as well.
    constexpr std::size_t Calm = 12 * 32 + 6;
    const auto marks = Draw();
    ASSERT_THAT(marks, SizeIs(Calm));
    EXPECT_THAT(marks[0], IsRect({460, 112, 90, 12}, m_Gold.Series[1].WithAlpha(0.5f)));
    EXPECT_THAT(marks[1], IsLine({680, 104}, {689.355f, 130}, 1.6f, m_Gold.Bad));
    EXPECT_THAT(marks[32], IsRect({46, 138, 944, 36}, m_Gold.Grid));
    // The percentage is the delta over the price, here 0.5 / 50, and the arrow carries the sign.
    EXPECT_THAT((Lines{Text("sym11"), Text("prc0"), Text("chg0"), Text("chg1")}),
                ElementsAre("GXY", "50.00", "▼ 1.00%", "▲ 0.00%"));
    EXPECT_EQ(TextOf(At("chg0")).GetColour(), m_Gold.Bad);

    ZephData::Grid[0].Price = 50.00002f;
    EXPECT_THAT(Draw(), SizeIs(Calm)) << "less than a millionth is no change";
    ZephData::Grid[0].Price = 51;
    EXPECT_THAT(Draw()[0], IsRect({46, 100, 944, 36}, m_Gold.Accent.WithAlpha(0.2f)));
    // The flash keeps 0.82 of its strength from one draw to the next: 0.2 * 0.82 = 0.164.
    EXPECT_THAT(Draw()[0], IsRect({46, 100, 944, 36}, m_Gold.Accent.WithAlpha(0.164f)));
    // The two draws above have flashed already. The limit of 99 ends the loop if the flash never
    // does.
    int flashes = 2;
    while (flashes < 99 && Draw().size() > Calm) ++flashes;
    EXPECT_EQ(flashes, 24);
}

TEST_F(PanelChart, DatagridCaptionsStandOverTheirColumns) {
    Show("datagrid");
    Draw();
    // Only the middle of a caption has to lie within its column. The glyph numbers run on from one
    // caption to the next, so the gaps between captions take none.
    const auto expectOver = [this](int first, int last, Vec2 column) {
        const Vec2 caption = InkSpan("head", first, last);
        EXPECT_THAT((caption.x + caption.y) / 2,
                    AllOf(testing::Gt(column.x), testing::Lt(column.y)))
            << first;
    };
    expectOver(0, 2, InkSpan("sym0", 0, 2));
    expectOver(3, 7, InkSpan("prc0", 0, 5));
    expectOver(8, 10, InkSpan("chg0", 0, 5));
    expectOver(11, 13, {460, 640});
    expectOver(14, 18, {680, 970});
}

TEST_F(PanelChart, ShortOrLongDataIsLoggedAfterTheMarksThatCouldBeDrawn) {
    Show("ohlc");
    // The bars go after Show(), so the init has succeeded and only the draw is logged.
    ZephData::Ohlc.clear();
    EXPECT_THAT(Draw(), SizeIs(13 + 1));

    Show("datagrid");
    // The thirteenth row has no place, and the draw fails there with the marks of the first twelve
    // already collected.
    ZephData::Grid.push_back(ZephData::Grid[0]);
    EXPECT_THAT(Draw(), SizeIs(12 * 32 + 6));

    // This time the data is short before Show(), so the init fails too, and so do the draw and the
    // retheme after it.
    ZephData::Grid.resize(5);
    Show("bars");
    EXPECT_THAT(Draw(), SizeIs(16));
    m_Panel->Retheme();
    EXPECT_THAT(
        m_Log.Errors,
        ElementsAre(StartsWith("[Zephrune] draw ohlc: "), StartsWith("[Zephrune] draw datagrid: "),
                    StartsWith("[Zephrune] init bars: "), StartsWith("[Zephrune] draw bars: "),
                    StartsWith("[Zephrune] retheme bars: ")));
}

TEST_F(PanelChart, SpectrogramScrollsByRoundedColumnsAndKeepsOldColours) {
    ZephData::Spectrum[0] = 1;
    ZephData::Spectrum[1] = 0.5f;
    Show("spectrogram");
    const auto filled = [this] {
        int columns = 0;
        // In whole numbers A / 255 is 1 only for an opaque texel, so the sum counts the columns
        // written so far.
        for (int x = 0; x < 256; ++x) columns += Texel("tex-spectrogram", x, 127).A / 255;
        return columns;
    };
    // Columns come at 30 a second, with halves rounded to even: 0.25 s is 7.5 and gives 8, 0.75 s
    // is 22.5 and gives 22. No time at all still adds one, and the long gap before 9 s is cut to
    // 32.
    for (const auto& [time, columns] :
         {std::pair(1.0f, 30), {1.25f, 8}, {2.0f, 22}, {2.0f, 1}, {2.125f, 4}, {9.0f, 32}}) {
        const int before = filled();
        Draw(time);
        EXPECT_EQ(filled() - before, columns) << time;
    }
    // The 0.5 passes through a byte, 127, before it is looked up in the ramp.
    EXPECT_EQ(Texel("tex-spectrogram", 255, 1), ToBytes(ZephTheme::Ramp(m_Gold, 127 / 255.0f)));

    ZephTheme::Set("cyber");
    // The time has not moved, so one column is added. The one that was newest goes to 254 and
    // keeps the colour of the theme it was written in.
    Draw(9);
    EXPECT_EQ(Texel("tex-spectrogram", 254, 0), ToBytes(m_Gold.RampStops[3]));
    EXPECT_EQ(Texel("tex-spectrogram", 255, 0), ToBytes(ZephTheme::Current().RampStops[3]));
}

TEST_F(PanelChart, HeatmapHasItsFirstRowOnTopAndItsRampBeside) {
    ZephData::Heat[0] = 2;
    Show("heatmap");
    const auto marks = Draw();
    // Texel rows count from the bottom, so the first row of the data is row 31 here. Its 2 is
    // clamped to the last stop.
    EXPECT_EQ(Texel("tex-heatmap", 0, 31), ToBytes(m_Gold.RampStops[3]));
    EXPECT_EQ(Texel("tex-heatmap", 0, 0), ToBytes(m_Gold.RampStops[0]));
    ASSERT_THAT(marks, SizeIs(24 + 4));
    // The ramp is 24 steps of 21 px from the bottom up. The extra half pixel makes neighbours
    // overlap.
    EXPECT_THAT(marks[0], IsRect({950, 575, 20, 21.5f}, m_Gold.RampStops[0]));
    EXPECT_THAT(marks[23], IsRect({950, 92, 20, 21.5f}, m_Gold.RampStops[3]));
}

TEST_F(PanelChart, BarsEaseAQuarterOfTheWayAtEachDraw) {
    ZephData::Grid[1].Price = 1000;
    ZephData::Grid[1].Vol = 0.5f;
    Show("bars");
    Draw();
    const auto marks = Draw();
    ASSERT_THAT(marks, SizeIs(67));
    // Two draws cover 1 - 0.75 * 0.75 = 0.4375 of the way, so the price bar stands at 504 * 0.4375
    // = 220.5 and the volume of 0.5 at half of that.
    EXPECT_THAT(marks[22], IsRect({184.06f, 375.5f, 25.96f, 220.5f}, m_Gold.Series[0]));
    EXPECT_THAT(marks[24], IsRect({213.914f, 485.75f, 25.96f, 110.25f}, m_Gold.Series[1]));
    EXPECT_THAT(marks[27], IsRect({243.768f, 593, 25.96f, 3}, m_Gold.Accent));
    EXPECT_THAT(marks[66], IsRect({946, 102, 14, 14}, m_Gold.Series[2]));
    EXPECT_EQ(Text("g1"), "VLT");
    EXPECT_THAT(PixelOf(At("g1")), Near(Vec2(223, 610)));
}

TEST_F(PanelChart, PieTurnsAndHighlightsTheFirstOfTheLargestShares) {
    const std::array volumes{0.625f, 0.75f, 0.75f, 0.375f, 0.0f, 0.0f};
    for (int i = 0; i < 6; ++i) ZephData::Grid[i].Vol = volumes[i];
    Show("pie");
    const auto marks = Draw(10);
    ASSERT_THAT(marks, SizeIs(126));
    // At 10 s the ring has turned by 0.5 rad, and a slice leaves 0.012 free at its ends. The first
    // slice has 0.625 / 2.5, a quarter, so it ends at 0.5 + Pi / 2 - 0.012.
    EXPECT_THAT(marks[0].Corners[0], Near(PolarPoint({330, 340}, 116.424f, 0.512f)));
    EXPECT_THAT(marks[19].Corners[2], Near(PolarPoint({330, 340}, 211.68f, 0.488f + Pi / 2), 0.2f));
    EXPECT_THAT(marks[41], IsRect({668, 214, 18, 18}, m_Gold.Series[1]));
    EXPECT_THAT((Lines{Text("lg0"), Text("total")}), ElementsAre("ZPH  25.0%", "VOLUME\n2.50"));
    EXPECT_EQ(TextOf(At("lg1")).GetColour(), m_Gold.Accent);
    EXPECT_EQ(TextOf(At("lg2")).GetColour(), m_Gold.Text);
}

TEST_F(PanelChart, GaugesEaseAndChangeColourAtTheirThresholds) {
    Show("gauge");
    const auto marks = Draw();
    ASSERT_THAT(marks, SizeIs(416));
    EXPECT_EQ(Text("v0"), "7%");
    EXPECT_THAT(marks[3 * 104 + 85], IsLine({754, 385.12f}, {754, 399.12f}, 1.5f, m_Gold.Axis));
    // The needle sweeps 240 degrees, from -120 to 120 off the vertical, so 0.072 puts it at
    // -102.72.
    EXPECT_THAT(marks[91], IsLine({282, 213.12f},
                                  PolarPoint({282, 213.12f}, 68, (0.072f * 240 - 120) * DegToRad),
                                  2.5f, m_Gold.Text));

    // The values lie just beside the limits 0.6 and 0.8. As the gauge eases, it takes many draws
    // before it is within that thousandth of its target.
    for (const auto& [kpi, colour] : {std::pair(0.599f, m_Gold.Good),
                                      {0.601f, m_Gold.Warn},
                                      {0.799f, m_Gold.Warn},
                                      {0.801f, m_Gold.Bad}}) {
        ZephData::KpiMem = kpi;
        for (int i = 0; i < 60; ++i) Draw();
        // A gauge has 104 marks, so this one belongs to the second gauge, which shows KpiMem.
        EXPECT_EQ(Draw()[104 + 40].Tint, ToBytes(colour)) << kpi;
        EXPECT_EQ(TextOf(At("v1")).GetColour(), colour) << kpi;
    }
}

TEST_F(PanelChart, PolarFollowsTheKpisAndTheEngineTime) {
    constexpr Vec2 Centre{518, 344};
    Show("polar");
    const auto marks = Draw(2);
    ASSERT_THAT(marks, SizeIs(650));
    EXPECT_THAT(PixelOf(At("s0")), Near(Vec2(518, 106.32f)));

    // The second polygon's second vertex, and the second orbiting dot.
    const float value = 0.5f * ZephData::KpiTps + 0.25f + 0.25f * std::sin(2.1f + 1.3f + 0.53f * 2);
    // The vertices are 60 degrees apart, and values from 0 to 1 lie between 0.3 and 0.9 of the
    // radius.
    EXPECT_THAT(marks[280 + 12], IsDot(PolarPoint(Centre, 211.68f * (0.6f * value + 0.3f), Pi / 3),
                                       4, m_Gold.Series[1]));
    const float orbit = 211.68f * (0.25f + 0.7f * 0.761f) * (1 + 0.04f * std::sin(5.0f));
    EXPECT_THAT(marks[362 + 8],
                IsDot(PolarPoint(Centre, orbit, 10 * DegToRad + 0.2f), 3, m_Gold.Series[2]));
}

}  // namespace
}  // namespace zeph

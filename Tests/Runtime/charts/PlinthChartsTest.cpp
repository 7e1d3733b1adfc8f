/*
 * Checks the charts that stand on a plinth. Show() builds a chart's objects, and Tick() lets the
 * chart turn the ZephData arrays into positions and colours, which the tests read back by object
 * name. The data is mapped into a box where x and z run from -0.425 to 0.425 and heights start at
 * 0.06. The last test skips Show() and goes through the whole list of charts.
 */
#include "Runtime/charts/Charts3D.h"
#include "support/Charts.h"

namespace zeph {
namespace {

class PlinthChart : public ChartTest {
protected:
    std::span<const Vec3> Positions(std::string_view name) {
        return MeshOf(At(name)).Positions().Values();
    }
    std::span<const Colour> Colours(std::string_view name) {
        return MeshOf(At(name)).Colours().Values();
    }
};

TEST_F(PlinthChart, SurfaceRebuildsThirtyTimesASecondAndAfterAThemeChange) {
    Show("surface3d");
    EXPECT_THAT(ChildNames(At("content")), ElementsAre("surface", "frame", "t"));
    // The vertices form 64 rows of 64, so the last cell has its corners at 62 * 64 + 62 = 4030,
    // 4031, 4094 and 4095.
    EXPECT_THAT(MeshOf(At("surface")).Indices().Values().last(6),
                ElementsAre(4030, 4094, 4031, 4031, 4094, 4095));
    EXPECT_THAT(Positions("frame")[6], Near(Vec3(0.43f, 0.66f, 0.43f)));

    const auto cornerAfterTick = [this](float value, float time) {
        ZephData::Surface[63] = value;
        Tick(time);
        return Positions("surface")[63];
    };
    // Cell 63 ends the first row, at the greatest x and the least z. Its height is 0.06 + 0.5 *
    // 1.2 = 0.66, while the colour stops at the end of the ramp.
    EXPECT_THAT(cornerAfterTick(1.2f, 1.01f), Near(Vec3(0.425f, 0.66f, -0.425f)));
    EXPECT_THAT(Colours("surface")[63], Near(m_Gold.RampStops[3]));
    // A rebuild waits for the next thirtieth of a second: 1.01 and 1.02 are both in step 30, and
    // 1.04 * 30 = 31.2 is in step 31.
    EXPECT_FLOAT_EQ(cornerAfterTick(0, 1.02f).y, 0.66f);
    EXPECT_FLOAT_EQ(cornerAfterTick(0, 1.04f).y, 0.06f);
    // The time stays in step 31, so it is the retheme that makes the next tick rebuild.
    m_Plinth.Chart->Retheme(m_Plinth);
    EXPECT_FLOAT_EQ(cornerAfterTick(1, 1.04f).y, 0.56f);
}

TEST_F(PlinthChart, BarsSampleEveryFourthCellAndRunHotAtTheTop) {
    // The cells belong to bar 0, bar 1 and, one sampled row on at 4 * 64, bar 16. With 20 vertices
    // to a bar, 16 * 16 bars make 5120.
    ZephData::Surface[0] = -1;
    ZephData::Surface[4] = 0.875f;
    ZephData::Surface[256] = 1.2f;
    Show("bars3d");
    Tick();
    const auto colours = MeshOf(At("bars")).ByteColours().Values();
    ASSERT_THAT(colours, SizeIs(5120));
    // The -1 and the 1.2 are clamped to 0 and 1, and a top stands at 0.11 + 0.5 * value.
    EXPECT_THAT(Positions("bars")[0], Near(Vec3(-0.411f, 0.11f, -0.411f)));
    EXPECT_THAT(Positions("bars")[16 * 20 + 2], Near(Vec3(-0.369f, 0.61f, -0.317f)));
    EXPECT_EQ(colours[0], ToBytes(m_Gold.Series[1]));
    EXPECT_EQ(colours[20],
              ToBytes(Lerp(Lerp(m_Gold.Series[1], m_Gold.Accent, 0.875f), m_Gold.Bad, 0.5f)));
    EXPECT_THAT(colours[16 * 20 + 4], Near(Colour32{174, 74, 80, 255}, 1));
}

TEST_F(PlinthChart, ScatterMovesEveryTickInItsClustersColours) {
    Show("scatter3d");
    std::ranges::copy(std::array{0.0f, 1.0f, 0.5f}, &ZephData::ScatterPos[3 * 5999]);
    Tick();
    EXPECT_THAT(Positions("scatter").back(), Near(Vec3(-0.425f, 0.61f, 0)));
    // A point's cluster is its number modulo 3, and its colour is repeated for four vertices.
    for (const int point : {3, 4, 5}) {
        EXPECT_EQ(Colours("scatter")[4 * point], m_Gold.Series[point - 3]);
    }
}

TEST_F(PlinthChart, TrajectoriesRunFromTheOldestPointToTheHead) {
    Ring3& ring = ZephData::Trajs[2];
    // Head is the slot to be written next, so slot 100 holds the oldest point and slot 99 the
    // newest.
    ring.Head = 100;
    ring.Buf[3 * 100] = 1;
    ring.Buf[3 * 99 + 1] = 1;
    Show("line3d");
    Tick();
    EXPECT_EQ(MeshOf(At("traj2")).GetTopology(), Topology::LineStrip);
    EXPECT_THAT(Positions("traj2").front(), Near(Vec3(0.425f, 0.06f, -0.425f)));
    EXPECT_THAT(Positions("traj2").back(), Near(Vec3(-0.425f, 0.61f, -0.425f)));
    EXPECT_EQ(At("head2").LocalPose.Position, Positions("traj2").back());
    EXPECT_THAT(Colours("traj2").front(), Near(Lerp(m_Gold.Bg, m_Gold.Series[2], 0.15f)));
    EXPECT_THAT(Colours("traj2").back(), Near(m_Gold.Series[2]));
}

TEST_F(PlinthChart, TheCloudOnlyTurns) {
    std::ranges::copy(std::array{0.25f, 0.5f, 1.0f}, ZephData::CloudVal.begin());
    Show("pointcloud");
    // Colours run from Series[1] through Accent at 0.5 to Bad at 1, so 0.25 is halfway to Accent.
    EXPECT_THAT(Colours("cloud")[0],
                Near(Lerp(m_Gold.Series[1], m_Gold.Accent, 0.5f).WithAlpha(0.9f)));
    EXPECT_THAT(Colours("cloud")[4], Near(m_Gold.Accent.WithAlpha(0.9f)));
    EXPECT_THAT(Colours("cloud")[8], Near(m_Gold.Bad.WithAlpha(0.9f)));
    EXPECT_EQ(Text("n"), "n = 100k pts");

    const auto revision = MeshOf(At("cloud")).Positions().Revision();
    // 13.09 s at 0.12 rad a second is a quarter turn. The same revision afterwards shows that the
    // points were not written again.
    Tick(13.09f);
    EXPECT_THAT(At("cloud").LocalPose.Forward(), Near(RightAxis));
    EXPECT_EQ(MeshOf(At("cloud")).Positions().Revision(), revision);
}

TEST_F(PlinthChart, WithoutItsInitEachThrowsAndNoneCrashes) {
    m_Plinth.Content = m_Scene.Root();
    for (IChart3D* chart : Charts3D()) {
        EXPECT_ANY_THROW(chart->Retheme(m_Plinth)) << chart->Key();
        if (chart->Key() == "pointcloud") {
            EXPECT_NO_THROW(chart->Tick(m_Plinth)) << "it has nothing to turn";
        } else {
            EXPECT_ANY_THROW(chart->Tick(m_Plinth)) << chart->Key();
        }
    }
}

}  // namespace
}  // namespace zeph

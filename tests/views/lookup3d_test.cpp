// The right-click lookup on the 3d surface: distances measured on the screen
// between the click and the projected nodes and points of the last paint.
#include <gtest/gtest.h>

#include "gridgen/XPAND.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "platform/gdi.h"
#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "views/PAINTCON_3d.h"
#include "views/PAINTCON_info.h"
#include "views/PAINTCON_mapping.h"
#include "views/PAINTCON_pens.h"
#include "views/ROTATE.h"

namespace {

class Lookup3dTest : public HeadlessTest {
protected:
    // A 5 x 5 grid rising to a peak at (4, 4), seen at 35 degrees about and
    // above with perspective, laid out as a paint of a 700 x 500 area does.
    void SetUp() override {
        HeadlessTest::SetUp();
        platform->echo = false;
        ScatterData.Reset();
        Zgrid.New(5, 5);
        for (int i = 0; i < 5; ++i) Zgrid.xset(i, float(i));
        for (int j = 0; j < 5; ++j) Zgrid.yset(j, float(j));
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) Zgrid.zset(i, j, float(i * j));
        Zgrid.collapse();
        XpandSample(1);
        RotateInitialize(35, 35, 0);
        RotateReset();
        Paint();
    }
    void TearDown() override {
        ScatterData.Reset();
        RotateReset();
        DrawingOptions = ContourOptionsType{};
    }
    // The 3d paint of a 700 x 500 window, recorded and thrown away.
    static void Paint() {
        CreatePens();
        Scale3dCube();
        CentreDisplayArea(RECT{0, 0, 700, 500}, 0);
        ContourOptionsType mesh{};
        mesh.HiddenGrid = 0;
        mesh.TransparentGrid = 1;
        HDC dc = CreateMetaFile(nullptr);
        Paint3dSurface(dc, mesh, ShownLevels);
        DeleteMetaFile(CloseMetaFile(dc));
        DestroyPens();
    }
    static ContourOptionsType Options(bool transparent, bool points) {
        ContourOptionsType options{};
        options.HiddenGrid = 0;
        options.TransparentGrid = transparent;
        options.DataPoints = points;
        DrawingOptions = options;
        return options;
    }
    static std::pair<long, long> At(int x, int y, ContourOptionsType options) {
        xyInfo3d(x, y, options);
        long ix = -2, iy = -2;
        GetxyInfo(ix, iy);
        return {ix, iy};
    }
    using Result = std::pair<long, long>;
};

TEST_F(Lookup3dTest, TheNodeProjectedNearestTheClickWins) {
    // Every node is found at its own projected position, the raised far
    // corner included, whose ground position is far from there on the screen.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(At(ScreenGrid.x(i, j), ScreenGrid.y(i, j), Options(true, false)), Result(i, j)) << i << "," << j;
    const int x = ScreenGrid.x(4, 4), y = ScreenGrid.y(4, 4);
    Zgrid.zset(4, 4, 0);  // the same node on the ground projects elsewhere
    Zgrid.collapse();
    RotateReset();
    Paint();
    EXPECT_NE(At(x, y, Options(true, false)), Result(4, 4));
}

TEST_F(Lookup3dTest, UndefinedNodesAreNotFound) {
    const int x = ScreenGrid.x(2, 2), y = ScreenGrid.y(2, 2);
    Zgrid.zset(2, 2, -99999.0f);
    RotateReset();
    Paint();
    EXPECT_NE(At(x, y, Options(true, false)), Result(2, 2));
}

TEST_F(Lookup3dTest, DataPointsAreFoundAtTheirPositionOnTheSurface) {
    // Points standing exactly on nodes (1, 3), (4, 4) and (3, 0): each shows
    // where its node shows.
    ScatterData.SetNext(1, 3, 3, nullptr, 0);
    ScatterData.SetNext(4, 4, 16, nullptr, 0);
    ScatterData.SetNext(3, 0, 0, nullptr, 0);
    EXPECT_EQ(At(ScreenGrid.x(4, 4), ScreenGrid.y(4, 4), Options(false, true)), Result(1, -1));
    EXPECT_EQ(At(ScreenGrid.x(3, 0), ScreenGrid.y(3, 0), Options(false, true)), Result(2, -1));
    EXPECT_EQ(At(ScreenGrid.x(3, 0), ScreenGrid.y(3, 0), Options(true, true)), Result(3, 0));  // a tie: the node
    EXPECT_EQ(Zgrid.z(4, 4), 16.0f);  // the lookup leaves the view transform off
    XpandSample(2);                   // points 0 and 2 are drawn
    EXPECT_EQ(At(ScreenGrid.x(4, 4), ScreenGrid.y(4, 4), Options(false, true)).first, 0);
}

TEST_F(Lookup3dTest, PointsFarOffTheScreenAreMeasuredWithoutOverflow) {
    // Points of another place than the grid's: in the parallel view their
    // screen positions lie at the ends of the integer range, and the
    // distances to them stay sound.
    Projection = 0;
    RotateReset();
    Paint();
    ScatterData.SetNext(-1e30f, -1e30f, 0, nullptr, 0);
    ScatterData.SetNext(1e30f, 1e30f, 1e30f, nullptr, 0);
    ScatterData.SetNext(1, 3, 3, nullptr, 0);
    EXPECT_EQ(At(ScreenGrid.x(1, 3), ScreenGrid.y(1, 3), Options(false, true)), Result(2, -1));
    EXPECT_EQ(At(30000, 30000, Options(false, true)), Result(-1, -1));  // farther than any distance counts
    Projection = 5;
}

TEST_F(Lookup3dTest, NothingDrawnToFindGivesNoResult) {
    ScatterData.SetNext(1, 3, 3, nullptr, 0);
    ScatterData.SetNext(4, 4, 16, nullptr, 0);  // two points are never drawn
    EXPECT_EQ(At(100, 100, Options(false, true)), Result(-1, -1));
    EXPECT_EQ(At(100, 100, Options(false, false)), Result(-1, -1));
    EXPECT_TRUE(platform->boxes.empty());
}

}  // namespace

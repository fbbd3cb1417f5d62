// The right-click lookup on the 2d map: the nearest drawn node or sampled
// data point, in user units.
//
// Grid: 5 x 5 lines at 0, 25, 50, 75, 100 in x and y; scale 100, so user u
// is logical 400 + 60 u in x and 6400 - 60 u in y.
#include <gtest/gtest.h>

#include "gridgen/XPAND.h"
#include "model/GRID.h"
#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "views/PAINTCON.h"
#include "views/PAINTCON_info.h"
#include "views/PAINTCON_mapping.h"

namespace {

class LookupTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ScatterData.Reset();
        Zgrid.New(5, 5);
        SetGridXY(0, 25, 0, 25);
        Scale2dRectangle();
        VisibleRect() = RECT{0, 0, 6800, 6800};
        XpandSample(1);
    }
    void TearDown() override {
        ScatterData.Reset();
        XpandSample(1);
    }
    static ContourOptionsType Options(bool grid, bool points) {
        ContourOptionsType options{};
        options.HiddenGrid = grid;
        options.DataPoints = points;
        return options;
    }
    // Looks up user point (x, y); returns (ix, iy).
    static std::pair<long, long> At(float x, float y, ContourOptionsType options) {
        xyInfo2d(int(400 + 60 * x), int(6400 - 60 * y), options);
        long ix = -2, iy = -2;
        GetxyInfo(ix, iy);
        return {ix, iy};
    }
    using Result = std::pair<long, long>;
};

TEST_F(LookupTest, GridOnlyGivesTheCrossingOfTheNearestLines) {
    EXPECT_EQ(At(30, 60, Options(true, false)), Result(1, 2));
    EXPECT_EQ(At(99, 1, Options(true, false)), Result(4, 0));
    EXPECT_EQ(At(62.5f, 12.5f, Options(true, false)), Result(2, 0));  // halfway: the lower line
    ContourOptionsType transparent{};
    transparent.TransparentGrid = 1;
    transparent.HiddenGrid = 0;
    EXPECT_EQ(At(30, 60, transparent), Result(1, 2));
}

TEST_F(LookupTest, PointsOnlyGiveTheNearestSampledPoint) {
    for (float p : {10.0f, 90.0f, 50.0f, 52.0f}) ScatterData.SetNext(p, p, 1, nullptr, 0);
    EXPECT_EQ(At(51.5f, 51.5f, Options(false, true)), Result(3, -1));
    XpandSample(2);  // points 0 and 2 are drawn
    EXPECT_EQ(At(51.5f, 51.5f, Options(false, true)), Result(2, -1));
}

TEST_F(LookupTest, APointWinsOnlyWhenStrictlyCloserThanTheNode) {
    ScatterData.SetNext(90, 90, 1, nullptr, 0);
    ScatterData.SetNext(80, 80, 1, nullptr, 0);
    ScatterData.SetNext(35, 25, 1, nullptr, 0);  // 5 from the click, as is node (25, 25)
    EXPECT_EQ(At(30, 25, Options(true, true)), Result(1, 1));
    ScatterData.SetFlags(2, 1);  // a point left out of generation is still drawn and found
    ScatterData.SetNext(34, 25, 1, nullptr, 0);
    EXPECT_EQ(At(30, 25, Options(true, true)), Result(3, -1));
}

// Clicks near node (25, 25) with a point placed exactly as far on the
// other side of the click: distances whose squares are not whole numbers,
// and in every one of these ties the node wins.
TEST_F(LookupTest, APointExactlyAsFarAsTheNodeLeavesTheNode) {
    ContourOptionsType both = Options(true, true);
    int pointWins = 0;
    for (int dx = 1; dx <= 12; ++dx)
        for (int dy = 1; dy <= 12; ++dy) {
            const int X = 1900 + dx, Y = 4900 - dy;
            ScatterData.Reset();
            ScatterData.SetNext(90, 90, 1, nullptr, 0);
            ScatterData.SetNext(80, 80, 1, nullptr, 0);
            ScatterData.SetNext(2 * unScaleX(X) - 25, 2 * unScaleY(Y) - 25, 1, nullptr, 0);  // the node mirrored
            xyInfo2d(X, Y, both);
            long ix = -2, iy = -2;
            GetxyInfo(ix, iy);
            if (Result(ix, iy) != Result(1, 1)) ++pointWins;
        }
    EXPECT_EQ(pointWins, 0);
}

TEST_F(LookupTest, NothingDrawnToFindGivesNoResultAndNoReport) {
    ContourOptionsType labelsOnly{};
    labelsOnly.HiddenGrid = 0;
    labelsOnly.LabelZ = 1;
    for (float p : {10.0f, 90.0f, 50.0f}) ScatterData.SetNext(p, p, 1, nullptr, 0);
    EXPECT_EQ(At(50, 50, labelsOnly), Result(-1, -1));

    ScatterData.Reset();
    ScatterData.SetNext(10, 10, 1, nullptr, 0);
    ScatterData.SetNext(20, 20, 1, nullptr, 0);  // two points are never drawn
    EXPECT_EQ(At(10, 10, Options(false, true)), Result(-1, -1));
    EXPECT_TRUE(platform->boxes.empty());
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);
}

TEST_F(LookupTest, AClickOutsideTheVisibleAreaFindsTheNearestVisibleLines) {
    VisibleRect() = RECT{1900, 1900, 4900, 4900};  // lines 1 to 3 both ways, edges included
    EXPECT_EQ(At(0, 0, Options(true, false)), Result(1, 1));
    EXPECT_EQ(At(100, 100, Options(true, false)), Result(3, 3));
    long ix = -1, iy = -1;
    VisibleRect() = RECT{0, 0, 100, 100};  // no line visible: index 0, twice the extent
    EXPECT_FLOAT_EQ(NearestGridLines(50, 50, ix, iy), 200 * 200 * 2);
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(iy, 0);
}

}  // namespace

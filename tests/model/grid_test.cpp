/*
 * Checks how scattered data get their grid: the automatic size from point count and ratio, the
 * positions of the lines, and the refusal of data or increments that cannot carry a grid. The
 * usual path loads points into ScatterData, sizes Zgrid with New or DefaultGridSize, calls
 * InitializeGrid and reads the result back from Zgrid and the recorded platform. Some cases call
 * SetGridXY directly to choose origins and increments. Points, grid and ratio are global, so the
 * fixture empties the point store and sets the ratio to 4 around each case.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "gridgen/XPAND.h"
#include "model/GRID.h"
#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "views/PAINTCON_levels.h"

namespace {

// BoxTexts is compared with these as whole strings, so the doubled space here and the trailing
// blanks of the next two count.
const std::string message5 = "The input data had less than 3 data points and was  ignored.";
const std::string message7 = "Input data spans no range in x or y - ignored. ";
const std::string message21 = "The Automatic Grid Size ratio must be a number between 1 and 20. ";

class GridSetupTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        GridSizeRatio(4);
        ScatterData.Reset();
    }
    void TearDown() override {
        GridSizeRatio(4);
        ScatterData.Reset();
    }
    // Points are appended to what the store holds, so a case that loads a second data set has to
    // call Reset in between.
    static void AddPoints(std::initializer_list<std::array<float, 3>> points) {
        for (const auto& p : points) ScatterData.SetNext(p[0], p[1], p[2], nullptr, 0);
    }
    // Stays null; it is handed to InitializeGrid and is also the key under which the platform's
    // title is looked up.
    HWND window = nullptr;
};

TEST_F(GridSetupTest, DefaultGridSizeAimsAtRatioNodesPerPointWithin10And125) {
    struct Case {
        long points;
        int ratio;
        int side;
    };
    // The side is sqrt(points x ratio) held within 10 and 125: 1000 x 4 gives 63.2 and so 63, 10 x
    // 4 gives 6.3 and is raised to 10, 3999 x 4 gives 126.5 and is cut to 125.
    const Case cases[] = {
        {3, 1, 10}, {10, 4, 10}, {1000, 4, 63}, {2500, 4, 100}, {3999, 4, 125}, {4000, 4, 125}, {1000000, 20, 125},
    };
    for (const Case& c : cases) {
        ScatterData.Reset();
        for (long i = 0; i < c.points; ++i) ScatterData.SetNext(float(i), float(i), 0, nullptr, 0);
        GridSizeRatio(c.ratio);
        DefaultGridSize();
        EXPECT_EQ(Zgrid.xsize(), c.side) << c.points << " points, ratio " << c.ratio;
        EXPECT_EQ(Zgrid.ysize(), c.side) << c.points << " points, ratio " << c.ratio;
    }
    // Being held at a bound is no error and brings up no message.
    EXPECT_TRUE(platform->boxes.empty());
}

TEST_F(GridSetupTest, GridSizeRatioIsHeldWithin1And20) {
    // Each call returns the ratio in force before it, and a call without an argument only reads.
    // So 25 returns the 7 just set and leaves 20, and 0 leaves 1; these two bring up the message,
    // while the bounds 20 and 1 themselves are accepted.
    EXPECT_EQ(GridSizeRatio(7), 4);
    EXPECT_EQ(GridSizeRatio(25), 7);
    EXPECT_EQ(GridSizeRatio(), 20);
    EXPECT_EQ(GridSizeRatio(0), 20);
    EXPECT_EQ(GridSizeRatio(), 1);
    EXPECT_EQ(GridSizeRatio(20), 1);
    EXPECT_EQ(GridSizeRatio(1), 20);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{message21, message21}));
}

TEST_F(GridSetupTest, LinesLieEvenlyFromTheDataMinimumToItsMaximum) {
    // Ten lines leave nine intervals, so the increments are 90 / 9 = 10 in x and 9 / 9 = 1 in y.
    AddPoints({{0, 0, 1}, {90, 9, 2}, {45, 3, 3}});
    Zgrid.New(10, 10);
    ASSERT_EQ(InitializeGrid(window), 1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Zgrid.x(i), 10.0f * i);
        EXPECT_EQ(Zgrid.y(i), 1.0f * i);
        for (int j = 0; j < 10; ++j) EXPECT_EQ(Zgrid.z(i, j), -99999.0f);
    }
    EXPECT_TRUE(platform->boxes.empty());
}

TEST_F(GridSetupTest, LinesAreAccumulatedInSinglePrecision) {
    Zgrid.New(125, 3);
    const float origin = 1000.7f, increment = 0.3f;
    SetGridXY(origin, increment, 0, 1);
    float expected = origin;
    // Near 1000 neighbouring floats lie about 0.00006 apart, so every added 0.3 is rounded and the
    // sum drifts from origin + i x increment. Without at least one such difference the comparison
    // would pass for either way of computing.
    bool differsFromProduct = false;
    for (int i = 0; i < 125; ++i) {
        EXPECT_EQ(Zgrid.x(i), expected) << i;
        if (expected != float(double(origin) + double(increment) * i)) differsFromProduct = true;
        expected = expected + increment;
    }
    EXPECT_TRUE(differsFromProduct) << "the case does not tell accumulation from multiplication";
}

// Points on one line of x (or y) cannot carry a grid: they are refused like
// too few points, and the layout of the data set before is not laid over them.
TEST_F(GridSetupTest, DataWithoutExtentAreRefused) {
    Zgrid.New(10, 10);
    // Leaves a recognisable x increment of 2 behind, which must still be there after the refusal
    // although the points are gone and the grid is back to 2 lines.
    SetGridXY(5, 2, 7, 3);
    AddPoints({{4, 0, 1}, {4, 9, 2}, {4, 3, 3}});
    EXPECT_EQ(InitializeGrid(window), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{message7});
    EXPECT_EQ(ScatterData.Size(), 0);
    EXPECT_EQ(Zgrid.xsize(), 2);
    EXPECT_EQ(GridXincrement, 2.0f);
}

TEST_F(GridSetupTest, SetGridXYClearsEveryNodeWithoutTouchingTheRange) {
    Zgrid.New(4, 3);
    Zgrid.zset(1, 1, 2);
    Zgrid.zset(2, 2, 8);
    // The arguments are x origin, x increment, y origin, y increment: x(3) is -1 + 3 x 0.5 = 0.5
    // and y(2) is 3 + 2 x 2 = 7.
    SetGridXY(-1, 0.5f, 3, 2);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Zgrid.z(i, j), -99999.0f);
    EXPECT_EQ(Zgrid.zmin(), 2.0f);
    EXPECT_EQ(Zgrid.zmax(), 8.0f);
    EXPECT_EQ(Zgrid.x(3), 0.5f);
    EXPECT_EQ(Zgrid.y(2), 7.0f);
}

// Grid lines are kept in single precision: lines that would leave its range
// (an origin of -inf, or lines running past the largest float) are refused
// with message 20 or 30 and leave the grid as it was.
TEST_F(GridSetupTest, LinesBeyondTheFloatRangeAreRefused) {
    const std::string message20 = "The increment for the x or y grid coordinate should be greater than zero. ";
    const std::string message30 = "The number of grid lines in the x or y direction is less than 3 or very large.  ";
    struct Case {
        float xorigin, xincrement, yorigin, yincrement;
        const std::string* message;  // null: accepted
    };
    const float inf = INFINITY;
    // There are ten x lines but only three y lines. A y increment of 3.4e38 already fails at the
    // third line, while 3.3e38 plus nine steps of 1e36 ends at 3.39e38, just below the largest
    // float of about 3.4028e38.
    const Case cases[] = {
        {1000, 1e38f, 2000, 1, &message30},  // the fifth line is inf
        {-inf, 1, 0, 1, &message30},         // a start of -3e38 once made a float
        {0, 1, 0, 3.4e38f, &message30},     {0, inf, 0, 1, &message20},    {0, NAN, 0, 1, &message20},
        {0, 1, NAN, 1, &message30},         {-3e38f, 1, 0, 1, &message20},  // -3e38 + 1 is -3e38: the lines coincide
        {-3.4e38f, 2e37f, 0, 1, nullptr},                                   // from -3.4e38 up to -2.8e38: all finite
        {3.3e38f, 1e36f, 0, 1, nullptr},
    };
    for (const Case& c : cases) {
        platform->boxes.clear();
        Zgrid.New(10, 3);
        // Lays out a known grid again for each case, so that a refusal can be seen to keep it:
        // x(3) = 5 + 3 x 2 = 11 and y(2) = 7 + 2 x 3 = 13.
        SetGridXY(5, 2, 7, 3);
        const int set = SetGridXY(c.xorigin, c.xincrement, c.yorigin, c.yincrement);
        if (c.message == nullptr) {
            EXPECT_EQ(set, 1) << c.xorigin << " " << c.xincrement;
            EXPECT_TRUE(platform->boxes.empty());
            for (int i = 0; i < 10; ++i) EXPECT_TRUE(std::isfinite(Zgrid.x(i))) << i;
            continue;
        }
        EXPECT_EQ(set, 0) << c.xorigin << " " << c.xincrement;
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{*c.message}) << c.xorigin << " " << c.xincrement;
        EXPECT_EQ(Zgrid.x(3), 11.0f);
        EXPECT_EQ(Zgrid.y(2), 13.0f);
        EXPECT_EQ(GridXincrement, 2.0f);
    }
}

// Data whose extent fits a float but whose grid lines, added up, would not
// keep the previous layout, like data without extent.
TEST_F(GridSetupTest, DataWhoseLinesWouldLeaveTheFloatRangeKeepThePreviousLayout) {
    Zgrid.New(125, 125);
    SetGridXY(5, 2, 7, 3);
    AddPoints({{-3.4028e38f, 0, 1}, {0, 9, 2}, {-1, 3, 3}});
    EXPECT_EQ(InitializeGrid(window), 1);
    for (int i = 0; i < 125; ++i) ASSERT_TRUE(std::isfinite(Zgrid.x(i))) << i;
    ScatterData.Reset();
    AddPoints({{0, 0, 1}, {3.4028e38f, 9, 2}, {1, 3, 3}});
    platform->boxes.clear();
    EXPECT_EQ(InitializeGrid(window), 1);
    for (int i = 0; i < 125; ++i) ASSERT_TRUE(std::isfinite(Zgrid.x(i))) << i;
}

TEST_F(GridSetupTest, InitializeGridResetsTheUndefinedValueAndTheLevelCount) {
    // Both settings are moved off their defaults first, so the values read afterwards must come
    // from InitializeGrid.
    XpandUndefinedZ(-5);
    ShownLevels.NumberOfContours = 37;
    AddPoints({{0, 0, 1}, {1, 1, 2}, {2, 0, 3}});
    DefaultGridSize();
    EXPECT_EQ(InitializeGrid(window), 1);
    EXPECT_EQ(XpandUndefinedZ(), -99999.0f);
    EXPECT_EQ(ShownLevels.NumberOfContours, 10);
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);
}

TEST_F(GridSetupTest, FewerThanThreePointsGoBackToTheStartupState) {
    AddPoints({{0, 0, 1}, {5, 5, 2}});
    // Normalization and title are given leftovers of an earlier data set, which the return to the
    // startup state has to wipe.
    xNormalization = 100;
    szTitle[0] = 'T';
    szTitle[1] = '\0';
    Zgrid.New(10, 10);
    EXPECT_EQ(InitializeGrid(window), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{message5});
    EXPECT_EQ(ScatterData.Size(), 0);
    EXPECT_EQ(Zgrid.xsize(), 2);
    EXPECT_EQ(Zgrid.z(1, 1), -99.0f);
    EXPECT_EQ(Zgrid.x(1), 1.0f);
    EXPECT_EQ(xNormalization, 0.0);
    EXPECT_STREQ(szTitle, "");
    EXPECT_EQ(platform->titles[window], "Tessoral");
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);  // the hourglass does not stay
}

}  // namespace

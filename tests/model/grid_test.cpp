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
    static void AddPoints(std::initializer_list<std::array<float, 3>> points) {
        for (const auto& p : points) ScatterData.SetNext(p[0], p[1], p[2], nullptr, 0);
    }
    HWND window = nullptr;
};

TEST_F(GridSetupTest, DefaultGridSizeAimsAtRatioNodesPerPointWithin10And125) {
    struct Case {
        long points;
        int ratio;
        int side;
    };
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
    EXPECT_TRUE(platform->boxes.empty());
}

TEST_F(GridSetupTest, GridSizeRatioIsHeldWithin1And20) {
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
    bool differsFromProduct = false;
    for (int i = 0; i < 125; ++i) {
        EXPECT_EQ(Zgrid.x(i), expected) << i;
        if (expected != float(double(origin) + double(increment) * i)) differsFromProduct = true;
        expected = expected + increment;
    }
    EXPECT_TRUE(differsFromProduct) << "the case does not tell accumulation from multiplication";
}

TEST_F(GridSetupTest, DataWithoutExtentKeepThePreviousLayout) {
    Zgrid.New(10, 10);
    SetGridXY(5, 2, 7, 3);
    AddPoints({{4, 0, 1}, {4, 9, 2}, {4, 3, 3}});
    EXPECT_EQ(InitializeGrid(window), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{message7});
    EXPECT_EQ(Zgrid.x(0), 5.0f);
    EXPECT_EQ(Zgrid.x(9), 23.0f);
    EXPECT_EQ(Zgrid.y(9), 34.0f);
    EXPECT_EQ(GridXincrement, 2.0f);
}

TEST_F(GridSetupTest, SetGridXYClearsEveryNodeWithoutTouchingTheRange) {
    Zgrid.New(4, 3);
    Zgrid.zset(1, 1, 2);
    Zgrid.zset(2, 2, 8);
    SetGridXY(-1, 0.5f, 3, 2);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Zgrid.z(i, j), -99999.0f);
    EXPECT_EQ(Zgrid.zmin(), 2.0f);
    EXPECT_EQ(Zgrid.zmax(), 8.0f);
    EXPECT_EQ(Zgrid.x(3), 0.5f);
    EXPECT_EQ(Zgrid.y(2), 7.0f);
}

TEST_F(GridSetupTest, InitializeGridResetsTheUndefinedValueAndTheLevelCount) {
    XpandUndefinedZ(-5);
    NumberOfContours = 37;
    AddPoints({{0, 0, 1}, {1, 1, 2}, {2, 0, 3}});
    DefaultGridSize();
    EXPECT_EQ(InitializeGrid(window), 1);
    EXPECT_EQ(XpandUndefinedZ(), -99999.0f);
    EXPECT_EQ(NumberOfContours, 10);
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);
}

TEST_F(GridSetupTest, FewerThanThreePointsGoBackToTheStartupState) {
    AddPoints({{0, 0, 1}, {5, 5, 2}});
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

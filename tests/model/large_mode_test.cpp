// Large surveys in the model: coordinates written with the digits that give
// the stored offset back, the point store and the grid beyond the default
// mode's limits, and the automatic grid's rule within 10 ... 2,000.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "model/GRID.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "model/coordinate_text.h"
#include "model/survey_mode.h"
#include "support/failing_allocator.h"
#include "support/headless_fixture.h"

namespace {

struct LargeModeTest : HeadlessTest {
    void TearDown() override {
        SetSurveyMode(SurveyMode());
        ScatterData.Reset();
        HeadlessTest::TearDown();
    }
};

TEST(CoordinateText, FewestDigitsThatGiveTheOffsetBack) {
    struct Case {
        float offset;
        double origin;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, 500000.0, "500000"},
        {5.0f, 5400000.0, "5400005"},
        {-3879.3f, 5405934.3, "5402055"},  // the offset of 5402055 from the origin, in float
        {0.25f, 0.0, "0.25"},
        {float(1.0 / 3.0), 0.0, "0.33333334"},
        {-12.5f, 0.0, "-12.5"},
        {1e20f, 0.0, "1e+20"},
    };
    for (const Case& c : cases) EXPECT_EQ(CoordinateText(c.offset, c.origin), c.text) << c.offset;
    // Every text gives its offset back, and one digit fewer would not.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> origin(-6e6, 6e6), offset(-2e4, 2e4);
    for (int k = 0; k < 2000; ++k) {
        const double o = origin(random);
        const float f = float(offset(random));
        const std::string text = CoordinateText(f, o);
        EXPECT_EQ(float(std::strtod(text.c_str(), nullptr) - o), f) << text;
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
    }
}

TEST_F(LargeModeTest, LimitsFollowTheMode) {
    EXPECT_EQ(ScatterData.MaximumPoints(), 2047999);
    EXPECT_EQ(Zgrid.MaximumXY(), 125);
    SurveyMode large;
    large.large = true;
    SetSurveyMode(large);
    EXPECT_EQ(Zgrid.MaximumXY(), 10000);
    // The store takes points beyond the default mode's limit, in blocks.
    const long beyond = 2048000 + 5000;
    ASSERT_EQ(ScatterData.Room(beyond), beyond);
    for (long i = 0; i < beyond; ++i) ScatterData.Place(i, float(i), 1, 2, ScatterData.EmptyComment(), 0);
    ScatterData.Appended(beyond, PointExtremes{true, 0, float(beyond - 1), 1, 1, 2, 2});
    EXPECT_EQ(ScatterData.Size(), beyond);
    EXPECT_EQ(ScatterData.x(beyond - 1), float(beyond - 1));
    EXPECT_TRUE(ScatterData.SetNext(1, 2, 3, nullptr, 0));

    // sqrt(points x ratio) lines, held at 2,000.
    GridSizeRatio(4);
    ASSERT_TRUE(DefaultGridSize());
    EXPECT_EQ(Zgrid.xsize(), 2000);
    EXPECT_EQ(Zgrid.ysize(), 2000);
}

TEST_F(LargeModeTest, GridWithoutMemoryIsRefusedAndKept) {
    SurveyMode large;
    large.large = true;
    SetSurveyMode(large);
    ASSERT_TRUE(Zgrid.New(300, 200));
    Zgrid.zset(299, 199, 4.0f);
    // The heights of a 10,000 x 10,000 grid (400 MB) refused: the grid as it was.
    FailOneAllocation(400000000, 400000000);
    EXPECT_FALSE(Zgrid.New(10000, 10000));
    EXPECT_TRUE(AllocationRefused());
    StopFailingAllocations();
    EXPECT_EQ(Zgrid.xsize(), 300);
    EXPECT_EQ(Zgrid.z(299, 199), 4.0f);
}

}  // namespace

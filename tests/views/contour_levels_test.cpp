/*
 * Checks how ContourLinesSet fills a ContourLevels, either from the height range of Zgrid or from
 * a start, an increment and an end, and when the saved lines of the 2d map and the surface are
 * dropped. Zgrid, the two stores and the surface ratio are globals, so the fixture sets the ratio
 * and empties the stores around each test. Tests put one entry into a store with SetNext and look
 * at its size afterwards: 0 means the call reset it, 1 that it left it alone.
 */
#include "views/PAINTCON_levels.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"

namespace {

class ContourLevelsTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        PaintSurfaceRatio(60);
        PaintContourReset();
    }
    // Running the set-up again leaves a ratio of 60 and empty stores to whichever test comes next.
    void TearDown() override { SetUp(); }

    // A 2 x 2 grid whose heights span zmin .. zmax.
    static void GridRange(float zmin, float zmax) {
        Zgrid.New(2, 2);
        Zgrid.zset(0, 0, zmin);
        Zgrid.zset(1, 0, zmax);
        Zgrid.zset(0, 1, zmin);
        Zgrid.zset(1, 1, zmin);
    }

    std::vector<float> Levels() const { return {levels.ContourLines, levels.ContourLines + levels.NumberOfContours}; }

    ContourLevels levels;  // the start-up value: ten levels at 0, every fifth highlighted
};

TEST_F(ContourLevelsTest, EvenLevelsStartFivePercentUpAndSpanNinetyPercent) {
    GridRange(0, 100);
    SavedLines2d.SetNext(1, 1, 0);
    SavedLines3d.SetNext(1, 1, 0);
    ContourLinesSet(levels);
    // The margin is 5% of the range and the step a tenth of the remaining 90%: 5, then 9 more each
    // time, up to 5 + 9 * 9 = 86. The upper bound 95 is not a level itself.
    EXPECT_EQ(Levels(), (std::vector<float>{5, 14, 23, 32, 41, 50, 59, 68, 77, 86}));
    EXPECT_EQ(SavedLines2d.Size(), 0);
    EXPECT_EQ(SavedLines3d.Size(), 0);

    levels.ContourLines[1] = 777;
    levels.NumberOfContours = 1;
    GridRange(20, 60);
    ContourLinesSet(levels);
    // The range is now 40, so the first level is 20 + 0.05 * 40 = 22.
    EXPECT_EQ(levels.ContourLines[0], 22);
    EXPECT_EQ(levels.ContourLines[1], 777);  // entries beyond the count keep their values
    EXPECT_TRUE(platform->boxes.empty());
}

TEST_F(ContourLevelsTest, FlatGridLeavesLevelsAndStoresAlone) {
    GridRange(0, 100);
    ContourLinesSet(levels);
    const std::vector<float> before = Levels();
    // A range of zero leaves no room to spread levels, so the call must keep both the old levels
    // and the lines traced from them.
    GridRange(42, 42);
    SavedLines2d.SetNext(1, 1, 0);
    ContourLinesSet(levels);
    EXPECT_EQ(Levels(), before);
    EXPECT_EQ(SavedLines2d.Size(), 1);
}

// The arguments of one stepped call and the grid's maximum, followed by the expected number of
// levels and the last of them.
struct SteppedCase {
    float start, increment, end, zmax;
    int count;
    float last;
};

// gtest finds this by its name and signature and uses it to describe a parameter in its output, in
// place of the raw bytes.
void PrintTo(const SteppedCase& c, std::ostream* os) {
    *os << c.start << " by " << c.increment << " to " << c.end << ", zmax " << c.zmax;
}

class SteppedLevelsTest : public ContourLevelsTest, public ::testing::WithParamInterface<SteppedCase> {};

TEST_P(SteppedLevelsTest, StepsUpToTheEndOrTheGridMaximum) {
    SteppedCase c = GetParam();
    GridRange(0, c.zmax);
    SavedLines2d.SetNext(1, 1, 0);
    ContourLinesSet(levels, c.start, c.increment, c.end);
    // The count must be right before it serves as an index below, hence ASSERT.
    ASSERT_EQ(levels.NumberOfContours, c.count);
    EXPECT_EQ(levels.ContourLines[0], c.start);
    // Repeated steps of 0.1f gather rounding errors, so the last level is compared with a
    // tolerance, while the first must be exactly the start.
    EXPECT_NEAR(levels.ContourLines[c.count - 1], c.last, 1e-4);
    for (int k = 1; k < c.count; ++k) EXPECT_GT(levels.ContourLines[k], levels.ContourLines[k - 1]);
    EXPECT_EQ(SavedLines2d.Size(), 0);
    EXPECT_TRUE(platform->boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Examples, SteppedLevelsTest,
                         ::testing::Values(SteppedCase{10, 10, 50, 100, 5, 50},     // ends at end
                                           SteppedCase{10, 10, 500, 100, 10, 100},  // the candidate 110 passes zmax
                                           SteppedCase{150, 10, 500, 100, 1, 150},  // the first level always stays
                                           SteppedCase{0, 1, 1000, 1000, 100, 99},  // at most 100 levels
                                           SteppedCase{0, 0.1f, 1, 100, 11,
                                                       1},  // half a step keeps end despite rounding
                                           SteppedCase{-20, 10, 0, 100, 3, 0}));  // levels below the grid stay

TEST_F(ContourLevelsTest, SteppedLevelsReportBadArgumentsAndStillEnd) {
    GridRange(0, 100);
    float start = 60, increment = 0, end = 50;
    // 60 > 50 breaks the first condition and the zero increment the second. Each gives its own
    // box, in this order, and the call must still return with a usable count although the level
    // cannot advance.
    ContourLinesSet(levels, start, increment, end);
    ASSERT_EQ(platform->boxes.size(), 2u);
    EXPECT_NE(platform->boxes[0].text.find("in file PAINTCON: \"start <= end\""), std::string::npos);
    EXPECT_NE(platform->boxes[1].text.find("in file PAINTCON: \"increment > 0.0\""), std::string::npos);
    EXPECT_GE(levels.NumberOfContours, 1);
    EXPECT_LE(levels.NumberOfContours, ContourLevels::MaxContourLines);
    EXPECT_EQ(start, 60);  // arguments are not changed
}

TEST_F(ContourLevelsTest, HighlightRuleMarksEveryNthLevel) {
    struct Case {
        int period;
        // Indices count from 0, so period 5 marks the fifth and tenth levels, 4 and 9. A period
        // above the ten levels marks none.
        std::vector<int> highlighted;
    } cases[] = {{5, {4, 9}}, {3, {2, 5, 8}}, {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, {100, {}}};
    for (const Case& c : cases) {
        levels.PenHighLite = std::int16_t(c.period);
        std::vector<int> found;
        for (int k = 0; k < 10; ++k)
            if (levels.Highlighted(k)) found.push_back(k);
        EXPECT_EQ(found, c.highlighted) << "period " << c.period;
    }
}

// PaintSurfaceRatio returns the percentage that held before the call; without an argument it
// changes nothing. New values are limited to 0..200, and ZRatio follows as a hundredth of them:
// 250 becomes 200 and 2.0, -5 becomes 0.
TEST_F(ContourLevelsTest, SurfaceRatioIsLimitedAndResetsOnlyTheSurfaceStore) {
    EXPECT_EQ(PaintSurfaceRatio(), 60);
    EXPECT_FLOAT_EQ(ZRatio, 0.6f);
    SavedLines2d.SetNext(1, 1, 0);
    SavedLines3d.SetNext(1, 1, 0);
    EXPECT_EQ(PaintSurfaceRatio(250), 60);
    EXPECT_EQ(SurfaceRatio, 200);
    EXPECT_FLOAT_EQ(ZRatio, 2.0f);
    // The ratio stretches heights on the surface, so the flat map's lines stay valid.
    EXPECT_EQ(SavedLines2d.Size(), 1);
    EXPECT_EQ(SavedLines3d.Size(), 0);
    EXPECT_EQ(PaintSurfaceRatio(-5), 200);
    EXPECT_EQ(PaintSurfaceRatio(), 0);
    EXPECT_EQ(ZRatio, 0.0f);
}

TEST_F(ContourLevelsTest, ResetEmptiesBothStores) {
    SavedLines2d.SetNext(1, 1, 0);
    SavedLines3d.SetNext(1, 1, 0);
    PaintContourReset();
    EXPECT_EQ(SavedLines2d.Size(), 0);
    EXPECT_EQ(SavedLines3d.Size(), 0);
}

}  // namespace

// Only the range is a float: margin and increment stay double and the running
// level is rounded to float after each step.  Over 0 .. 1 a float margin and
// increment would give 0.22999999 for the third level.
TEST(ContourLevelsPrecision, MarginAndIncrementStayDouble) {
    Zgrid.New(2, 2);
    Zgrid.zset(0, 0, 0);
    Zgrid.zset(1, 0, 1);
    Zgrid.zset(0, 1, 0);
    Zgrid.zset(1, 1, 0);
    ContourLevels levels;
    ContourLinesSet(levels);
    // Compared exactly: the last three lie one float below 0.68f, 0.77f and 0.86f, because each
    // step starts from a level already rounded.
    const std::vector<float> expected = {
        0.05f, 0.14f, 0.23f, 0.32f, 0.41f, 0.5f, 0.59f, 0.6799999475479126f, 0.7699999213218689f, 0.8599998950958252f};
    EXPECT_EQ(std::vector<float>(levels.ContourLines, levels.ContourLines + 10), expected);
}

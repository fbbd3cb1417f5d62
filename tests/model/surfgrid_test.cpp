/*
 * Exercises the height grid: line positions set with xset and yset, heights set with zset, the
 * running height range, and the view transform that zratio switches on. While the transform is on,
 * positions are read relative to the first line, and heights are measured from the lowest one and
 * scaled. New rebuilds the grid, but for unchanged dimensions it resets only the range and the
 * transform. Reported errors arrive as message boxes recorded by the headless fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/SURFGRID.h"
#include "support/failing_allocator.h"
#include "support/headless_fixture.h"

namespace {

using SurfaceGridTest = HeadlessTest;

TEST_F(SurfaceGridTest, ConstructionNumbersTheGridLines) {
    SurfaceGrid grid(3, 2);
    EXPECT_EQ(grid.xsize(), 3);
    EXPECT_EQ(grid.ysize(), 2);
    EXPECT_EQ(grid.x(2), 2.0f);
    EXPECT_EQ(grid.y(1), 1.0f);
    EXPECT_EQ(grid.MaximumXY(), 125);
}

TEST_F(SurfaceGridTest, RangeCoversDefinedHeightsAndNeverNarrows) {
    SurfaceGrid grid(3, 3);
    grid.zset(0, 0, -5);  // undefined heights never enter the range
    EXPECT_EQ(grid.zmin(), 0.0f);
    EXPECT_EQ(grid.zmax(), 0.0f);
    grid.zset(0, 0, 5);
    grid.zset(1, 0, 3);
    // The range only widens: 1 becomes the minimum, but the maximum stays 5 although no cell holds
    // 5 now.
    grid.zset(0, 0, 1);  // overwrites the 5
    EXPECT_EQ(grid.zmin(), 1.0f);
    EXPECT_EQ(grid.zmax(), 5.0f);
    EXPECT_EQ(grid.z(0, 0), 1.0f);
    grid.zset(2, 2, 7);
    grid.zset(2, 1, 0.5f);
    EXPECT_EQ(grid.zmin(), 0.5f);
    EXPECT_EQ(grid.zmax(), 7.0f);
}

TEST_F(SurfaceGridTest, NewWithSameDimensionsKeepsContentsButResetsRangeAndTransform) {
    SurfaceGrid grid(4, 4);
    grid.xset(3, 30);
    grid.zset(1, 1, 9);
    grid.zratio(2);
    grid.New(4, 4);
    EXPECT_EQ(grid.x(3), 30.0f);
    // With the transform still on, 9 as the lowest height would map to 0, so reading 9 shows that
    // New switched it off.
    EXPECT_EQ(grid.z(1, 1), 9.0f);
    EXPECT_EQ(grid.zmin(), 0.0f);
    EXPECT_EQ(grid.zmax(), 0.0f);
    grid.zset(0, 0, 4);  // the first height after a reset sets both ends
    EXPECT_EQ(grid.zmin(), 4.0f);
    EXPECT_EQ(grid.zmax(), 4.0f);

    grid.New(6, 5);
    EXPECT_EQ(grid.xsize(), 6);
    EXPECT_EQ(grid.x(5), 5.0f);
    EXPECT_EQ(grid.y(4), 4.0f);
}

TEST_F(SurfaceGridTest, ViewTransformScalesHeightsToTheXExtent) {
    SurfaceGrid grid(2, 2);
    grid.xset(0, 10);
    grid.xset(1, 20);
    grid.yset(0, 3);
    grid.yset(1, 4);
    grid.zset(0, 0, 0);
    grid.zset(1, 1, 5);
    grid.zset(0, 1, -99999);
    // The scale is the ratio times the x extent over the z range: 2 x (20 - 10) / (5 - 0) = 4. The
    // undefined height stays out of the range.
    grid.zratio(2);
    EXPECT_EQ(grid.x(0), 0.0f);
    EXPECT_EQ(grid.x(1), 10.0f);
    EXPECT_EQ(grid.y(0), 0.0f);
    EXPECT_EQ(grid.zmax(), 20.0f);  // zscale 4
    EXPECT_EQ(grid.zmap(2.5f), 10.0f);
    EXPECT_LT(grid.z(0, 1), 0.0f);  // undefined stays negative
    float x = 15, y = 3.5f, z = 1;
    // A free point goes through the same transform: 15 - 10, 3.5 - 3 and (1 - 0) x 4.
    grid.map(x, y, z);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(y, 0.5f);
    EXPECT_EQ(z, 4.0f);

    grid.zratio(-1);  // offsets again, the scale kept
    EXPECT_EQ(grid.zmax(), 20.0f);
    // A ratio of 0 turns the transform off, so the stored values read back unchanged.
    grid.zratio(0);
    EXPECT_EQ(grid.x(0), 10.0f);
    EXPECT_EQ(grid.y(1), 4.0f);
    EXPECT_EQ(grid.z(1, 1), 5.0f);
    EXPECT_EQ(grid.zmax(), 5.0f);
}

// The scale is worked out in double: 0.6 x 100 / 10 is 6 once rounded to a
// float, while a float product and quotient leave 6.0000005.
TEST_F(SurfaceGridTest, ViewTransformScaleIsComputedInDouble) {
    SurfaceGrid grid(2, 2);
    grid.xset(0, 0);
    grid.xset(1, 100);
    grid.zset(0, 0, 0);
    grid.zset(1, 1, 10);
    grid.zratio(float(60 * 0.01));
    EXPECT_EQ(grid.zmap(1), 6.0f);
    EXPECT_EQ(grid.zmax(), 60.0f);
}

TEST_F(SurfaceGridTest, FlatGridKeepsTheScaleUnderAPositiveRatio) {
    SurfaceGrid grid(2, 2);
    grid.zset(0, 0, 3);
    // One height gives a z range of 0, which cannot serve as a divisor, so the scale stays at 1
    // and zmap only subtracts the lowest height: 4 - 3 = 1.
    grid.zratio(2);
    EXPECT_EQ(grid.zmap(3), 0.0f);
    EXPECT_EQ(grid.zmap(4), 1.0f);
}

TEST_F(SurfaceGridTest, TooManyLinesKeepOnly125StoredColumns) {
    SurfaceGrid grid(125, 2);
    EXPECT_EQ(grid.z(125, 0), -99999.0f);
    // Stored columns end at index 124, so this write is dropped without a message and the range
    // stays empty.
    grid.zset(125, 0, 7);
    EXPECT_EQ(grid.zmax(), 0.0f);
    EXPECT_TRUE(platform->boxes.empty());

    grid.New(130, 3);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_NE(platform->boxes[0].text.find("in file SURFGRID: \"nx <= MaxXYdimension\""), std::string::npos);
    EXPECT_EQ(grid.xsize(), 130);
    grid.xset(129, 1.5f);
    EXPECT_EQ(grid.x(129), 1.5f);
    grid.zset(127, 1, 4);
    EXPECT_EQ(grid.z(127, 1), -99999.0f);
    grid.collapse();
    EXPECT_EQ(grid.xsize(), 125);
    EXPECT_EQ(grid.ysize(), 3);
}

TEST_F(SurfaceGridTest, IndexErrorsAreReportedAndStoreNothing) {
    SurfaceGrid grid(2, 2);
    // The condition reported for zset covers only negative indices, while those for xset and yset
    // include the upper bound.
    grid.zset(-1, 0, 5);
    grid.xset(2, 5);
    grid.yset(-1, 5);
    EXPECT_EQ(grid.zmax(), 0.0f);
    EXPECT_EQ(grid.x(1), 1.0f);
    ASSERT_EQ(BoxTexts().size(), 3u);
    EXPECT_NE(BoxTexts()[0].find("\"(i>=0) && (j>=0)\""), std::string::npos);
    EXPECT_NE(BoxTexts()[1].find("\"(i<nx) && (i>=0)\""), std::string::npos);
    EXPECT_NE(BoxTexts()[2].find("\"(i<ny) && (i>=0)\""), std::string::npos);
}

TEST_F(SurfaceGridTest, AGridWithoutMemoryIsReportedAndTheOldGridStays) {
    SurfaceGrid grid(3, 2);
    grid.xset(2, 40);
    grid.zset(2, 1, 7);
    // The height matrix of a 100 x 80 grid is the one allocation of 32,000 bytes.
    FailOneAllocation(32000, 32000);
    // The refused New has to leave sizes, lines and heights as they were, so the old grid may be
    // given up only once the new matrix exists.
    grid.New(100, 80);
    ASSERT_TRUE(AllocationRefused());
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_NE(BoxTexts()[0].find("\"zgrid != 0\""), std::string::npos);
    EXPECT_EQ(grid.xsize(), 3);
    EXPECT_EQ(grid.ysize(), 2);
    EXPECT_EQ(grid.x(2), 40.0f);
    EXPECT_EQ(grid.z(2, 1), 7.0f);
    grid.New(100, 80);  // with memory again
    EXPECT_EQ(grid.xsize(), 100);
    EXPECT_EQ(grid.x(99), 99.0f);
}

}  // namespace

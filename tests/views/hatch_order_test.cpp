/*
 * Checks the order in which the cells of a grid are drawn for a given turn. HatchOctant reduces
 * the turn to one of eight sectors of 45 degrees, HatchOrderRow makes loop starts, steps and
 * nesting from the sector and the grid size, and HatchTraverse calls back for each cell (i, j).
 * The last test compares that order with the depths Rotate computes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "views/HATCH.h"
#include "views/ROTATE.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells Traversal(float turn, int nx, int ny) {
    Cells cells;
    HatchTraverse(HatchOrderRow(HatchOctant(turn), nx, ny), [&](int i, int j) { cells.emplace_back(i, j); });
    return cells;
}

TEST(HatchOrderTest, OctantOfTheTurnReducedIntoOneTurn) {
    // Each sector includes its lower bound. Far turns wrap: 32767 = 91 * 360 + 7 gives 0, and
    // -32768 leaves -8, thus 352 and 7. For -1e-9f, adding 360 in float would round to a full 360,
    // yet the result must be 7.
    const std::pair<float, int> cases[] = {
        {0, 0},    {35, 0},   {44.9f, 0}, {45, 1},     {90, 2},    {134, 2},   {180, 4},    {269, 5},
        {315, 7},  {359, 7},  {360, 0},   {405, 1},    {-30, 7},   {-45, 7},   {-90, 6},    {-300, 1},
        {-360, 0}, {-400, 7}, {32767, 0}, {-32768, 7}, {65535, 0}, {-0.5f, 7}, {-1e-9f, 7},
    };
    for (const auto& [turn, octant] : cases) EXPECT_EQ(HatchOctant(turn), octant) << turn;
}

// A 3 x 3 grid has the cells (1..2, 1..2).
TEST(HatchOrderTest, RowsAndColumnsOfTheOctant) {
    EXPECT_EQ(Traversal(35, 3, 3), (Cells{{1, 2}, {2, 2}, {1, 1}, {2, 1}}));  // rows outer, from the top
    EXPECT_EQ(Traversal(45, 3, 3), (Cells{{1, 2}, {1, 1}, {2, 2}, {2, 1}}));  // columns outer
    EXPECT_EQ(Traversal(405, 3, 3), Traversal(45, 3, 3));
    EXPECT_EQ(Traversal(100, 3, 3), (Cells{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    EXPECT_EQ(Traversal(150, 3, 3), (Cells{{1, 1}, {2, 1}, {1, 2}, {2, 2}}));
    EXPECT_EQ(Traversal(200, 3, 3), (Cells{{2, 1}, {1, 1}, {2, 2}, {1, 2}}));
    EXPECT_EQ(Traversal(250, 3, 3), (Cells{{2, 1}, {2, 2}, {1, 1}, {1, 2}}));
    EXPECT_EQ(Traversal(300, 3, 3), (Cells{{2, 2}, {2, 1}, {1, 2}, {1, 1}}));
    EXPECT_EQ(Traversal(-90, 3, 3), Traversal(270, 3, 3));
    EXPECT_EQ(Traversal(330, 3, 3), (Cells{{2, 2}, {1, 2}, {2, 1}, {1, 1}}));
}

TEST(HatchOrderTest, EveryCellOnceAndNoneOnAOneLineGrid) {
    for (int octant = 0; octant < 8; ++octant) {
        Cells cells;
        HatchTraverse(HatchOrderRow(octant, 5, 4), [&](int i, int j) { cells.emplace_back(i, j); });
        EXPECT_EQ(cells.size(), 12u);
        // Indexed by j * 5 + i; row 0 and column 0 stay unused because cells count from 1.
        std::vector<int> seen(5 * 4, 0);
        for (const auto& [i, j] : cells) {
            // Stops the test before a bad cell could index outside seen.
            ASSERT_TRUE(i >= 1 && i <= 4 && j >= 1 && j <= 3);
            ++seen[j * 5 + i];
        }
        for (int i = 1; i < 5; ++i)
            for (int j = 1; j < 4; ++j) EXPECT_EQ(seen[j * 5 + i], 1);
        EXPECT_TRUE(Traversal(float(octant * 45), 1, 4).empty());
        EXPECT_TRUE(Traversal(float(octant * 45), 4, 1).empty());
        EXPECT_TRUE(Traversal(float(octant * 45), 0, 0).empty());
    }
}

// Seen from above, each octant draws back to front: along both loops the
// depth of the cells grows (larger depth is nearer the eye), and the outer
// index is the one that changes the depth most.
TEST(HatchOrderTest, CellsAreDrawnFromTheBackToTheFront) {
    for (int octant = 0; octant < 8; ++octant) {
        // The middle of the octant: at its bounds a loop may not change the depth, or both may
        // change it equally, and the strict comparisons would fail.
        const float turn = 45.0f * octant + 22.5f;
        // Sets the state Rotate works with, so it must come before any call of depth.
        RotateInitialize(turn, 35, 0);
        auto depth = [](int i, int j) {
            // Rotate changes its arguments in place and leaves the depth in r; j goes in as the
            // first coordinate and i as the second.
            float p = float(j), q = float(i), r = 0;  // a flat grid with unit spacing
            Rotate(p, q, r);
            return r;
        };
        const HatchOrderType row = HatchOrderRow(octant, 6, 6);
        const float alongI = depth(row.istart + row.istep, row.jstart) - depth(row.istart, row.jstart);
        const float alongJ = depth(row.istart, row.jstart + row.jstep) - depth(row.istart, row.jstart);
        EXPECT_GT(alongI, 0) << turn;
        EXPECT_GT(alongJ, 0) << turn;
        // With rows outer, j is the outer index.
        if (row.order == HatchRowsOuter)
            EXPECT_GT(alongJ, alongI) << turn;
        else
            EXPECT_GT(alongI, alongJ) << turn;
    }
}

}  // namespace

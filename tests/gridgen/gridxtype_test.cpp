// The point index: capacity, sort order (including the order it leaves among
// equal keys) and search.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "base/parallel.h"
#include "gridgen/GRIDXTYP.h"
#include "support/headless_fixture.h"

namespace {

struct Cell {
    int ix, iy;
};

// The Shell sort as the index must perform it, on a plain vector, written
// out independently of the index's own code.
std::vector<GridXType::Entry> ReferenceShellSort(std::vector<GridXType::Entry> a) {
    const long n = long(a.size());
    long h = 1;
    while (n / 9 >= h) h = 3 * h + 1;
    for (; h > 0; h /= 3) {
        for (long i = h; i < n; ++i) {
            const GridXType::Entry t = a[i];
            long j = i;
            for (; j >= h && a[j - h].NodeKey > t.NodeKey; j -= h) a[j] = a[j - h];
            a[j] = t;
        }
    }
    return a;
}

std::vector<long> PointsOf(GridXType& index, int ix, int iy) {
    std::vector<long> points;
    for (int n = 0;; ++n) {
        const long p = index.Search(ix, iy, n);
        if (p < 0) break;
        points.push_back(p);
    }
    return points;
}

using GridXTypeTest = HeadlessTest;

TEST_F(GridXTypeTest, SearchOnEmptyIndexFindsNothing) {
    GridXType index(0);
    EXPECT_EQ(index.Search(0, 0, 0), -1);
    index.New(10);
    index.Sort();
    EXPECT_EQ(index.Search(3, 4, 0), -1);
    EXPECT_EQ(index.BlocksAllocated(), 1);
}

// Ten entries start the sort with h = 4: the order left among equal keys is
// not the input order, and keys run x index first ((1,124) before (2,0)).
TEST_F(GridXTypeTest, SortLeavesTheShellSortOrderAmongEqualKeys) {
    const Cell cells[10] = {{1, 2}, {1, 124}, {1, 124}, {1, 2}, {2, 0}, {1, 124}, {2, 0}, {1, 124}, {1, 124}, {1, 2}};
    GridXType index(0);
    index.New(10);
    for (long p = 0; p < 10; ++p) index.setnext(p, cells[p].ix, cells[p].iy);
    index.Sort();

    EXPECT_EQ(PointsOf(index, 1, 2), (std::vector<long>{0, 9, 3}));
    EXPECT_EQ(PointsOf(index, 1, 124), (std::vector<long>{2, 8, 1, 7, 5}));
    EXPECT_EQ(PointsOf(index, 2, 0), (std::vector<long>{6, 4}));
    EXPECT_EQ(index.entry(4).NodeKey, 10124);
    EXPECT_EQ(index.entry(8).NodeKey, 20000);
    EXPECT_TRUE(PointsOf(index, 1, 3).empty());
    EXPECT_TRUE(PointsOf(index, 0, 0).empty());
    EXPECT_TRUE(PointsOf(index, 3, 0).empty());
}

// Many duplicates over several blocks, the small sizes around the first
// increment thresholds, and sizes whose passes are cut into pieces by chains
// and by rows: entry for entry the order of the reference sort, on any
// number of threads.
TEST_F(GridXTypeTest, SortMatchesTheReferenceEntryForEntry) {
    // Layouts: sorted runs with noise (clustered), keys in reverse, one key
    // for all, and a few keys at random (duplicate soundings).
    const auto cellOf = [](int layout, long p, long count, std::mt19937& random) {
        switch (layout) {
        case 0: return Cell{int((p / 37 + random() % 3) % 125), int(random() % 125)};
        case 1: return Cell{int(124 - p * 125 / count), int(124 - p % 125)};
        case 2: return Cell{7, 7};
        default: return Cell{int(random() % 3), int(random() % 4)};
        }
    };
    const int savedThreads = WorkerThreads();
    GridXType index(0);
    for (const long count : {1L, 2L, 8L, 9L, 35L, 36L, 100L, 20011L, 70001L, 250000L}) {
        for (int layout = 0; layout < (count < 20000 ? 1 : 4); ++layout) {
            std::mt19937 random(7);
            std::vector<GridXType::Entry> input;
            for (long p = 0; p < count; ++p) {
                const Cell cell = cellOf(layout, p, count, random);
                input.push_back({GridXType::Key(cell.ix, cell.iy), std::int32_t(p)});
            }
            const std::vector<GridXType::Entry> expected = ReferenceShellSort(input);
            // Windows of one row at first make every pass by rows widen them.
            for (const auto& [threads, windowRows] : {std::pair{1, 0}, {2, 0}, {3, 0}, {15, 0}, {4, 1}}) {
                WorkerThreads(threads);
                GridXType::SortWindowRows(windowRows);
                index.New(count);
                for (const GridXType::Entry& e : input) index.setnext(e.Point, e.NodeKey / 10000, e.NodeKey % 10000);
                index.Sort();
                ASSERT_EQ(index.count(), count);
                long mismatches = 0;
                for (long k = 0; k < count; ++k) {
                    mismatches +=
                        index.entry(k).NodeKey != expected[k].NodeKey || index.entry(k).Point != expected[k].Point;
                }
                EXPECT_EQ(mismatches, 0) << "count " << count << ", layout " << layout << ", " << threads
                                         << " threads, windows of " << windowRows;
            }
        }
    }
    WorkerThreads(savedThreads);
    GridXType::SortWindowRows(0);
}

// A cell of three points is listed in sort order, then ends; a following
// search in another cell, and a return to the first, find the right points.
TEST_F(GridXTypeTest, SearchListsOneCellAndMovesToAnother) {
    GridXType index(0);
    index.New(6);
    index.setnext(10, 5, 5);
    index.setnext(11, 4, 0);
    index.setnext(12, 5, 5);
    index.setnext(13, 6, 1);
    index.setnext(14, 5, 5);
    index.setnext(15, 5, 6);
    index.Sort();

    EXPECT_EQ(index.Search(5, 5, 0), 10);
    EXPECT_EQ(index.Search(5, 5, 1), 12);
    EXPECT_EQ(index.Search(5, 5, 2), 14);
    EXPECT_EQ(index.Search(5, 5, 3), -1);
    EXPECT_EQ(index.Search(5, 6, 0), 15);
    EXPECT_EQ(index.Search(5, 6, 1), -1);
    EXPECT_EQ(index.Search(4, 0, 0), 11);
    EXPECT_EQ(index.Search(6, 1, 0), 13);
    EXPECT_EQ(index.Search(6, 1, 1), -1);  // the last entry: no read past Count
    EXPECT_EQ(index.Search(5, 5, 1), 12);
    EXPECT_EQ(index.Search(9, 9, 0), -1);
    EXPECT_EQ(index.Search(5, 5, 2), 14);
}

TEST_F(GridXTypeTest, CapacityGrowsInBlocksAndNeverShrinks) {
    GridXType index(0);
    EXPECT_EQ(index.BlocksAllocated(), 0);
    index.New(100000);
    EXPECT_EQ(index.BlocksAllocated(), 13);
    index.setnext(1, 2, 3);
    index.New(0);
    EXPECT_EQ(index.count(), 0);
    EXPECT_EQ(index.BlocksAllocated(), 13);
    EXPECT_EQ(index.Search(2, 3, 0), -1);
    index.New(50000);
    EXPECT_EQ(index.BlocksAllocated(), 13);
    index.New(GridXType::MaxEntries);
    EXPECT_EQ(index.BlocksAllocated(), 300);

    GridXType sized(16000);
    EXPECT_EQ(sized.BlocksAllocated(), 3);
    EXPECT_TRUE(platform->boxes.empty());
}

TEST_F(GridXTypeTest, SizesOutsideTheLimitsAreReported) {
    GridXType index(-1);
    EXPECT_EQ(index.BlocksAllocated(), 0);
    index.New(GridXType::MaxEntries + 1);
    EXPECT_EQ(index.BlocksAllocated(), 300);
    ASSERT_EQ(platform->boxes.size(), 2u);
    EXPECT_EQ(platform->boxes[0].caption, "Assertion Failure");
    EXPECT_NE(
        platform->boxes[0].text.find("in file GRIDXTYP: \"(Size > 0)&& (Size <= (long)BlockSize*(long)MaxBlocks)\""),
        std::string::npos);
    EXPECT_NE(platform->boxes[1].text.find("\"(Size > 0) && (Size <= (long)MaxBlocks*(long)BlockSize)\""),
              std::string::npos);
}

// Appending beyond the allocated blocks is refused, not written out of bounds.
TEST_F(GridXTypeTest, AppendBeyondTheBlocksIsRefused) {
    GridXType index(0);
    index.New(10);
    for (long p = 0; p < GridXType::BlockSize + 1; ++p) index.setnext(p, 0, 0);
    EXPECT_EQ(index.count(), GridXType::BlockSize);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_NE(platform->boxes[0].text.find("GRIDXTYP"), std::string::npos);
}

}  // namespace

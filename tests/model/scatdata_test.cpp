/*
 * Exercises the point store: points go in through SetNext, are read back by index and feed running
 * extremes, of which zAdjust shifts only those of z. The tests also cover the ownership of
 * comments, reuse after Reset and growth past one block of storage. A refused call shows a message
 * box, which the headless fixture records in platform->boxes, so the tests read that list to see
 * what was reported.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/SCATDATA.h"
#include "support/headless_fixture.h"

namespace {

using ScatDataTest = HeadlessTest;

TEST_F(ScatDataTest, EmptyStoreHasZeroExtremesAndOffset) {
    ScatData store;
    EXPECT_EQ(store.Size(), 0);
    EXPECT_EQ(store.MaximumPoints(), 2047999);
    for (float v :
         {store.xMin(), store.xMax(), store.yMin(), store.yMax(), store.zMin(), store.zMax(), store.zAdjust()})
        EXPECT_EQ(v, 0.0f);
    // An offset set on an empty store still moves the z extremes, here from 0 to 2.5.
    store.zAdjust(2.5f);
    EXPECT_EQ(store.zMin(), 2.5f);
    EXPECT_EQ(store.zMax(), 2.5f);
}

TEST_F(ScatDataTest, ExtremesFollowStoredValuesAndZAdjustShiftsOnlyZ) {
    ScatData store;
    store.SetNext(-3, 4, 10, nullptr, 0);  // the first point sets every extreme, negative or not
    EXPECT_EQ(store.xMin(), -3.0f);
    EXPECT_EQ(store.xMax(), -3.0f);
    EXPECT_EQ(store.zMin(), 10.0f);
    store.SetNext(5, -1, 2, nullptr, 0);
    store.SetNext(0, 0, 7, nullptr, 0);
    EXPECT_EQ(store.xMin(), -3.0f);
    EXPECT_EQ(store.xMax(), 5.0f);
    EXPECT_EQ(store.yMin(), -1.0f);
    EXPECT_EQ(store.yMax(), 4.0f);
    EXPECT_EQ(store.zMin(), 2.0f);
    EXPECT_EQ(store.zMax(), 10.0f);

    // The z values 10 and 2 now read as 15 and 7, and the z extremes move with them.
    store.zAdjust(5);
    EXPECT_EQ(store.z(1), 7.0f);
    EXPECT_EQ(store.zMin(), 7.0f);
    EXPECT_EQ(store.zMax(), 15.0f);
    EXPECT_EQ(store.xMin(), -3.0f);
    EXPECT_EQ(store.yMax(), 4.0f);
    EXPECT_EQ(store.x(1), 5.0f);
}

TEST_F(ScatDataTest, RecordsKeepTheirValuesAcrossTheBlockBoundary) {
    ScatData store;
    // Two full blocks and five points more, so the last index falls in a third block.
    const long n = ScatData::Blocksize * 2 + 5;
    for (long i = 0; i < n; ++i)
        store.SetNext(float(i), float(-i), float(i % 97), ("p" + std::to_string(i)).c_str(), (unsigned char)(i & 1));
    ASSERT_EQ(store.Size(), n);
    // The indices lie on both sides of 2048 and 4096. Each field has its own formula, so a value
    // read from the wrong record or field shows up.
    for (long i : {0L, 2046L, 2047L, 2048L, 2049L, 4095L, 4096L, n - 1}) {
        EXPECT_EQ(store.x(i), float(i)) << i;
        EXPECT_EQ(store.y(i), float(-i)) << i;
        EXPECT_EQ(store.z(i), float(i % 97)) << i;
        EXPECT_EQ(store.flags(i), i & 1) << i;
        EXPECT_STREQ(store.comment(i), ("p" + std::to_string(i)).c_str()) << i;
    }
}

TEST_F(ScatDataTest, CommentsAreOwnedCopiesAndNeverNull) {
    ScatData store;
    char text[] = "original";
    store.SetNext(1, 1, 1, text, 0);
    store.SetNext(2, 2, 2, nullptr, 0);
    // The caller's buffer changes after the call, which would show through if SetNext had kept the
    // pointer.
    std::strcpy(text, "changed!");
    EXPECT_STREQ(store.comment(0), "original");
    ASSERT_NE(store.comment(1), nullptr);
    EXPECT_STREQ(store.comment(1), "");

    // Replacing twice leaves only the last text.
    store.SetComment(0, "first");
    store.SetComment(0, "second");
    EXPECT_STREQ(store.comment(0), "second");
    store.SetComment(0, nullptr);
    ASSERT_NE(store.comment(0), nullptr);
    EXPECT_STREQ(store.comment(0), "");
    store.SetComment(1, "now one");
    EXPECT_STREQ(store.comment(1), "now one");
}

TEST_F(ScatDataTest, ResetKeepsBlocksAndLeavesNoStaleComments) {
    ScatData store;
    // These points leave comments, extremes and an offset behind for Reset to clear. The two
    // points stored afterwards reuse indices 0 and 1, where an old comment would show.
    for (int i = 0; i < 3000; ++i) store.SetNext(float(i), 0, 0, "old comment", 1);
    store.zAdjust(3);
    store.Reset();
    EXPECT_EQ(store.Size(), 0);
    EXPECT_EQ(store.zAdjust(), 0.0f);
    EXPECT_EQ(store.xMax(), 0.0f);
    EXPECT_EQ(store.zMin(), 0.0f);
    store.SetNext(9, 8, 7, nullptr, 0);
    store.SetNext(1, 2, 3, "new", 0);
    EXPECT_EQ(store.Size(), 2);
    EXPECT_STREQ(store.comment(0), "");
    EXPECT_STREQ(store.comment(1), "new");
    EXPECT_EQ(store.xMin(), 1.0f);  // the extremes start afresh
    EXPECT_EQ(store.xMax(), 9.0f);
}

TEST_F(ScatDataTest, SetFlagsOutsideTheStoreIsReportedAndWritesNothing) {
    ScatData store;
    store.SetNext(1, 1, 1, nullptr, 0);
    store.SetFlags(0, FlagNotForGeneration);
    EXPECT_EQ(store.flags(0), FlagNotForGeneration);
    // With one point stored, 1 is the first index past the end and -1 the last before the start;
    // both fail the same check.
    store.SetFlags(1, 1);
    store.SetFlags(-1, 1);
    ASSERT_EQ(platform->boxes.size(), 2u);
    for (const auto& box : platform->boxes) {
        EXPECT_EQ(box.caption, "Assertion Failure");
        EXPECT_NE(box.text.find("in file SCATDATA: \"i < size\""), std::string::npos) << box.text;
    }
}

TEST_F(ScatDataTest, AFullStoreRefusesThePointAfterItsCapacity) {
    ScatData store;
    const long capacity = ScatData::Blocksize * ScatData::MaxBlocks;
    for (long i = 0; i < capacity; ++i) store.SetNext(1, 1, 1, nullptr, 0);
    EXPECT_TRUE(platform->boxes.empty());
    // The store is full, so this point is dropped and the size stays at the capacity.
    store.SetNext(2, 2, 2, "lost", 0);
    EXPECT_EQ(store.Size(), capacity);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_NE(platform->boxes[0].text.find("\"size < (long)Blocksize*(long)MaxBlocks\""), std::string::npos);
}

}  // namespace

/*
 * Drives a two-dimensional array of one-bit switches through clearing, setting and reading.
 * SwitchClear both sizes the array and empties it, so a test calls it before touching a switch.
 * Reported errors reach the tests as message boxes recorded by the headless platform, which is why
 * an empty box list counts as success.
 */
#include "contour/SWITCHES.h"

#include <gtest/gtest.h>

#include "support/headless_fixture.h"

namespace {

class SwitchesTest : public HeadlessTest {
protected:
    SwitchArray switches;
};

TEST_F(SwitchesTest, SetReportsWhetherTheSwitchWasAlreadySet) {
    switches.SwitchClear(5, 4);
    EXPECT_EQ(switches.SwitchGet(3, 2), 0);
    EXPECT_EQ(switches.SwitchSet(3, 2), 0);
    EXPECT_EQ(switches.SwitchSet(3, 2), 1);
    EXPECT_EQ(switches.SwitchGet(3, 2), 1);
    // Only that bit: its neighbours in the row, the column and the bit
    // layout (bit p = j * 5 + i) stay clear.
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 5; ++i)
            if (i != 3 || j != 2) {
                EXPECT_EQ(switches.SwitchGet(i, j), 0) << i << "," << j;
            }
    EXPECT_TRUE(platform->boxes.empty());
}

TEST_F(SwitchesTest, ClearEmptiesEverySwitchAndSizesTheArray) {
    switches.SwitchClear(125, 125);
    // 125 * 125 = 15625 bits need 1953.125 bytes, rounded up to 1954.
    EXPECT_EQ(switches.SwitchArrayBytes(), 1954);
    // The last of these, (124, 124), is bit 15624 and lies in the final byte, so the clear below
    // has to reach the array's end.
    for (int j = 0; j < 125; ++j) switches.SwitchSet(124, j);
    switches.SwitchClear(125, 125);
    for (int j = 0; j < 125; ++j) EXPECT_EQ(switches.SwitchGet(124, j), 0);
    switches.SwitchClear(0, 0);
    EXPECT_EQ(switches.SwitchArrayBytes(), 0);
}

// Fewer than 8 switches still get an array of their own.
TEST_F(SwitchesTest, GridsSmallerThanEightNodesKeepAValidArray) {
    switches.SwitchClear(2, 3);
    EXPECT_EQ(switches.SwitchArrayBytes(), 1);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 2; ++i) EXPECT_EQ(switches.SwitchSet(i, j), 0);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 2; ++i) EXPECT_EQ(switches.SwitchGet(i, j), 1);
    switches.SwitchClear(1, 1);
    EXPECT_EQ(switches.SwitchSet(0, 0), 0);
    EXPECT_TRUE(platform->boxes.empty());
}

// A switch outside the array is reported and reads as set, so that a trace
// stops instead of running on.
TEST_F(SwitchesTest, SwitchOutsideTheArrayIsReported) {
    switches.SwitchClear(4, 4);
    struct Case {
        // With 4 by 4 switches, (0, 4) is bit 16, just past the two bytes. (4, 0) would be bit 4,
        // which belongs to (0, 1), so the row length must be checked as well as the position.
        int i, j;
    } cases[] = {{0, 4}, {4, 0}, {-1, 0}, {0, -1}};
    for (const Case& c : cases) {
        platform->boxes.clear();
        EXPECT_EQ(switches.SwitchSet(c.i, c.j), 1);
        EXPECT_EQ(switches.SwitchGet(c.i, c.j), 1);
        ASSERT_EQ(platform->boxes.size(), 2u);
        EXPECT_EQ(platform->boxes[0].caption, "Assertion Failure");
        EXPECT_NE(platform->boxes[0].text.find("in file SWITCHES: \"CharPosition < SizeOfBitArray\""),
                  std::string::npos)
            << platform->boxes[0].text;
    }
    switches.SwitchClear(0, 0);
    platform->boxes.clear();
    EXPECT_EQ(switches.SwitchGet(0, 0), 1);
    EXPECT_EQ(platform->boxes.size(), 1u);
}

TEST_F(SwitchesTest, NonPositiveRowLengthIsReported) {
    // The product of -2 and -4 is a positive 8, so the size alone would not show the bad row
    // length.
    switches.SwitchClear(-2, -4);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_NE(platform->boxes[0].text.find("\"FirstDimension > 0\""), std::string::npos);
    EXPECT_EQ(switches.SwitchArrayBytes(), 0);
}

}  // namespace

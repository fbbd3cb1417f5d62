#include "contour/SAVELINE.h"

#include <gtest/gtest.h>

#include "support/headless_fixture.h"

namespace {

const char* const Message16 =
    "Out of memory storage for contour line segments (not all contour segments will be redrawn) . "
    "Use a smaller grid size or fewer contour lines. ";

class SaveLineTest : public HeadlessTest {};

TEST_F(SaveLineTest, EntriesReadBackWithTheirPenAndSign) {
    SaveLineType store;
    EXPECT_EQ(store.Size(), 0);
    store.SetNext(-400, 6400, 0);
    store.SetNext(32767, -32768, 2);
    store.SetNext(40000, -40000, 255);
    ASSERT_EQ(store.Size(), 3);
    EXPECT_EQ(store.x(0), -400);
    EXPECT_EQ(store.y(0), 6400);
    EXPECT_EQ(store.Pen(0), 0);
    EXPECT_EQ(store.x(1), 32767);
    EXPECT_EQ(store.y(1), -32768);
    EXPECT_EQ(store.Pen(1), 2);
    EXPECT_EQ(store.Pen(2), 255);
    EXPECT_EQ(store.x(2), 32767);  // held at the 16-bit edge
    EXPECT_EQ(store.y(2), -32768);
}

// The 64,000th point is kept and warns once; later points are dropped
// silently.  After a reset the store fills again, and warns again.
TEST_F(SaveLineTest, CapacityIsSixtyFourThousandWithOneWarningPerFilling) {
    SaveLineType store;
    for (int filling = 0; filling < 2; ++filling) {
        platform->boxes.clear();
        for (long k = 0; k < SaveLineType::SaveLineMax - 1; ++k) store.SetNext(int(k % 7000), int(k / 7000), 1);
        EXPECT_TRUE(platform->boxes.empty());
        store.SetNext(-1, -2, 2);
        ASSERT_EQ(store.Size(), 64000);
        EXPECT_EQ(store.x(63999), -1);
        EXPECT_EQ(store.Pen(63999), 2);
        ASSERT_EQ(platform->boxes.size(), 1u);
        EXPECT_EQ(platform->boxes[0].caption, "Tessoral");
        EXPECT_EQ(platform->boxes[0].text, Message16);
        store.SetNext(9, 9, 1);
        store.SetNext(9, 9, 1);
        EXPECT_EQ(store.Size(), 64000);
        EXPECT_EQ(platform->boxes.size(), 1u);
        EXPECT_EQ(store.x(63998), int(63998 % 7000));
        store.Reset();
        EXPECT_EQ(store.Size(), 0);
    }
}

TEST_F(SaveLineTest, ResetEmptiesAndBlockZeroServesTheNextPoints) {
    SaveLineType store;
    for (int k = 0; k < 2500; ++k) store.SetNext(k, -k, 1);
    store.Reset();
    EXPECT_EQ(store.Size(), 0);
    store.SetNext(11, 12, 0);
    store.Reset();
    store.Reset();
    store.SetNext(13, 14, 2);
    ASSERT_EQ(store.Size(), 1);
    EXPECT_EQ(store.x(0), 13);
    EXPECT_EQ(store.y(0), 14);
    EXPECT_EQ(store.Pen(0), 2);
    // Blocks beyond the first come back as the store grows again.
    for (int k = 1; k < 2500; ++k) store.SetNext(k, -k, 1);
    EXPECT_EQ(store.y(2499), -2499);
}

}  // namespace

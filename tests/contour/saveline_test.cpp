#include "contour/SAVELINE.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "support/failing_allocator.h"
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

// The store grows block by block past the 64,000 entries a fixed table
// once held, keeps the order of its entries and warns of nothing.
TEST_F(SaveLineTest, GrowsAsNeededAndKeepsTheOrder) {
    SaveLineType store;
    for (int filling = 0; filling < 2; ++filling) {
        const long count = filling == 0 ? 200000 : 70001;
        for (long k = 0; k < count; ++k) store.SetNext(int(k % 7001), -int(k / 7001), int(k % 3));
        ASSERT_EQ(store.Size(), count);
        long wrong = 0;
        for (long k = 0; k < count; ++k)
            if (store.x(k) != k % 7001 || store.y(k) != -(k / 7001) || store.Pen(k) != k % 3) ++wrong;
        EXPECT_EQ(wrong, 0);
        EXPECT_TRUE(platform->boxes.empty());
        store.Reset();
        EXPECT_EQ(store.Size(), 0);
    }
}

// Only memory running out stops the store: message 16 once, the entries
// kept so far stay, later ones are dropped (even once memory is back) until
// the store is reset.
TEST_F(SaveLineTest, AFailedAllocationShowsMessage16OnceAndKeepsWhatItHas) {
    SaveLineType store;
    for (int k = 0; k < 2500; ++k) store.SetNext(k, k, 1);
    FailOneAllocation(sizeof(std::int16_t) * 3 * SaveLineType::SaveLineBlock,
                      sizeof(std::int16_t) * 3 * SaveLineType::SaveLineBlock);
    for (int k = 2500; k < 3500; ++k) store.SetNext(k, k, 1);  // the fourth block is refused
    ASSERT_TRUE(AllocationRefused());
    store.SetNext(1, 1, 1);
    EXPECT_EQ(store.Size(), 3000);
    EXPECT_EQ(store.x(2999), 2999);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].caption, "Tessoral");
    EXPECT_EQ(platform->boxes[0].text, Message16);
    store.Reset();
    store.SetNext(7, 8, 2);
    EXPECT_EQ(store.Size(), 1);
    EXPECT_EQ(platform->boxes.size(), 1u);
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

#include <cmath>

#include "reader_fixture.h"

namespace {

using NOSReaderTest = ReaderFixture;

TEST(PackedAngles, ConvertDegDecRefusesPartsOutOfRange) {
    const double expected = 45 + 30 / 60.0 + 1525 * 0.01 / 3600.0;
    EXPECT_DOUBLE_EQ(ConvertDegDec(45301525), expected);
    EXPECT_DOUBLE_EQ(ConvertDegDec(-45301525), -expected);
    EXPECT_DOUBLE_EQ(ConvertDegDec(45306000), 45.5 + 60 / 3600.0);  // 60.00 seconds are accepted
    EXPECT_DOUBLE_EQ(ConvertDegDec(720600000), 721.0);
    EXPECT_DOUBLE_EQ(ConvertDegDec(0), 0.0);
    const long invalid[] = {45306100, 45610000, 721000000, -721000000, 4567890, -45306001, -45610000};
    for (long v : invalid) EXPECT_EQ(ConvertDegDec(v), 999.0) << v;
}

TEST(PackedAngles, ConvertDecDegSplitsWithoutCarry) {
    struct Case {
        double degrees;
        int d, m, hundredths;
        long packed;
    };
    const Case cases[] = {
        {45.5, 45, 30, 0, 45300000},
        {-0.5, 0, -30, 0, -300000},
        {45 + 30 / 60.0 + 1525 * 0.01 / 3600.0, 45, 30, 1525, 45301525},
        {-(45 + 30 / 60.0 + 1525 * 0.01 / 3600.0), -45, -30, -1525, -45301525},
        {10 + 59 / 60.0 + 59.999 / 3600.0, 10, 59, 6000, 10596000},  // rounds to 60.00 seconds, no carry
        {0.0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int d = -1, m = -1, h = -1;
        ConvertDecDeg(c.degrees, d, m, h);
        EXPECT_EQ(d, c.d) << c.degrees;
        EXPECT_EQ(m, c.m) << c.degrees;
        EXPECT_EQ(h, c.hundredths) << c.degrees;
        EXPECT_EQ(ConvertDecDeg(c.degrees), c.packed) << c.degrees;
    }
    // Whatever the value, the parts stay defined.
    for (double wild : {1e300, -1e300, std::nan("")}) {
        int d, m, h;
        ConvertDecDeg(wild, d, m, h);
        EXPECT_LE(std::abs(d), 32767);
    }
}

TEST_F(NOSReaderTest, ReadsPackedAnglesAsDecimalDegrees) {
    // Three records, the third spread over two lines.
    const std::string path = TestDataPath("readers_nos.txt");
    ASSERT_EQ(LoadFileNOSData(window, path.c_str()), 1);
    EXPECT_TRUE(platform->boxes.empty());
    EXPECT_EQ(NOSData, 1);
    ASSERT_EQ(ScatterData.Size(), 3);
    EXPECT_DOUBLE_EQ(xNormalization, ConvertDegDec(45301525));
    EXPECT_DOUBLE_EQ(yNormalization, ConvertDegDec(-122301000));
    EXPECT_FLOAT_EQ(ScatterData.x(1), float(ConvertDegDec(45302525) - ConvertDegDec(45301525)));
    EXPECT_FLOAT_EQ(ScatterData.y(2), float(ConvertDegDec(-122311000) - ConvertDegDec(-122301000)));
    EXPECT_EQ(ScatterData.zMax(), 20.25f);
    EXPECT_EQ(ScatterData.z(2), 0.0f);
}

TEST_F(NOSReaderTest, AnAngleOutOfRangeEndsTheInputWithoutAReadFailure) {
    const std::string path = Write("nos.txt",
                                   "45301525 -122301000 12.5\n45302525 -122302000 13\n45311525 -122311000 -7.25\n"
                                   "4567890 -122311000 1\n45321525 -122321000 2\n");
    ASSERT_EQ(LoadFileNOSData(window, path.c_str()), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Message17});
    EXPECT_EQ(ScatterData.Size(), 3);
}

TEST_F(NOSReaderTest, SkippedRecordsAreCountedButNotChecked) {
    KeepEveryNth(2);
    const std::string path = Write("nos.txt",
                                   "1000000 2000000 1\n4567890 1 1\n1100000 2000000 2\n4567890 1 1\n"
                                   "1200000 2100000 3\n0123 x 1\n");
    ASSERT_EQ(LoadFileNOSData(window, path.c_str()), 1);
    // The second field of record 6 is not an integer: even a skipped record must parse.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Failure(NOSFailure, path, 6)});
    EXPECT_EQ(ScatterData.Size(), 3);
    EXPECT_FLOAT_EQ(ScatterData.x(2), float(ConvertDegDec(1200000) - ConvertDegDec(1000000)));
}

TEST_F(NOSReaderTest, MetricDecimalsAreNotNOSData) {
    const std::string path = TestDataPath("readers_millions.txt");
    EXPECT_EQ(LoadFileNOSData(window, path.c_str()), 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Failure(NOSFailure, path, 1), Message5}));

    // Integer coordinates with parts in range are accepted as angles, leading zeros as decimals.
    const std::string integers = Write("integers.txt", "1000 2000 1\n01010 2010 2\n1020 02030 3\n");
    platform->boxes.clear();
    ASSERT_EQ(LoadFileNOSData(window, integers.c_str()), 1);
    EXPECT_TRUE(platform->boxes.empty());
    EXPECT_FLOAT_EQ(ScatterData.x(1), float(ConvertDegDec(1010) - ConvertDegDec(1000)));
}

}  // namespace

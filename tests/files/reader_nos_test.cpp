/*
 * Checks the loading of records whose first two fields are angles packed into integers, which
 * ConvertDegDec turns into decimal degrees. Two kinds of fault end the input differently: a field
 * that does not parse gives the read failure with its record number, an angle out of range gives
 * Message17 without one. The points stored before either fault are kept if there are at least
 * three.
 */
#include "model/packed_degrees.h"
#include "reader_fixture.h"

namespace {

using NOSReaderTest = ReaderFixture;

TEST_F(NOSReaderTest, ReadsPackedAnglesAsDecimalDegrees) {
    // Three records, the third spread over two lines.
    const std::string path = TestDataPath("readers_nos.txt");
    ASSERT_EQ(LoadFileNOSData(window, path.c_str()), 1);
    EXPECT_TRUE(platform->boxes.empty());
    EXPECT_EQ(NOSData, 1);
    ASSERT_EQ(ScatterData.Size(), 3);
    EXPECT_DOUBLE_EQ(xNormalization, ConvertDegDec(45301525));
    EXPECT_DOUBLE_EQ(yNormalization, ConvertDegDec(-122301000));
    // The difference is taken after conversion, in degrees; the packed integers cannot be
    // subtracted directly, since their digits do not count in one unit.
    EXPECT_FLOAT_EQ(ScatterData.x(1), float(ConvertDegDec(45302525) - ConvertDegDec(45301525)));
    EXPECT_FLOAT_EQ(ScatterData.y(2), float(ConvertDegDec(-122311000) - ConvertDegDec(-122301000)));
    EXPECT_EQ(ScatterData.zMax(), 20.25f);
    EXPECT_EQ(ScatterData.z(2), 0.0f);
}

TEST_F(NOSReaderTest, AnAngleOutOfRangeEndsTheInputWithoutAReadFailure) {
    // The fourth record holds the angle out of range. The fifth is good but must not be stored.
    const std::string path = Write("nos.txt",
                                   "45301525 -122301000 12.5\n45302525 -122302000 13\n45311525 -122311000 -7.25\n"
                                   "4567890 -122311000 1\n45321525 -122321000 2\n");
    ASSERT_EQ(LoadFileNOSData(window, path.c_str()), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Message17});
    EXPECT_EQ(ScatterData.Size(), 3);
}

TEST_F(NOSReaderTest, SkippedRecordsAreCountedButNotChecked) {
    KeepEveryNth(2);
    // Records 2 and 4 hold an angle that would end the input if kept, but pass because they are
    // skipped. Records 1, 3 and 5 are stored.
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

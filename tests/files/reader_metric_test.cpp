/*
 * Checks the loading of plain x y z numbers, where a record is the next three numbers however they
 * are spread over lines. The first record's x and y become the normalization that is subtracted
 * from the points, and z is shifted so that the lowest is 0. The tests follow these offsets, the
 * sampling, the record numbers in messages and the state left after a refused load.
 */
#include <cmath>

#include "reader_fixture.h"

namespace {

using MetricReaderTest = ReaderFixture;

TEST_F(MetricReaderTest, ReadsRecordsAcrossLines) {
    // "1 2 3 4 5 6", a blank line, "7 8", "9" (CR LF), "10<tab>11 12", and a
    // last line "13 14" whose z is missing: dropped without a message.
    const std::string path = TestDataPath("readers_across_lines.txt");
    ASSERT_EQ(LoadFileMetricData(window, path.c_str()), 1);
    EXPECT_TRUE(platform->boxes.empty());
    ASSERT_EQ(ScatterData.Size(), 4);
    EXPECT_EQ(NOSData, 0);
    // x and y are offsets from the first record (1, 2), z is the value read: the record 7 8 9
    // gives 6, 6, 9.
    const float expected[4][3] = {{0, 0, 3}, {3, 3, 6}, {6, 6, 9}, {9, 9, 12}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ScatterData.x(i), expected[i][0]) << i;
        EXPECT_EQ(ScatterData.y(i), expected[i][1]) << i;
        EXPECT_EQ(ScatterData.z(i) - ScatterData.zAdjust(), expected[i][2]) << i;
        EXPECT_STREQ(ScatterData.comment(i), "");
        EXPECT_EQ(ScatterData.flags(i), 0);
    }
    EXPECT_EQ(xNormalization, 1.0);
    EXPECT_EQ(yNormalization, 2.0);
    // The lowest z becomes 0 and the highest the z range of the file.
    EXPECT_EQ(ScatterData.zMin(), 0.0f);
    EXPECT_EQ(ScatterData.zMax(), 9.0f);
    EXPECT_EQ(Zgrid.xsize(), 10);
    EXPECT_EQ(Zgrid.x(0), 0.0f);
    EXPECT_EQ(Zgrid.x(9), 9.0f);
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);
    // rfind with start position 0 can match only at the beginning, so this tests that the title
    // starts with the text.
    EXPECT_EQ(platform->titles[window].rfind("Tessoral - " + path, 0), 0u);
}

TEST_F(MetricReaderTest, HeaderLineStopsTheInputAtRecordOne) {
    const std::string path = TestDataPath("readers_header.txt");
    EXPECT_EQ(LoadFileMetricData(window, path.c_str()), 0);
    // The header is not a number, so no record is stored, and the message about too few points
    // follows the read failure.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Failure(MetricFailure, path, 1), Message5}));
    ASSERT_EQ(platform->boxes.size(), 2u);
    EXPECT_EQ(platform->boxes[0].caption, "Read failure");
    EXPECT_EQ(platform->boxes[0].style, MB_ICONHAND | MB_OK | MB_TASKMODAL);
    EXPECT_EQ(platform->beeps.at(0), MB_ICONEXCLAMATION);
    // Back in the start-up state.
    EXPECT_EQ(ScatterData.Size(), 0);
    EXPECT_EQ(Zgrid.xsize(), 2);
    EXPECT_EQ(platform->titles[window], "Tessoral");
}

TEST_F(MetricReaderTest, SamplingStoresEveryNthRecordAndCountsSkippedOnes) {
    // Twelve records "r 10r r/2", record 11 has a bad y.
    KeepEveryNth(3);
    const std::string path = TestDataPath("readers_sampled.txt");
    EXPECT_EQ(LoadFileMetricData(window, path.c_str()), 1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Failure(MetricFailure, path, 11)});
    ASSERT_EQ(ScatterData.Size(), 4);  // records 1, 4, 7 and 10
    // Record 3i + 1 is stored as point i, less the first x of 1. The highest z is 10/2 - 1/2 =
    // 4.5.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ScatterData.x(i), float(3 * i)) << i;
    EXPECT_EQ(ScatterData.zMax(), 4.5f);

    // A fault in a skipped record is reported with that record's number.
    std::string content;
    // The comma makes record 5 faulty. With every third record kept, 5 is one of those passed
    // over.
    for (int r = 1; r <= 10; ++r) content += r == 5 ? "5 5,5 5\n" : std::to_string(r) + " 1 1\n";
    const std::string second = Write("five.txt", content);
    platform->boxes.clear();
    EXPECT_EQ(LoadFileMetricData(window, second.c_str()), 0);  // only records 1 and 4 were stored
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Failure(MetricFailure, second, 5), Message5}));
}

TEST_F(MetricReaderTest, MapCoordinatesInTheMillionsKeepCentimetres) {
    const std::string path = TestDataPath("readers_millions.txt");
    ASSERT_EQ(LoadFileMetricData(window, path.c_str()), 1);
    ASSERT_EQ(ScatterData.Size(), 4);
    // Between 4194304 and 8388608 a float moves in steps of 0.5, so these coordinates would lose
    // their decimals. The normalization is therefore a double, and only the small difference is
    // held as a float.
    EXPECT_EQ(xNormalization, 5123456.78);
    EXPECT_EQ(yNormalization, 6234567.12);
    EXPECT_EQ(ScatterData.x(0), 0.0f);
    EXPECT_EQ(ScatterData.y(0), 0.0f);
    EXPECT_NEAR(ScatterData.x(1), 0.34, 1e-6);
    EXPECT_NEAR(ScatterData.y(1), 0.77, 1e-6);
    EXPECT_NEAR(ScatterData.x(3), 0.01, 1e-6);
    // The offset is about 43.23, where floats lie some 4e-6 apart, hence a wider tolerance than
    // for the offsets below 1.
    EXPECT_NEAR(ScatterData.x(2) + xNormalization, 5123500.01, 1e-5);
    EXPECT_EQ(ScatterData.zMin(), 0.0f);
    EXPECT_EQ(ScatterData.zMax(), 2.25f);
    EXPECT_EQ(ScatterData.z(2), 0.0f);
}

TEST_F(MetricReaderTest, EveryStoredPointIsAReadNumberOnceNormalized) {
    // One line per record, with literals of every accepted form.
    const std::string path = Write("forms.txt",
                                   "+1 -2 3\n"
                                   "1. .5 -.5e+1\n"
                                   "1e2 2E-1 00012\n"
                                   "1e-999 -0 1.5e-45\n");
    ASSERT_EQ(LoadFileMetricData(window, path.c_str()), 1);
    EXPECT_TRUE(platform->boxes.empty());
    ASSERT_EQ(ScatterData.Size(), 4);
    const float adjust = ScatterData.zAdjust();
    EXPECT_EQ(ScatterData.x(1), 0.0f);
    EXPECT_EQ(ScatterData.y(1), 2.5f);
    EXPECT_EQ(ScatterData.z(1) - adjust, -5.0f);
    EXPECT_EQ(ScatterData.x(2), 99.0f);
    EXPECT_EQ(ScatterData.y(2), 2.2f);
    EXPECT_EQ(ScatterData.z(2) - adjust, 12.0f);
    EXPECT_EQ(ScatterData.x(3), -1.0f);  // 1e-999 reads as 0
}

}  // namespace

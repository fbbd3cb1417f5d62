/*
 * Checks the loading of lines of the form identifier,x,y,z,rest: how the comment and the flag of a
 * point are made, which lines count as faulty, and where a line ends. A fault stops the input at
 * its line and keeps the points before it, so the malformed cases put three good lines first, the
 * fewest points a load accepts.
 */
#include "reader_fixture.h"

namespace {

using DCAReaderTest = ReaderFixture;

TEST_F(DCAReaderTest, CommentIsTheIdentifierFollowedByTheRest) {
    // P17 (z 0), P18 (a blank before x), an empty identifier, a ten-character
    // identifier, a blank line, and a last line ending after z with no line end.
    const std::string path = TestDataPath("readers_dca.txt");
    ASSERT_EQ(LoadFileDCAData(window, path.c_str()), 1);
    EXPECT_TRUE(platform->boxes.empty());
    EXPECT_EQ(NOSData, 0);
    ASSERT_EQ(ScatterData.Size(), 5);
    // The comma stays when the identifier is empty. The last line stops right after z without a
    // comma, which leaves the identifier alone.
    const char* comments[] = {"P17,ECHO", "P18,ECHO,A", ",", "LONGNAME10,x y z", "P19"};
    // The fixture sets IgnoreZzero(1), which flags the points with z 0; the second load below,
    // with 0, flags none.
    const unsigned char flags[] = {1, 0, 0, 0, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(ScatterData.comment(i), comments[i]) << i;
        EXPECT_EQ(ScatterData.flags(i), flags[i]) << i;
    }
    EXPECT_EQ(xNormalization, 1000.5);
    EXPECT_EQ(yNormalization, 2000.25);
    EXPECT_EQ(ScatterData.x(1), 1.0f);
    EXPECT_EQ(ScatterData.y(4), 2.25f);
    EXPECT_EQ(ScatterData.zAdjust(), 1.5f);

    IgnoreZzero(0);
    ASSERT_EQ(LoadFileDCAData(window, path.c_str()), 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ScatterData.flags(i), 0) << i;
}

TEST_F(DCAReaderTest, MalformedLinesAreReportedWithTheirNumber) {
    const std::string good = "P1,1,2,3,a\nP2,2,3,4,b\nP3,3,1,5,c\n";
    struct Case {
        const char* name;
        std::string fourthLine;
    };
    // Ten characters are the longest identifier accepted, as LONGNAME10 above shows. Some cases
    // add a good line P5 after the fault: it must not be stored, since reading does not resume.
    const Case cases[] = {
        {"blank after x", "P4,1000.5 ,2,3,d\nP5,1,1,1,e\n"},
        {"letters in y", "P4,1,2y,3,d\n"},
        {"identifier of 11 characters", "ABCDEFGHIJK,1,2,3,d\n"},
        {"identifier of 12 characters", "ABCDEFGHIJKL,1,2,3,d\n"},
        {"no comma after z", "P4,1,2,3\nP5,1,1,1,e\n"},
        {"no comma after z on the last line", "P4,1,2,3\n"},
        {"two decimal points", "P4,1.2.3,2,3,d\n"},
        {"nan", "P4,nan,2,3,d\n"},
        {"z beyond float", "P4,1,2,1e39,d\n"},
    };
    for (const Case& c : cases) {
        platform->boxes.clear();
        const std::string path = Write("dca.txt", good + c.fourthLine);
        EXPECT_EQ(LoadFileDCAData(window, path.c_str()), 1) << c.name;
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{Failure(DCAFailure, path, 4)}) << c.name;
        EXPECT_EQ(ScatterData.Size(), 3) << c.name;
        EXPECT_STREQ(ScatterData.comment(2), "P3,c") << c.name;
    }
}

TEST_F(DCAReaderTest, SkippedLinesAreParsedInFull) {
    KeepEveryNth(2);
    // Record 2 would be skipped by the sampling, but its x is still parsed and stops the input,
    // leaving one point, too few for a load.
    const std::string path = Write("dca.txt", "P1,1,2,3,a\nP2,x,3,4,b\nP3,3,1,5,c\n");
    EXPECT_EQ(LoadFileDCAData(window, path.c_str()), 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Failure(DCAFailure, path, 2), Message5}));
}

// A line ends with a line feed, a carriage return and a line feed, or a
// carriage return alone; a rest beyond 100 characters is cut.
TEST_F(DCAReaderTest, EveryKindOfLineEndEndsARecordAndLongRestsAreCut) {
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        platform->boxes.clear();
        // The rest is counted from the comma after z, so 99 letters make exactly 100 characters
        // and must survive uncut. The doubled line end makes a blank line, which gives no point.
        const std::string path = Write("dca.txt", "P1,1,2,3," + std::string(150, 'r') + end + "P2,2,3,4," +
                                                      std::string(99, 's') + end + end + "P3,3,1,5,c" + end);
        ASSERT_EQ(LoadFileDCAData(window, path.c_str()), 1);
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(platform->boxes.empty()) << BoxTexts().front();
        ASSERT_EQ(ScatterData.Size(), 3);
        EXPECT_EQ(std::string(ScatterData.comment(0)), "P1," + std::string(99, 'r'));  // 100 characters of rest
        EXPECT_EQ(std::string(ScatterData.comment(1)), "P2," + std::string(99, 's'));  // no line end kept
        EXPECT_STREQ(ScatterData.comment(2), "P3,c");
    }
}

}  // namespace

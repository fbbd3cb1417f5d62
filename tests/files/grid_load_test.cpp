/*
 * Checks how a grid file is read into the program's global state: the grid, its map offsets, the
 * point store and the contour levels. Most tests first fill that state through MakeGrid with
 * values the file does not hold, then call LoadGridData and look at the globals, the message
 * boxes, the window title and the cursor. A load that returns 1 must have replaced the old state,
 * one that returns 0 must have kept the old grid. Order matters, since the globals and the
 * platform's recorded boxes carry over from one load to the next within a test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/UTILITYS.h"
#include "files/GRIDFILE.h"
#include "grid_fixture.h"
#include "platform/user.h"
#include "views/PAINTCON_levels.h"

namespace {

using GridLoadTest = GridFileFixture;

// The tolerance scales with the expected value: 1234.567 may be off by about 0.0012, while an
// expected 0 gives a tolerance of 0 and must be met exactly.
void ExpectRelativelyNear(float actual, float expected) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-6f) << "expected " << expected;
}

// A d x d grid file with grid lines 0, 1, ... and node values 1, 2, ...
std::string SquareGridText(int d) {
    // For d = 3 this gives a header "3 3 0", two lines "0 1 2 " and the nodes 1 to 9 on one line.
    // A line break follows each tenth node only, so that text ends in a blank. The last node is d
    // * d, which lets a caller tell that the whole file was read.
    std::string text = std::to_string(d) + " " + std::to_string(d) + " 0\n";
    for (int block = 0; block < 2; ++block) {
        for (int k = 0; k < d; ++k) text += std::to_string(k) + " ";
        text += "\n";
    }
    for (int k = 0; k < d * d; ++k) text += std::to_string(k + 1) + (k % 10 == 9 ? "\n" : " ");
    return text;
}

TEST_F(GridLoadTest, SavedGridLoadsBackWithValuesOffsetsAndZAdjust) {
    // Map coordinates in the millions; every value needs at most 7 digits.
    const std::vector<float> xs = Lines(5, 25), ys = Lines(4, 12.5f);
    // 2/3 has no finite decimal form, so it tests rounding to the written digits; -99999 marks an
    // undefined node and must survive as a value.
    const float heights[5][4] = {{0, 12.5f, 1234.567f, 0.001f},
                                 {3, -99999, 7.25f, 100},
                                 {2.0f / 3.0f, 5, 6, 7},
                                 {8, 9, 10, 11},
                                 {12, 13, 14, 15.5f}};
    MakeGrid(
        xs, ys, [&](int i, int j) { return heights[i][j]; }, 5431000.0, 512345.5, -1234.5f);
    const std::string first = folder + "/first.grd", second = folder + "/second.grd";
    // The answers are used in order: the first by the save below, the second by the save at the
    // end. The load is given its path, so it takes none.
    platform->fileAnswers = {first, second};
    ASSERT_EQ(SaveGridData(window), 1);

    MakeGrid(
        {0, 1, 2}, {0, 1, 2}, [](int, int) { return 1.0f; }, 7, 8, 9);  // something else in between
    // Both values differ from what a load leaves behind, so the checks for 0 and for ten levels
    // below cannot pass on old state.
    NOSData = 1;
    ShownLevels.NumberOfContours = 3;
    ASSERT_EQ(LoadGridData(window, first.c_str()), 1);

    EXPECT_TRUE(platform->boxes.empty());
    ASSERT_EQ(Zgrid.xsize(), 5);
    ASSERT_EQ(Zgrid.ysize(), 4);
    // The offsets come back from the file's first grid lines: x is written as 5431000 to 5431100
    // and read as 0 to 100 above an offset of 5431000.
    EXPECT_EQ(xNormalization, 5431000.0);
    EXPECT_EQ(yNormalization, 512345.5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Zgrid.x(i), xs[std::size_t(i)]);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(Zgrid.y(j), ys[std::size_t(j)]);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 4; ++j) ExpectRelativelyNear(Zgrid.z(i, j), heights[i][j]);
    // The relative tolerance would let this node be off by about 0.1, but the mark for an
    // undefined node has to match exactly.
    EXPECT_EQ(Zgrid.z(1, 1), -99999.0f);
    EXPECT_EQ(ScatterData.zAdjust(), -1234.5f);
    EXPECT_EQ(NOSData, 0);

    // The store holds the two corners at the lowest and highest node, as input values.
    ASSERT_EQ(ScatterData.Size(), 2);
    EXPECT_EQ(ScatterData.x(0), 0.0f);
    EXPECT_EQ(ScatterData.y(0), 0.0f);
    EXPECT_EQ(ScatterData.z(0), Zgrid.zmin());
    // Works out to a lowest height of 0: the undefined node's -99999 must not count as the
    // minimum. As an input value the corner is 0 + 1234.5, because the stored height already
    // includes the zAdjust of -1234.5.
    EXPECT_EQ(ScatterData.z(0) - ScatterData.zAdjust(), 0.0f + 1234.5f);
    EXPECT_EQ(ScatterData.x(1), 100.0f);
    EXPECT_EQ(ScatterData.y(1), 37.5f);
    EXPECT_FLOAT_EQ(ScatterData.z(1), Zgrid.zmax());  // (zmax - zAdjust) + zAdjust, rounded twice
    ExpectRelativelyNear(Zgrid.zmax(), 1234.567f);

    // Levels spread over the new range, the window titled after the file.
    EXPECT_EQ(ShownLevels.NumberOfContours, 10);
    // The first of the ten levels lies 5 percent up the range, here at about 61.7 between 0 and
    // 1234.567.
    EXPECT_FLOAT_EQ(ShownLevels.ContourLines[0], Zgrid.zmin() + 0.05f * (Zgrid.zmax() - Zgrid.zmin()));
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves open what follows the file name.
    EXPECT_EQ(platform->WindowTitle(window).rfind("Tessoral - " + first, 0), 0u);
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);

    // Saving the loaded grid again gives the same bytes.
    ASSERT_EQ(SaveGridData(window), 1);
    EXPECT_EQ(ReadWholeFile(second), ReadWholeFile(first));
}

TEST_F(GridLoadTest, HeaderWithoutZOffsetAndEitherLineEnd) {
    // The header has two numbers in each variant, and the blanks after "3 3" in the last must not
    // lead the reader on to the next line: taking its 0 as the z offset would leave 14 numbers for
    // the 15 needed. After the header, line breaks and empty lines carry no meaning.
    const std::string variants[] = {
        "3 3\n0 1 2\n\n10 11 12\n\n1 2 3 4 5 6 7 8 9",
        "3 3\r\n0 1 2 \r\n\r\n10 11 12 \r\n\r\n1 2 3 4 5 6 7 8 9 ",
        "3 3   \r\n0 1 2\n10 11 12\n1 2 3\n4 5 6\n7 8 9\n",
    };
    for (const std::string& text : variants) {
        SCOPED_TRACE(text);
        const std::string path = folder + "/nozadjust.grd";
        ASSERT_TRUE(WriteWholeFile(path, text));
        // A non-zero value left from before, to show that a header without a z offset sets it to
        // 0.
        ScatterData.zAdjust(5);
        ASSERT_EQ(LoadGridData(window, path.c_str()), 1);
        EXPECT_EQ(ScatterData.zAdjust(), 0.0f);
        EXPECT_EQ(yNormalization, 10.0);
        EXPECT_EQ(Zgrid.y(2), 2.0f);
        EXPECT_EQ(Zgrid.z(0, 0), 1.0f);
        EXPECT_EQ(Zgrid.z(0, 2), 3.0f);  // y index runs fastest in the file
        EXPECT_EQ(Zgrid.z(2, 0), 7.0f);
        EXPECT_EQ(Zgrid.z(2, 2), 9.0f);
    }
    EXPECT_TRUE(platform->boxes.empty());
}

TEST_F(GridLoadTest, DimensionsFrom3To125AreAccepted) {
    struct Case {
        int dimension;
        int result;
    };
    // Each limit is tried from both sides: 2 and 126 are refused, 3 and 125 load.
    for (const Case c : {Case{2, 0}, Case{3, 1}, Case{125, 1}, Case{126, 0}}) {
        SCOPED_TRACE(c.dimension);
        platform->boxes.clear();
        // Four grid lines is a size none of the cases has, so a size of 4 after a refusal proves
        // that the old grid is still there.
        MakeGrid({0, 1, 2, 3}, {0, 1, 2, 3}, [](int, int) { return 4.0f; });
        const std::string path = folder + "/square.grd";
        ASSERT_TRUE(WriteWholeFile(path, SquareGridText(c.dimension)));
        EXPECT_EQ(LoadGridData(window, path.c_str()), c.result);
        if (c.result == 1) {
            EXPECT_TRUE(platform->boxes.empty());
            EXPECT_EQ(Zgrid.xsize(), c.dimension);
            EXPECT_EQ(Zgrid.z(c.dimension - 1, c.dimension - 1), float(c.dimension * c.dimension));
        } else {
            ASSERT_EQ(platform->boxes.size(), 1u);
            EXPECT_EQ(platform->boxes[0].caption, "Read failure");
            EXPECT_EQ(Zgrid.xsize(), 4);
        }
    }
}

// Every damaged file gets the read-failure report and leaves the grid, the
// points and the offsets that were there.
TEST_F(GridLoadTest, DamagedFileIsReportedAndChangesNothing) {
    // The header and both grid line blocks are valid here, and nodes holds eight of the nine
    // values needed, so a row built from the two fails through its ninth value alone.
    const std::string good = "3 3 0\n0 1 2\n\n0 1 2\n\n";
    const std::string nodes = "1 2 3 4 5 6 7 8 ";
    struct Case {
        const char* what;
        std::string text;
    };
    // Some rows hold numbers that fit but results that do not: 1e39 fits a double but not a float,
    // x lines from -3e38 to 3e38 span 6e38, and a height of 3e38 less an offset of -3e38 is 6e38
    // too. The strings with NULs are given their length, as they would otherwise end at the first
    // one; "9\0" and "5" stand apart so that the 5 is not read as part of the octal escape.
    const Case cases[] = {
        {"trailing letter on a node", good + "1 2 3 4 1.5e+03x 6 7 8 9"},
        {"nan node", good + nodes + "nan"},
        {"infinite node", good + nodes + "inf"},
        {"node beyond float range", good + nodes + "1e999"},
        {"node beyond single precision", good + nodes + "1e39"},
        {"token of 60 characters", good + nodes + std::string(60, '1')},
        {"one node missing", good + nodes},
        {"ends inside the x block", "3 3 0\n0 1"},
        {"empty file", ""},
        {"only blanks", "   \n\n  "},
        {"binary garbage", std::string("\x7f"
                                       "ELF\x02\x01\x01\0\0\0\xff\xfe",
                                       13)},
        {"NUL inside a node", good + nodes +
                                  std::string("9\0"
                                              "5",
                                              3)},
        {"dimension not an integer", "3.5 3 0\n0 1 2\n\n0 1 2\n\n" + nodes + "9"},
        {"dimension in hexadecimal", "0x3 3 0\n0 1 2\n\n0 1 2\n\n" + nodes + "9"},
        {"dimension missing", "3"},
        {"dimension out of int range", "99999999999999999999 3"},
        {"negative dimension", "-3 3"},
        {"z offset not a number", "3 3 nan\n0 1 2\n\n0 1 2\n\n" + nodes + "9"},
        {"decreasing x grid lines", "3 3 0\n0 2 1\n\n0 1 2\n\n" + nodes + "9"},
        {"x grid line beyond float range", "3 3 0\n-3e38 0 3e38\n\n0 1 2\n\n" + nodes + "9"},
        {"corner height beyond float range", "3 3 -3e38\n0 1 2\n\n0 1 2\n\n1 2 3 4 5 6 7 8 3e38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform->boxes.clear();
        platform->beeps.clear();
        // Set anew for each case, so that damage done by one file cannot hide behind the next.
        MakeGrid(
            {0, 5, 10, 15}, {0, 5, 10, 15}, [](int i, int j) { return float(i * 4 + j); }, 100, 200, 3);
        ScatterData.SetNext(1, 2, 3, "kept", 0);
        NOSData = 1;
        std::strcpy(szTitle, "My map");
        const std::string path = folder + "/damaged.grd";
        ASSERT_TRUE(WriteWholeFile(path, c.text));

        EXPECT_EQ(LoadGridData(window, path.c_str()), 0);

        ASSERT_EQ(platform->boxes.size(), 1u);
        EXPECT_EQ(platform->boxes[0].caption, "Read failure");
        EXPECT_EQ(platform->boxes[0].text, "Error reading a grid from file " + path + ". Input terminated. ");
        EXPECT_EQ(platform->boxes[0].style, MB_ICONHAND | MB_OK | MB_TASKMODAL);
        EXPECT_EQ(platform->beeps, std::vector<UINT>{MB_ICONEXCLAMATION});
        // The title is the exception to what is kept: "My map" gives way to a single blank, and
        // the window shows the bare program name.
        EXPECT_STREQ(szTitle, " ");
        EXPECT_EQ(platform->WindowTitle(window), "Tessoral");
        EXPECT_EQ(platform->cursor, CursorShape::Arrow);
        // Many of the files break only at the last node, so a loader that filled the grid while
        // reading, without putting it back, would fail here.
        EXPECT_EQ(Zgrid.xsize(), 4);
        EXPECT_EQ(Zgrid.x(3), 15.0f);
        EXPECT_EQ(Zgrid.z(3, 3), 15.0f);
        EXPECT_EQ(ScatterData.Size(), 1);
        EXPECT_EQ(ScatterData.zAdjust(), 3.0f);
        EXPECT_EQ(xNormalization, 100.0);
        EXPECT_EQ(yNormalization, 200.0);
        EXPECT_EQ(NOSData, 1);
    }
}

std::vector<std::pair<FileFailure, FileError>> failuresHandedOn;

// The observer is a plain function with nowhere to keep state, hence the vector outside the test,
// which is emptied before each case.
void Record(FileFailure kind, const FileError& failure) { failuresHandedOn.emplace_back(kind, failure); }

// Message 12 does not name the file: the file and the reason go with it to
// whoever watches for file errors (the batch tool names them).
TEST_F(GridLoadTest, FileThatCannotBeOpenedGivesMessage12AndHandsOnWhy) {
    SetFileErrorObserver(&Record);
    // Linux lets a folder be opened for reading and fails only on the read, yet it must be
    // reported as a file that cannot be opened, with EISDIR.
    const std::pair<std::string, int> cases[] = {{folder + "/missing.grd", ENOENT}, {folder, EISDIR}};
    for (const auto& [path, error] : cases) {
        SCOPED_TRACE(path);
        platform->boxes.clear();
        failuresHandedOn.clear();
        MakeGrid(
            {0, 1, 2}, {0, 1, 2}, [](int, int) { return 1.0f; }, 100, 200);
        EXPECT_EQ(LoadGridData(window, path.c_str()), 0);
        ASSERT_EQ(platform->boxes.size(), 1u);
        EXPECT_EQ(platform->boxes[0].text, "Cannot open file to input a grid. ");
        ASSERT_EQ(failuresHandedOn.size(), 1u);
        EXPECT_EQ(failuresHandedOn[0].first, FileFailure::Read);
        EXPECT_EQ(failuresHandedOn[0].second.path, path);
        EXPECT_EQ(failuresHandedOn[0].second.error, error);
        EXPECT_EQ(platform->WindowTitle(window), "Tessoral");
        EXPECT_EQ(xNormalization, 100.0);
        EXPECT_EQ(platform->cursor, CursorShape::Arrow);
    }
    // The observer is global and would otherwise go on recording in later tests.
    SetFileErrorObserver(nullptr);
}

// A grid is read through a pipe as the point files are; a named pipe
// nobody writes to reads as an empty file at once.
TEST_F(GridLoadTest, PipesAreReadWithoutWaitingForAWriter) {
    const std::string fifo = folder + "/pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A plain blocking open of a named pipe would hang here until a writer came. The pipe does
    // open, so the report is a read failure and not message 12.
    EXPECT_EQ(LoadGridData(window, fifo.c_str()), 0);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].caption, "Read failure");

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string content = SquareGridText(3);
    // The 38 bytes fit in the pipe's buffer, so the write finishes although nothing is reading
    // yet.
    ASSERT_EQ(write(ends[1], content.data(), content.size()), ssize_t(content.size()));
    // The reader sees the end of the file only once the last write end is closed; left open, the
    // load would wait for more.
    close(ends[1]);
    platform->boxes.clear();
    EXPECT_EQ(LoadGridData(window, ("/dev/fd/" + std::to_string(ends[0])).c_str()), 1);
    close(ends[0]);
    EXPECT_TRUE(platform->boxes.empty());
    EXPECT_EQ(Zgrid.z(2, 2), 9.0f);
}

}  // namespace

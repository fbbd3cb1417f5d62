/*
 * Builds small grids in memory, saves them with OutputXYZfile under a path given in advance as the
 * answer to the file prompt, and compares the bytes written. A line holds the input coordinates
 * again: the normalization is added to x and y, and zAdjust is taken off the height. The last test
 * covers the ways a save can fail.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/GRIDFILE.h"
#include "grid_fixture.h"
#include "platform/user.h"

namespace {

using XyzOutputTest = GridFileFixture;

// 3 x 3 grid, node (1, 1) undefined, stored heights 10 i + j with zAdjust 5:
// node (0, 0) holds internal z 0, the lowest data value.
TEST_F(XyzOutputTest, OneLinePerDefinedNodeXOuterYInner) {
    // Node (1, 2) holds 12, so its line reads 1000 + 10, 2000 + 2 and 12 - 5 = 7. Node (1, 1)
    // leaves no line at all.
    MakeGrid(
        {0, 10, 20}, {0, 1, 2}, [](int i, int j) { return (i == 1 && j == 1) ? -99999.0f : float(10 * i + j); }, 1000,
        2000, 5);
    const std::string path = folder + "/grid.xyz";
    platform->fileAnswers = {path};

    ASSERT_EQ(OutputXYZfile(window), 1);

    // Internal z 0 is the lowest input value, -5.
    EXPECT_EQ(ReadWholeFile(path),
              "1e+03 2e+03 -5e+00 \r\n"
              "1e+03 2.001e+03 -4e+00 \r\n"
              "1e+03 2.002e+03 -3e+00 \r\n"
              "1.01e+03 2e+03 5e+00 \r\n"
              "1.01e+03 2.002e+03 7e+00 \r\n"
              "1.02e+03 2e+03 1.5e+01 \r\n"
              "1.02e+03 2.001e+03 1.6e+01 \r\n"
              "1.02e+03 2.002e+03 1.7e+01 \r\n");
    EXPECT_TRUE(platform->boxes.empty());
    EXPECT_EQ(platform->prompts.at(0).request.title, "Save grid in XYZ format to file");
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);
}

TEST_F(XyzOutputTest, MapCoordinatesKeepSevenDigits) {
    // The nodes at -1 give no line either, so a stored height need not be -99999 to count as
    // undefined. The one line has z 112.5 - 100 = 12.5, and seven digits drop the .25 of y.
    MakeGrid(
        {0, 1, 2}, {0, 1, 2}, [](int i, int j) { return (i == 0 && j == 0) ? 112.5f : -1.0f; }, 512345.5, 5431234.25,
        100);
    const std::string path = folder + "/map.xyz";
    platform->fileAnswers = {path};
    ASSERT_EQ(OutputXYZfile(window), 1);
    EXPECT_EQ(ReadWholeFile(path), "5.123455e+05 5.431234e+06 1.25e+01 \r\n");
}

TEST_F(XyzOutputTest, AllNodesUndefinedGiveAnEmptyFile) {
    MakeGrid({0, 1, 2}, {0, 1, 2}, [](int, int) { return -99999.0f; });
    const std::string path = folder + "/empty.xyz";
    // The old content shows that the file is emptied even when there is no node to write.
    ASSERT_TRUE(WriteWholeFile(path, "old content"));
    platform->fileAnswers = {path};
    EXPECT_EQ(OutputXYZfile(window), 1);
    EXPECT_EQ(ReadWholeFile(path), "");
}

TEST_F(XyzOutputTest, FailuresAreReported) {
    MakeGrid({0, 1, 2}, {0, 1, 2}, [](int, int) { return 1.0f; });

    // No answer stands for a cancelled prompt: the save returns 0 without a message.
    platform->fileAnswers = {std::nullopt};
    EXPECT_EQ(OutputXYZfile(window), 0);
    EXPECT_TRUE(platform->boxes.empty());

    // A folder cannot be opened for writing, which leads to the open error.
    platform->fileAnswers = {folder};
    EXPECT_EQ(OutputXYZfile(window), 0);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].text, "Error - Cannot open output file. ");

    // On Linux /dev/full opens normally but writing to it fails for lack of space, so this gets
    // past the open and reaches the write error.
    platform->fileAnswers = {"/dev/full"};
    EXPECT_EQ(OutputXYZfile(window), 0);
    ASSERT_EQ(platform->boxes.size(), 2u);
    EXPECT_EQ(platform->boxes[1].caption, "Write failure");
    EXPECT_EQ(platform->boxes[1].text, "Error writing Grid output to the file /dev/full. Output terminated. ");
    EXPECT_EQ(platform->boxes[1].style, MB_ICONHAND | MB_OK | MB_TASKMODAL);
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);
}

}  // namespace

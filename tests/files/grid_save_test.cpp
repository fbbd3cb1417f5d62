/*
 * Pins down the grid file byte for byte and the ways a save can end. Each test builds a grid,
 * queues the answer the file prompt will give, and calls SaveGridData, which returns 1 for a
 * written file and 0 otherwise. What the user would see is then read from the platform's recorded
 * boxes, prompts, beeps and cursor. A cancelled prompt is silent, while a file that cannot be
 * opened and a write that fails each have their own message.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/GRIDFILE.h"
#include "grid_fixture.h"
#include "platform/user.h"

namespace {

using GridSaveTest = GridFileFixture;

// 10 x 12 grid: x lines 1000, 1010, ... 1090 (offset 1000), y lines 0.5, 5.5,
// ... 55.5 (offset 0.5), stored height i * 100 + j, node (3, 4) undefined.
TEST_F(GridSaveTest, TenByTwelveGridHasTheBlockLayout) {
    // Offsets are added to the grid lines as they are written, so x starts at 1000 and y at 0.5.
    // The zAdjust of 2.5 goes into the header only; the heights are written as stored.
    MakeGrid(
        Lines(10, 10), Lines(12, 5), [](int i, int j) { return (i == 3 && j == 4) ? -99999.0f : float(i * 100 + j); },
        1000, 0.5, 2.5f);
    const std::string path = folder + "/layout.grd";
    platform->fileAnswers = {path};

    ASSERT_EQ(SaveGridData(window), 1);

    // A line ends after every tenth value, and each grid line block then gets a line end of its
    // own: ten x values leave an empty line, twelve y values do not. Nodes run with y fastest, so
    // 11 is followed by 100, and node (3, 4) is number 3 * 12 + 4 = 40, counted from 0, the first
    // on the fifth node line.
    const std::string expected =
        "10 12 2.5e+00\r\n"
        "1e+03 1.01e+03 1.02e+03 1.03e+03 1.04e+03 1.05e+03 1.06e+03 1.07e+03 1.08e+03 1.09e+03 \r\n"
        "\r\n"
        "5e-01 5.5e+00 1.05e+01 1.55e+01 2.05e+01 2.55e+01 3.05e+01 3.55e+01 4.05e+01 4.55e+01 \r\n"
        "5.05e+01 5.55e+01 \r\n"
        "0e+00 1e+00 2e+00 3e+00 4e+00 5e+00 6e+00 7e+00 8e+00 9e+00 \r\n"
        "1e+01 1.1e+01 1e+02 1.01e+02 1.02e+02 1.03e+02 1.04e+02 1.05e+02 1.06e+02 1.07e+02 \r\n"
        "1.08e+02 1.09e+02 1.1e+02 1.11e+02 2e+02 2.01e+02 2.02e+02 2.03e+02 2.04e+02 2.05e+02 \r\n"
        "2.06e+02 2.07e+02 2.08e+02 2.09e+02 2.1e+02 2.11e+02 3e+02 3.01e+02 3.02e+02 3.03e+02 \r\n"
        "-9.9999e+04 3.05e+02 3.06e+02 3.07e+02 3.08e+02 3.09e+02 3.1e+02 3.11e+02 4e+02 4.01e+02 \r\n"
        "4.02e+02 4.03e+02 4.04e+02 4.05e+02 4.06e+02 4.07e+02 4.08e+02 4.09e+02 4.1e+02 4.11e+02 \r\n"
        "5e+02 5.01e+02 5.02e+02 5.03e+02 5.04e+02 5.05e+02 5.06e+02 5.07e+02 5.08e+02 5.09e+02 \r\n"
        "5.1e+02 5.11e+02 6e+02 6.01e+02 6.02e+02 6.03e+02 6.04e+02 6.05e+02 6.06e+02 6.07e+02 \r\n"
        "6.08e+02 6.09e+02 6.1e+02 6.11e+02 7e+02 7.01e+02 7.02e+02 7.03e+02 7.04e+02 7.05e+02 \r\n"
        "7.06e+02 7.07e+02 7.08e+02 7.09e+02 7.1e+02 7.11e+02 8e+02 8.01e+02 8.02e+02 8.03e+02 \r\n"
        "8.04e+02 8.05e+02 8.06e+02 8.07e+02 8.08e+02 8.09e+02 8.1e+02 8.11e+02 9e+02 9.01e+02 \r\n"
        "9.02e+02 9.03e+02 9.04e+02 9.05e+02 9.06e+02 9.07e+02 9.08e+02 9.09e+02 9.1e+02 9.11e+02 \r\n";
    EXPECT_EQ(ReadWholeFile(path), expected);
    EXPECT_TRUE(platform->boxes.empty());
    EXPECT_EQ(platform->prompts.at(0).request.title, "Save grid data to file");
    EXPECT_TRUE(platform->prompts.at(0).request.overwritePrompt);
    EXPECT_EQ(platform->cursor, CursorShape::Arrow);
}

TEST_F(GridSaveTest, LastNodeLineEndsWithoutALineEndUnlessItIsATenth) {
    // The heights 3 * i + j count from 0 to 8 in file order. Nine nodes never reach a tenth, so
    // the file ends in a blank.
    MakeGrid({0, 1, 2}, {0, 1, 2}, [](int i, int j) { return float(3 * i + j); });
    const std::string path = folder + "/small.grd";
    platform->fileAnswers = {path};
    ASSERT_EQ(SaveGridData(window), 1);
    EXPECT_EQ(ReadWholeFile(path),
              "3 3 0e+00\r\n0e+00 1e+00 2e+00 \r\n0e+00 1e+00 2e+00 \r\n"
              "0e+00 1e+00 2e+00 3e+00 4e+00 5e+00 6e+00 7e+00 8e+00 ");
}

TEST_F(GridSaveTest, CancelledPromptWritesNothing) {
    MakeGrid({0, 1, 2}, {0, 1, 2}, [](int, int) { return 1.0f; });
    // An empty answer stands for a cancelled prompt, which returns 0 like a failure but must show
    // no box.
    platform->fileAnswers = {std::nullopt};
    EXPECT_EQ(SaveGridData(window), 0);
    EXPECT_TRUE(platform->boxes.empty());
}

TEST_F(GridSaveTest, FileThatCannotBeCreatedGivesMessage11) {
    MakeGrid({0, 1, 2}, {0, 1, 2}, [](int, int) { return 1.0f; });
    platform->fileAnswers = {folder};  // a folder cannot be opened as a file
    EXPECT_EQ(SaveGridData(window), 0);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].text, "Error - Cannot open output file. ");
    // The caption tells the two failures apart: a file that never opened has the program's name, a
    // write that broke off has "Write failure".
    EXPECT_EQ(platform->boxes[0].caption, "Tessoral");
}

// A full disk shows either during the writes (a large grid) or only when the
// buffered rest is written at close (a small one); both are reported.
TEST_F(GridSaveTest, FullDiskIsReportedAndNeverTakenForSuccess) {
    // The 3 x 3 grid is small enough to stay in the buffer until close, while the 15625 nodes of
    // the larger one overflow it during the writes.
    for (const int n : {3, 125}) {
        SCOPED_TRACE(n);
        platform->boxes.clear();
        platform->beeps.clear();
        MakeGrid(Lines(n, 1), Lines(n, 1), [](int i, int j) { return float(i + j) / 3.0f; });
        // This Linux device opens normally and then fails each write as a full disk would, so the
        // error cannot show up at opening.
        platform->fileAnswers = {"/dev/full"};
        EXPECT_EQ(SaveGridData(window), 0);
        ASSERT_EQ(platform->boxes.size(), 1u);
        EXPECT_EQ(platform->boxes[0].caption, "Write failure");
        EXPECT_EQ(platform->boxes[0].text, "Error writing Grid output to the file /dev/full. Output terminated. ");
        EXPECT_EQ(platform->boxes[0].style, MB_ICONHAND | MB_OK | MB_TASKMODAL);
        EXPECT_EQ(platform->beeps, std::vector<UINT>{MB_ICONEXCLAMATION});
        EXPECT_EQ(platform->cursor, CursorShape::Arrow);
    }
}

}  // namespace

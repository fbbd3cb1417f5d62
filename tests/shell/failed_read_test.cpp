// A read that fails keeps what the window showed: the data set, its grid,
// the contour levels and the titles, or at start-up the empty window.
#include <cstring>
#include <string>
#include <vector>

#include "shell/main_window_fixture.h"
#include "support/test_paths.h"

namespace {

// A copy of what a failed read must leave alone. The defaulted comparison goes member by member
// and compares floats exactly, so a grid made again with slightly different heights counts as
// changed.
struct Shown {
    long points;
    std::vector<float> grid;  // dimensions, lines and heights
    std::vector<float> levels;
    std::string title, windowTitle, fileName;
    int generated;
    bool operator==(const Shown&) const = default;
};

Shown WhatIsShown(const std::string& windowTitle) {
    // The two dimensions go first to keep the flat list unambiguous: a 2 x 3 and a 3 x 2 grid both
    // hold 6 heights. The 10 x 10 test grid gives 2 + 10 + 10 + 100 = 122 entries.
    Shown shown{ScatterData.Size(), {float(Zgrid.xsize()), float(Zgrid.ysize())}, {}, szTitle, windowTitle, FileName,
                GridGeneratedOK};
    for (int i = 0; i < Zgrid.xsize(); ++i) shown.grid.push_back(Zgrid.x(i));
    for (int j = 0; j < Zgrid.ysize(); ++j) shown.grid.push_back(Zgrid.y(j));
    for (int j = 0; j < Zgrid.ysize(); ++j)
        for (int i = 0; i < Zgrid.xsize(); ++i) shown.grid.push_back(Zgrid.z(i, j));
    // Entries past NumberOfContours are not in use and are left out of the comparison.
    for (int k = 0; k < ShownLevels.NumberOfContours; ++k) shown.levels.push_back(ShownLevels.ContourLines[k]);
    return shown;
}

const std::string Message5 = "The input data had less than 3 data points and was  ignored.";
const std::string Message7 = "Input data spans no range in x or y - ignored. ";

struct Case {
    const char* what;
    UINT command;
    const char* content;
    std::vector<std::string> captions;
};
// The last test picks entries 1 and 2 by index, so a new case belongs at the end. In "one x" the
// three records share x 4, in "one y" they share y 4.
const Case Cases[] = {
    {"the first record fails", CmdInputMetric, "1 2 x\n3 4 5\n", {"Read failure", "Tessoral"}},
    {"two points", CmdInputMetric, "0 0 1\n1 1 2\n", {"Tessoral"}},
    {"one x", CmdInputMetric, "4 0 1\n4 9 2\n4 3 3\n", {"Tessoral"}},
    {"one y", CmdInputDCA, "a,0,4,1,\nb,9,4,2,\nc,3,4,3,\n", {"Tessoral"}},
    {"a refused grid file", CmdLoadGrid, "3 3 zero\r\n", {"Read failure"}},
};

class FailedReadTest : public MainWindowTest {
protected:
    Shown Now() { return WhatIsShown(platform->titles[main]); }
    // The boxes are cleared before the command but kept afterwards, so the caller can still check
    // their texts. A failed ASSERT_TRUE leaves only this method; the calling test goes on.
    void Read(const Case& c) {
        const std::string path = ScratchFolder() + "/input";
        ASSERT_TRUE(WriteWholeFile(path, c.content));
        platform->boxes.clear();
        platform->fileAnswers = {path};
        Command(c.command);
        std::vector<std::string> captions;
        for (const auto& box : platform->boxes) captions.push_back(box.caption);
        EXPECT_EQ(captions, c.captions) << c.what;
    }
};

TEST_F(FailedReadTest, TheDataSetGridAndTitlesShownStay) {
    LoadTestDataGrid();
    // Set by hand after loading, so that a read which resets the title shows up.
    std::strcpy(szTitle, "Harbour survey");
    const Shown before = Now();
    ASSERT_EQ(before.points, 10);
    for (const Case& c : Cases) {
        Read(c);
        EXPECT_EQ(Now(), before) << c.what;
        EXPECT_EQ(DoGenerateGrid, 0) << c.what;
    }
    // The grid is still the one shown: a zoom replays and titles it as before.
    Click(WM_LBUTTONDOWN, DeviceOf(5, 5));
    // Searching backwards from position 0 is a prefix test; the coordinates after it depend on the
    // zoom.
    EXPECT_EQ(platform->titles[main].rfind("Tessoral - Internal test data - x(", 0), 0u);
}

TEST_F(FailedReadTest, AtStartUpTheWindowStaysEmpty) {
    const Shown empty = Now();
    ASSERT_EQ(empty.points, 0);
    ASSERT_EQ(empty.windowTitle, "Tessoral");
    for (const Case& c : Cases) {
        Read(c);
        EXPECT_EQ(Now(), empty) << c.what;
    }
}

// The messages of the two refusals that come from the grid set-up.
TEST_F(FailedReadTest, TooFewPointsAndNoExtentSayWhy) {
    Read(Cases[1]);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].text, Message5);
    Read(Cases[2]);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].text, Message7);
}

}  // namespace

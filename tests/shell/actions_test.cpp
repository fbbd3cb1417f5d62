// The menu commands' plain functions without a window, as tessoral-batch
// calls them: no notice, no repaint and no request for a generation, and
// switches set to the value asked for rather than flipped.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/TESSORAL.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "platform/message.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_actions.h"
#include "support/headless_fixture.h"
#include "support/test_paths.h"
#include "views/PAINTCON_options.h"

namespace {

const std::string GridNotGenerated = "The grid has not been generated yet. Command ignored. ";

class ActionsTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        platform->echo = false;
        PaintState = PaintState2d;
        DrawingOptions = ContourOptionsType{};
        GridGeneratedOK = Zooming = 0;
        SetStartupState(window);
    }
    void TearDown() override { SetStartupState(window); }

    bool NothingQueued() {
        MSG waiting;
        return !PeekMessage(&waiting, nullptr, 0, 0, PM_NOREMOVE);
    }

    HWND window = nullptr;
};

TEST_F(ActionsTest, ReadingPointsTakesTheFileAndLeavesTheGridToGenerate) {
    struct Case {
        PointFormat format;
        const char* fixture;
        long points;
    };
    const Case cases[] = {
        {PointFormat::Metric, "gui_five_points.txt", 5},
        {PointFormat::Nos, "readers_nos.txt", 3},
        {PointFormat::Dca, "readers_dca.txt", 5},
    };
    for (const Case& c : cases) {
        GridGeneratedOK = 1;
        const std::string path = TestDataPath(c.fixture);
        EXPECT_EQ(ReadPointFile(window, c.format, path.c_str()), 1) << c.fixture;
        EXPECT_EQ(ScatterData.Size(), c.points) << c.fixture;
        EXPECT_STREQ(FileName, path.c_str());
        EXPECT_EQ(GridGeneratedOK, 0);
        EXPECT_EQ(hReadingDataDlgBox, nullptr);
        EXPECT_TRUE(platform->windows.empty()) << "no notice without a window";
        EXPECT_TRUE(NothingQueued()) << "no automatic generation asked for";
    }
    EXPECT_TRUE(platform->boxes.empty());
}

// A file that is refused puts back the data set, grid, file name and the
// generated state that were there, with or without a window.
TEST_F(ActionsTest, ARefusedFilePutsBackWhatWasThere) {
    LoadTestDataSet(window);
    EXPECT_TRUE(NothingQueued());
    GridGeneratedOK = 1;
    const int side = Zgrid.xsize();
    const std::string twoPoints = ScratchFolder() + "/two.txt";
    const std::string badGrid = ScratchFolder() + "/bad.grd";
    ASSERT_TRUE(WriteWholeFile(twoPoints, "0 0 1\n1 1 2\n"));
    ASSERT_TRUE(WriteWholeFile(badGrid, "3 3 zero\r\n"));

    EXPECT_EQ(ReadPointFile(window, PointFormat::Metric, twoPoints.c_str()), 0);
    EXPECT_EQ(LoadGridFile(window, badGrid.c_str()), 0);
    EXPECT_EQ(ScatterData.Size(), 10);
    EXPECT_EQ(Zgrid.xsize(), side);
    EXPECT_STREQ(FileName, "Internal test data");
    EXPECT_EQ(GridGeneratedOK, 1);
    EXPECT_EQ(platform->boxes.size(), 2u);  // each refusal says why
}

TEST_F(ActionsTest, ALoadedGridIsReadyForTheOutputs) {
    const std::string path = TestDataPath("batch_grid.grd");
    EXPECT_EQ(LoadGridFile(window, path.c_str()), 1);
    EXPECT_EQ(GridGeneratedOK, 1);
    EXPECT_TRUE(RequireGrid());
    EXPECT_TRUE(platform->boxes.empty());
    EXPECT_TRUE(NothingQueued());
}

// Without a grid the commands that need one show one message and do nothing
// else: the contour dialog is not opened.
TEST_F(ActionsTest, CommandsThatNeedAGridStopAtOneMessage) {
    int opened = 0;
    EXPECT_FALSE(RequireGrid());
    EXPECT_FALSE(ContourIntervalsCommand([&opened] { ++opened; }));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{GridNotGenerated, GridNotGenerated}));

    GridGeneratedOK = 1;
    EXPECT_TRUE(ContourIntervalsCommand([&opened] { ++opened; }));
    EXPECT_EQ(opened, 1);
}

TEST_F(ActionsTest, SwitchesAreSetToTheValueAskedFor) {
    SetDrawingSwitch(window, DrawingSwitch::DataPoints, true);
    SetDrawingSwitch(window, DrawingSwitch::DataPoints, true);
    EXPECT_EQ(DrawingOptions.DataPoints, 1);
    SetDrawingSwitch(window, DrawingSwitch::DataPoints, false);
    EXPECT_EQ(DrawingOptions.DataPoints, 0);

    // One grid style turned on turns the other off; off leaves the other be.
    SetDrawingSwitch(window, DrawingSwitch::HiddenGrid, true);
    SetDrawingSwitch(window, DrawingSwitch::TransparentGrid, true);
    EXPECT_EQ(DrawingOptions.HiddenGrid, 0);
    EXPECT_EQ(DrawingOptions.TransparentGrid, 1);
    SetDrawingSwitch(window, DrawingSwitch::HiddenGrid, false);
    EXPECT_EQ(DrawingOptions.TransparentGrid, 1);

    ShowView(window, PaintState3d);
    EXPECT_EQ(PaintState, PaintState3d);
    EXPECT_TRUE(platform->boxes.empty());
}

}  // namespace

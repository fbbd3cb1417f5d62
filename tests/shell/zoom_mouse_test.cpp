// The left button and the Zoom menu: magnify, reduce and pan around the
// clicked point, back to the previous window, back to the whole picture;
// clicks without a grid or during a generation do nothing.
#include "shell/main_window_fixture.h"

namespace {

void ExpectPort(const PORT& p, int xExtent, int yExtent, int xOrigin, int yOrigin) {
    EXPECT_EQ(p.xExtent, xExtent);
    EXPECT_EQ(p.yExtent, yExtent);
    EXPECT_EQ(p.xOrigin, xOrigin);
    EXPECT_EQ(p.yOrigin, yOrigin);
}

class ZoomMouseTest : public MainWindowTest {
protected:
    // The 10 x 10 test grid in a square 680 x 680 client area: one pixel is
    // ten logical units, and the whole window is 6800 x 6800 from (0, 0).
    void SetUp() override {
        MainWindowTest::SetUp();
        platform->clientWidth = platform->clientHeight = 680;
        LoadTestDataGrid();
        ExpectPort(WindowPort(), 6800, 6800, 0, 0);
    }
    void LeftClick(int x, int y) { Click(WM_LBUTTONDOWN, POINT{std::int16_t(x), std::int16_t(y)}); }
};

TEST_F(ZoomMouseTest, LeftClickHalvesTheWindowAroundTheClick) {
    LeftClick(340, 340);  // logical (3400, 3400)
    EXPECT_EQ(Zooming, 1);
    EXPECT_EQ(ZoomPoint.x, 3400);
    EXPECT_EQ(ZoomPoint.y, 3400);
    ExpectPort(WindowPort(), 3400, 3400, 1700, 1700);  // the repaint shows the zoomed window
    EXPECT_EQ(platform->titles[main], "Tessoral - Internal test data - x(2.95,8.05) y(2.95,8.05)");

    LeftClick(0, 0);  // logical (1700, 1700) of the zoomed window
    ExpectPort(WindowPort(), 1700, 1700, 850, 850);
}

TEST_F(ZoomMouseTest, MagnificationStopsBelow200UnitsAndReductionAbove8000) {
    for (int i = 0; i < 6; ++i) LeftClick(340, 340);  // 6800 / 2^6 = 106
    EXPECT_EQ(WindowPort().xExtent, 106);
    EXPECT_EQ(WindowPort().yExtent, 106);
    LeftClick(340, 340);  // below 200: recentred only
    EXPECT_EQ(WindowPort().xExtent, 106);

    Command(CmdNegativeZoom);
    for (int i = 0; i < 7; ++i) LeftClick(340, 340);  // 106 * 2^7 = 13568
    EXPECT_EQ(WindowPort().xExtent, 13568);
    LeftClick(340, 340);  // above 8000: no further reduction
    EXPECT_EQ(WindowPort().xExtent, 13568);
}

TEST_F(ZoomMouseTest, PreviousZoomTogglesBetweenTheLastTwoWindows) {
    LeftClick(340, 340);
    LeftClick(170, 170);  // window (1700, 1700) at (1700, 1700)
    const PORT second = WindowPort();
    ExpectPort(second, 1700, 1700, 1700, 1700);
    Command(CmdPreviousZoom);
    ExpectPort(WindowPort(), 3400, 3400, 1700, 1700);  // the window of the first click
    Command(CmdPreviousZoom);
    ExpectPort(WindowPort(), 1700, 1700, 1700, 1700);  // back to the second click's
}

TEST_F(ZoomMouseTest, UnzoomShowsTheWholePictureAndNewGridsResetTheZoom) {
    LeftClick(340, 340);
    Command(CmdUnzoom);
    EXPECT_EQ(Zooming, 0);
    ExpectPort(WindowPort(), 6800, 6800, 0, 0);

    LeftClick(340, 340);
    Command(CmdLoadTestData);
    EXPECT_EQ(Zooming, 0);
    ExpectPort(WindowPort(), 6800, 6800, 0, 0);
}

TEST_F(ZoomMouseTest, FreezeAndNegativeZoomSetTheFactorAndTheirCheckMarks) {
    struct Step {
        UINT command;
        int factor;
        bool freezeChecked, negativeChecked;
    };
    const Step steps[] = {
        {CmdFreezeZoom, 1, true, false},    {CmdFreezeZoom, 2, false, false}, {CmdNegativeZoom, -2, false, true},
        {CmdFreezeZoom, -1, true, true},    {CmdFreezeZoom, -2, false, true}, {CmdFreezeZoom, -1, true, true},
        {CmdNegativeZoom, 2, false, false}, {CmdFreezeZoom, 1, true, false},  {CmdNegativeZoom, -2, false, true},
    };
    for (const Step& step : steps) {
        Command(step.command);
        EXPECT_EQ(ZoomFactor, step.factor) << step.command;
        EXPECT_EQ(Checked(CmdFreezeZoom), step.freezeChecked) << step.command;
        EXPECT_EQ(Checked(CmdNegativeZoom), step.negativeChecked) << step.command;
    }
}

TEST_F(ZoomMouseTest, FrozenZoomPansAndNegativeZoomReduces) {
    Command(CmdFreezeZoom);
    LeftClick(440, 340);  // logical (4400, 3400)
    ExpectPort(WindowPort(), 6800, 6800, 1000, 0);
    Command(CmdNegativeZoom);
    LeftClick(340, 340);
    ExpectPort(WindowPort(), 13600, 13600, -2400, -3400);
}

TEST_F(ZoomMouseTest, ClicksWithoutAGridOrDuringAGenerationDoNothing) {
    GridGeneratedOK = 0;
    LeftClick(340, 340);
    Click(WM_RBUTTONDOWN, POINT{340, 340});
    EXPECT_EQ(Zooming, 0);
    EXPECT_EQ(hGridLocationDlgBox, nullptr);

    GridGeneratedOK = 1;
    DoGenerateGrid = 1;
    PostMessage(main, WM_LBUTTONDOWN, 0, MAKELPARAM(340, 340));
    PostMessage(main, WM_RBUTTONDOWN, 0, MAKELPARAM(340, 340));
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&message);
    DoGenerateGrid = 0;
    EXPECT_EQ(Zooming, 0);
    EXPECT_EQ(hGridLocationDlgBox, nullptr);
}

}  // namespace

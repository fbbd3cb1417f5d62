/*
 * Checks the text put in the window title and what SetStartupState clears. The state under test
 * lives outside the fixture, so SetUp and TearDown both bring it back to a known start, and a test
 * that changes more must restore the rest itself. No window is made: the null handle serves as the
 * key under which the headless backend records the title.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/LOADDATA.h"
#include "model/GRID.h"
#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_mapping.h"
#include "views/ROTATE.h"

namespace {

class TitleTest : public HeadlessTest {
protected:
    void SetUp() override {
        // Goes first because it installs the backend that records the title set by
        // SetStartupState.
        HeadlessTest::SetUp();
        SetStartupState(window);
        PaintState = PaintState2d;
        NOSData = 0;
    }
    void TearDown() override {
        PaintState = PaintState2d;
        NOSData = 0;
        // The three-dimensional test expects 35 before it sets angles of its own.
        Turn = Tilt = 35.0f;
        SetStartupState(window);
    }
    // Points over x, y 1 .. 10 with the whole picture visible.
    void TestDataView() {
        ScatterData.SetNext(1, 1, 1, nullptr, 0);
        ScatterData.SetNext(10, 10, 3, nullptr, 0);
        ScatterData.SetNext(4, 1.5f, 2, nullptr, 0);
        Zgrid.New(10, 10);
        SetGridXY(1, 1, 1, 1);
        Scale2dRectangle();
        VisibleRect() = RECT{0, 0, 6800, 6800};
    }
    std::string Title() { return platform->titles[window]; }
    HWND window = nullptr;
};

TEST_F(TitleTest, TwoDimensionalTitleShowsTheVisibleRange) {
    TestDataView();
    SetSurfaceTitle(window, "Internal test data");
    EXPECT_EQ(Title(), "Tessoral - Internal test data - x(1,10) y(1,10)");

    xNormalization = 5123456.78;
    yNormalization = 0.25;
    SetSurfaceTitle(window, "points.txt");
    // Four significant digits are kept: 5123457.78 and 5123466.78 both print as 5.123e+06, while 1
    // + 0.25 and 10 + 0.25 print in full.
    EXPECT_EQ(Title(), "Tessoral - points.txt - x(5.123e+06,5.123e+06) y(1.25,10.25)");
}

TEST_F(TitleTest, NOSTitleShowsPackedDegrees) {
    TestDataView();
    NOSData = 1;
    xNormalization = 44.5;
    yNormalization = -123.0;
    SetSurfaceTitle(window, "survey.nos");
    // Degrees are multiplied by 1000000 and minutes by 10000: 1 + 44.5 is 45 degrees 30 minutes,
    // hence 45300000, and 1 - 123 gives -122000000.
    EXPECT_EQ(Title(), "Tessoral - survey.nos - x(45300000,54300000) y(-122000000,-113000000)");
}

TEST_F(TitleTest, ThreeDimensionalTitleShowsTheAngles) {
    PaintState = PaintState3d;
    SetSurfaceTitle(window, "a.txt");
    EXPECT_EQ(Title(), "Tessoral - a.txt - Angle about: 35 above: 35");
    Turn = 12346;
    Tilt = 1234;
    SetSurfaceTitle(window, "a.txt");
    EXPECT_EQ(Title(), "Tessoral - a.txt - Angle about: 1.235e+04 above: 1234");
}

TEST_F(TitleTest, ResetTitleAndLimitShowsTheBareName) {
    PointLimit = 5;
    ResetTitleAndLimit(window);
    EXPECT_EQ(PointLimit, 2047999);
    EXPECT_EQ(Title(), "Tessoral");
}

TEST_F(TitleTest, StartupStateEmptiesPointsGridLevelsAndTitle) {
    TestDataView();
    xNormalization = 3;
    yNormalization = 4;
    szTitle[0] = 'x';
    szTitle[1] = '\0';
    GridGeneratedOK = 1;
    ShownLevels.NumberOfContours = 12;
    SavedLines2d.SetNext(1, 2, 1);
    SetStartupState(window);
    EXPECT_EQ(ScatterData.Size(), 0);
    EXPECT_EQ(Zgrid.xsize(), 2);
    EXPECT_EQ(Zgrid.ysize(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Zgrid.x(i), float(i));
        EXPECT_EQ(Zgrid.y(i), float(i));
        for (int j = 0; j < 2; ++j) EXPECT_EQ(Zgrid.z(i, j), -99.0f);
    }
    // The count of 12 set above survives, while the level values are rewritten as 0 to 11.
    for (int k = 0; k < 12; ++k) EXPECT_EQ(ShownLevels.ContourLines[k], float(k));
    EXPECT_EQ(ShownLevels.NumberOfContours, 12);
    EXPECT_EQ(SavedLines2d.Size(), 0);
    EXPECT_STREQ(szTitle, "");
    EXPECT_EQ(xNormalization, 0.0);
    EXPECT_EQ(yNormalization, 0.0);
    EXPECT_EQ(GridGeneratedOK, 1);  // left to the callers
    EXPECT_EQ(Title(), "Tessoral");
    EXPECT_EQ(PointLimit, 2047999);
    // SetStartupState leaves these two alone, so TearDown would pass them on to the next test.
    GridGeneratedOK = 0;
    ShownLevels.NumberOfContours = 10;
}

}  // namespace

// The grid line dialog: counts from start, increment and end, the buttons
// that fill fields in, and OK's checks and new grid.
#include <algorithm>

#include "dialogs/DLGGRID.h"
#include "dialogs/dialogs_fixture.h"
#include "model/coordinate_text.h"
#include "model/SCATDATA.h"
#include "shell/TESSORAL_actions.h"
#include "resources/resource_ids.h"

namespace {

const std::string Msg8 = "The grid dimensions are too large.  ";
const std::string Msg20 = "The increment for the x or y grid coordinate should be greater than zero. ";
const std::string Msg24 = "There is no input data - command ignored. ";
const std::string Msg30 = "The number of grid lines in the x or y direction is less than 3 or very large.  ";
const std::string Only2d = " This calculation is only available in 2D Contour view mode.";

// A 100 by 50 field whose first point (the normalization) is at 1000, 2000.
const char* const Field = "1000 2000 1\n1100 2000 2\n1000 2050 3\n1100 2050 4\n1050 2025 5\n";

}  // namespace

// Works on the five points of Field, whose coordinates are stored relative to the first point: x
// runs from 0 to 100 and y from 0 to 50, while the dialog shows 1000 to 1100 and 2000 to 2050.
class GridLinesTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        LoadPoints(Field);
    }
    // Runs the dialog; `user` acts on it and is followed by Cancel.
    void WithDialog(std::function<void(HWND)> user) {
        RunDialog("NEWGRIDLINES", NEWGRIDLINESDLGPROC, [&](HWND dialog) {
            user(dialog);
            // The action may already have ended the dialog, so Cancel is posted just when the
            // window still exists.
            if (IsWindow(dialog)) PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
    }
    // Takes start, increment and end for x, then the same for y. The line counts are left alone,
    // so a test that depends on them sets them itself.
    static void Fill(HWND dialog, const char* xs, const char* xi, const char* xe, const char* ys, const char* yi,
                     const char* ye) {
        SetDlgItemText(dialog, IdGridXStart, xs);
        SetDlgItemText(dialog, IdGridXIncrement, xi);
        SetDlgItemText(dialog, IdGridXEnd, xe);
        SetDlgItemText(dialog, IdGridYStart, ys);
        SetDlgItemText(dialog, IdGridYIncrement, yi);
        SetDlgItemText(dialog, IdGridYEnd, ye);
    }
};

// 95 / 10 = 9.5 rounds up to 10 steps, hence 11 lines, while 9.4 rounds down to 9 steps and 10
// lines. In the last case the quotient overflows a double and must still end at the upper limit.
TEST(GridLineCount, WholeStepsRoundedPlusOne) {
    EXPECT_EQ(GridLineCount(0, 10, 95), 11);
    EXPECT_EQ(GridLineCount(0, 10, 94), 10);
    EXPECT_EQ(GridLineCount(0, 10, 100), 11);
    EXPECT_EQ(GridLineCount(0, 1e-300, 1e300), 32767);  // held to the count fields' range
}

TEST_F(GridLinesTest, OpensWithTheDataAndTheGridInUserUnits) {
    WithDialog([&](HWND dialog) {
        EXPECT_EQ(Text(dialog, IdGridXLines), std::to_string(Zgrid.xsize()));
        EXPECT_EQ(Text(dialog, IdGridDataXMin), "1000");
        EXPECT_EQ(Text(dialog, IdGridDataXMax), "1100");
        // The range is a difference, 2050 - 2000, so the normalization offset does not enter into
        // it.
        EXPECT_EQ(Text(dialog, IdGridDataYRange), "50");
        EXPECT_EQ(Text(dialog, IdGridXStart), "1000");
        EXPECT_EQ(Text(dialog, IdGridYEnd), "2050");
    });
}

TEST_F(GridLinesTest, ButtonsFillFieldsAndLeaveTheGrid) {
    const int nx = Zgrid.xsize();
    WithDialog([&](HWND dialog) {
        Fill(dialog, "0", "10", "95", "0", "10", "94");
        // The ends move onto the last whole step: x gets 0 + 10 * 10 = 100 in place of 95, and y
        // gets 0 + 9 * 10 = 90 in place of 94.
        SendMessage(dialog, WM_COMMAND, IdGridLinesFromIncrement, 0);
        EXPECT_EQ(Text(dialog, IdGridXLines), "11");
        EXPECT_EQ(Text(dialog, IdGridXEnd), "100");
        EXPECT_EQ(Text(dialog, IdGridYLines), "10");
        EXPECT_EQ(Text(dialog, IdGridYEnd), "90");

        SetDlgItemText(dialog, IdGridXLines, "21");
        // The increment is the span over the number of steps: 100 / (21 - 1) = 5 for x and 90 /
        // (10 - 1) = 10 for y.
        SendMessage(dialog, WM_COMMAND, IdGridIncrementFromLines, 0);
        EXPECT_EQ(Text(dialog, IdGridXIncrement), "5");
        EXPECT_EQ(Text(dialog, IdGridYIncrement), "10");

        SetDlgItemText(dialog, IdGridYLines, "6");
        // Start and end now come from the data and the counts stay: x steps by 100 / 20 = 5 and y
        // by 50 / 5 = 10.
        SendMessage(dialog, WM_COMMAND, IdGridEncloseData, 0);
        EXPECT_EQ(Text(dialog, IdGridXStart), "1000");
        EXPECT_EQ(Text(dialog, IdGridXIncrement), "5");
        EXPECT_EQ(Text(dialog, IdGridYIncrement), "10");
        EXPECT_EQ(Text(dialog, IdGridYEnd), "2050");
        EXPECT_TRUE(BoxTexts().empty());

        // From here on the button presses are refused. Two lines are below the minimum of 3 and
        // 126 are above the limit of 125, and neither changes the increment computed earlier.
        SetDlgItemText(dialog, IdGridXLines, "2");
        SendMessage(dialog, WM_COMMAND, IdGridEncloseData, 0);
        SetDlgItemText(dialog, IdGridXLines, "126");
        SendMessage(dialog, WM_COMMAND, IdGridEncloseData, 0);
        EXPECT_EQ(Text(dialog, IdGridXIncrement), "5");  // unchanged
        // Enclosing the view depends on the 2d contour view, so switching the state to 3d is
        // enough to have the command refused.
        PaintState = PaintState3d;
        SendMessage(dialog, WM_COMMAND, IdGridEncloseView, 0);
        SetDlgItemText(dialog, IdGridXIncrement, "0");
        SendMessage(dialog, WM_COMMAND, IdGridLinesFromIncrement, 0);
    });
    // The messages appear in the order of the four refused presses, one for each.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Msg30, Msg8, Only2d, Msg20}));
    EXPECT_EQ(Zgrid.xsize(), nx);
    EXPECT_FALSE(std::count(Drain().begin(), Drain().end(), WPARAM(CmdAutomaticGeneration)));
}

TEST_F(GridLinesTest, OkChecksThenLaysOutTheNewLines) {
    struct Case {
        const char *xs, *xi, *xe;
        std::vector<std::string> messages;
        // OK recounts the lines before it checks the count, so a refused OK can still change this
        // field. It keeps the preset 10 when the increment is refused or unreadable: 100 / 70
        // rounds to 1 step and shows 2, but an increment of 0 leaves 10. The row with 1e22 shows 9
        // because there the increment passes at first and the steps fail later.
        const char* xLinesShown;  // field 180 afterwards
    };
    // An increment of 1e-50 is above zero as a double but becomes 0 as a float. 1e39 and 5e38 lie
    // beyond the largest float, about 3.4e38. In the row with 1e22 the nine lines are distinct as
    // doubles, but neighbouring floats near 3e38 are about 2e31 apart, so the lines would fall
    // together.
    const Case cases[] = {
        {"1000", "0", "1100", {Msg20}, "10"},
        {"1000", "-5", "1100", {Msg20}, "10"},
        {"1000", "1e-50", "1100", {Msg20}, "10"},  // no float spacing
        {"1000", "70", "1100", {Msg30}, "2"},
        {"1000", "0.5", "1100", {Msg8}, "201"},
        {"1e39", "10", "1e39", {Msg30}, "1"},
        {"3e38", "1e38", "5e38", {Msg30}, "3"},                      // the last line beyond the float range
        {"-3e38", "1e22", "-2.9999999999999994e+38", {Msg20}, "9"},  // steps lost in the float rounding
        {"1000", "x", "1100", {"Error interpreting floating point number 'x'. Try again. "}, "10"},
    };
    for (const Case& c : cases) {
        platform->boxes.clear();
        WithDialog([&](HWND dialog) {
            // Preset to a known count, so that the value seen afterwards shows whether OK wrote
            // the field.
            SetDlgItemText(dialog, IdGridXLines, "10");
            Fill(dialog, c.xs, c.xi, c.xe, "2000", "10", "2050");
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
            EXPECT_TRUE(IsWindow(dialog)) << c.xs << " " << c.xi;
            EXPECT_EQ(Text(dialog, IdGridXLines), c.xLinesShown) << c.xs << " " << c.xi;
        });
        EXPECT_EQ(BoxTexts(), c.messages) << c.xs << " " << c.xi;
    }
    // Nine refused runs, each ended by Cancel, leave no command waiting for the main window.
    EXPECT_EQ(Drain(), std::vector<WPARAM>{});

    // Set to 1 beforehand so that the 0 checked below can come only from OK.
    GridGeneratedOK = 1;
    RunDialog("NEWGRIDLINES", NEWGRIDLINESDLGPROC, [&](HWND dialog) {
        // Both directions have 6 steps and so 7 lines: (1110 - 990) / 20 and (2055 - 1995) / 10.
        Fill(dialog, "990", "20", "1110", "1995", "10", "2055");
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(Zgrid.xsize(), 7);
    ASSERT_EQ(Zgrid.ysize(), 7);
    EXPECT_FLOAT_EQ(Zgrid.x(0), -10.0f);  // normalized: the first point is at 0, 0
    EXPECT_FLOAT_EQ(Zgrid.x(6), 110.0f);
    EXPECT_FLOAT_EQ(Zgrid.y(6), 55.0f);
    // The new grid holds the undefined height at its nodes until a generation fills them, which is
    // why OK also asks for one with CmdAutomaticGeneration.
    for (int j = 0; j < 7; ++j)
        for (int i = 0; i < 7; ++i) EXPECT_EQ(Zgrid.z(i, j), -99999.0f);
    EXPECT_EQ(GridGeneratedOK, 0);
    EXPECT_EQ(Drain(), std::vector<WPARAM>{CmdAutomaticGeneration});
    EXPECT_EQ(paints, 1);
}

TEST_F(GridLinesTest, NosDataTypePackedDegrees) {
    NOSData = 1;
    RunDialog("NEWGRIDLINES", NEWGRIDLINESDLGPROC, [&](HWND dialog) {
        // The x end and the y values are beyond 720 degrees too, yet one message appears: reading
        // stops at the first refused field.
        Fill(dialog, "1000000000", "1000000", "1003000000", "2000300000", "300000", "2001300000");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);  // 1000 degrees is beyond 720
        EXPECT_TRUE(IsWindow(dialog));
        // x runs from 49 to 52 degrees in steps of 1, giving 4 lines. y runs from 49.5 to 51.5 in
        // steps of 30 minutes, giving 5.
        Fill(dialog, "49000000", "1000000", "52000000", "49300000", "300000", "51300000");
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error interpreting NOS number '1000000000'. Try again. "});
    ASSERT_EQ(Zgrid.xsize(), 4);
    ASSERT_EQ(Zgrid.ysize(), 5);
    double xNorm = 0, yNorm = 0;
    LoadNormalization(xNorm, yNorm);
    // Grid coordinates are stored less the normalization, so it is added back before comparing
    // with degrees. The tolerance allows for single precision.
    EXPECT_NEAR(Zgrid.x(0) + xNorm, 49.0, 1e-3);
    EXPECT_NEAR(Zgrid.y(1) - Zgrid.y(0), 0.5, 1e-4);
}

TEST_F(DialogsTest, GridLinesWithoutDataCloseWithMessage24) {
    RunDialog("NEWGRIDLINES", NEWGRIDLINESDLGPROC, [&](HWND dialog) {
        SetDlgItemText(dialog, IdGridXStart, "junk");  // not read: there is no data
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"There is no input data - command ignored. "});
    EXPECT_EQ(Drain(), std::vector<WPARAM>{});
}

// Map coordinates in the millions show rounded in the fields (5.1235e+05):
// an unchanged OK still lays the lines where they were, and the lines that
// enclose the data enclose every point.
TEST_F(DialogsTest, UntouchedFieldsKeepTheirExactValues) {
    LoadPoints("512345.67 5403456.78 1\n512845.2 5403456.9 2\n512345.9 5404012.3 3\n512700.1 5403800.4 4\n");
    std::vector<float> xs, ys;
    for (int i = 0; i < Zgrid.xsize(); ++i) xs.push_back(Zgrid.x(i));
    for (int j = 0; j < Zgrid.ysize(); ++j) ys.push_back(Zgrid.y(j));
    RunDialog("NEWGRIDLINES", NEWGRIDLINESDLGPROC, [&](HWND dialog) {
        // Read back, this text would mean 512350, more than 4 units away from the data's least x
        // of 512345.67. OK therefore has to use the exact value behind an untouched field and not
        // its text.
        EXPECT_EQ(Text(dialog, IdGridXStart), "5.1235e+05");
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    for (int i = 0; i < Zgrid.xsize(); ++i) EXPECT_EQ(Zgrid.x(i), xs[std::size_t(i)]) << i;
    for (int j = 0; j < Zgrid.ysize(); ++j) EXPECT_EQ(Zgrid.y(j), ys[std::size_t(j)]) << j;

    // 125 is the largest count taken without large surveys; a step rounded slightly short would
    // add up over the most intervals there.
    for (const char* lines : {"7", "125"}) {
        RunDialog("NEWGRIDLINES", NEWGRIDLINESDLGPROC, [&](HWND dialog) {
            SetDlgItemText(dialog, IdGridXLines, lines);
            SetDlgItemText(dialog, IdGridYLines, "33");
            SendMessage(dialog, WM_COMMAND, IdGridEncloseData, 0);
            PostMessage(dialog, WM_COMMAND, IDOK, 0);
        });
        EXPECT_TRUE(BoxTexts().empty());
        ASSERT_EQ(Zgrid.xsize(), std::stoi(lines));
        ASSERT_EQ(Zgrid.ysize(), 33);
        EXPECT_EQ(Zgrid.x(0), ScatterData.xMin());
        // The last line may lie a little beyond the data because the step is rounded, but it must
        // not fall short, or the outermost points would be left outside the grid. The first line
        // is exactly the minimum.
        EXPECT_GE(Zgrid.x(Zgrid.xsize() - 1), ScatterData.xMax()) << lines;
        EXPECT_EQ(Zgrid.y(0), ScatterData.yMin());
        EXPECT_GE(Zgrid.y(32), ScatterData.yMax()) << lines;
    }

    // A field typed into is read as typed.
    RunDialog("NEWGRIDLINES", NEWGRIDLINESDLGPROC, [&](HWND dialog) {
        SetDlgItemText(dialog, IdGridYStart, "5403450");
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_TRUE(BoxTexts().empty());
    double xNorm = 0, yNorm = 0;
    LoadNormalization(xNorm, yNorm);
    // The typed start goes through one subtraction in double and one rounding to float, hence the
    // exact comparison. The x start was not touched and keeps the exact minimum.
    EXPECT_EQ(Zgrid.y(0), float(5403450 - yNorm));
    EXPECT_EQ(Zgrid.x(0), ScatterData.xMin());
}

namespace {

// Large surveys: UTM coordinates shown with the digits that give the lines
// back, a count beyond 125 taken, OK laying lines from the typed start.
class LargeGridLinesTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        // The mode is switched on before the points are loaded, so that loading already runs under
        // it.
        SetLargeSurveys(nullptr, true);
        LoadPoints("512001.37 5401000.25 1\n514000 5401000 2\n512000 5403000 3\n514000 5403000 4\n513000 5402000 5\n");
    }
    void TearDown() override {
        // The mode is not part of the fixture object, so it would carry over into the following
        // tests if it stayed on.
        SetLargeSurveys(nullptr, false);
        DialogsTest::TearDown();
    }
};

TEST_F(LargeGridLinesTest, CoordinatesKeepTheirCentimetres) {
    RunDialog("NEWGRIDLINES", NEWGRIDLINESDLGPROC, [&](HWND dialog) {
        // In this mode the fields show full digits where the general notation would give 5.12e+05.
        EXPECT_EQ(Text(dialog, IdGridDataXMin), "512000");
        EXPECT_EQ(Text(dialog, IdGridDataYMax), "5403000");
        EXPECT_EQ(Text(dialog, IdGridXStart), "512000");
        SetDlgItemText(dialog, IdGridXLines, "401");
        SetDlgItemText(dialog, IdGridYLines, "401");
        SetDlgItemText(dialog, IdGridXStart, "512000.05");
        SetDlgItemText(dialog, IdGridXIncrement, "5");
        // 2000 / 5 = 400 steps, so 401 lines, which the normal limit of 125 would refuse.
        SetDlgItemText(dialog, IdGridXEnd, "514000.05");
        SetDlgItemText(dialog, IdGridYStart, "5401000.05");
        SetDlgItemText(dialog, IdGridYIncrement, "5");
        SetDlgItemText(dialog, IdGridYEnd, "5403000.05");
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(Zgrid.xsize(), 401);
    EXPECT_EQ(CoordinateText(Zgrid.x(0), xNormalization), "512000.05");
    EXPECT_EQ(CoordinateText(Zgrid.x(400), xNormalization), "514000.05");
    EXPECT_EQ(CoordinateText(Zgrid.y(217), yNormalization), "5402085.05");
}

}  // namespace

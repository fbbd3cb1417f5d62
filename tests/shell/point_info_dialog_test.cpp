// The right button and the point information dialog: "Searching...", then
// the nearest drawn data point or grid location with its values; OK stores a
// changed flag (and regenerates) and a changed comment.
#include <vector>

#include "dialogs/DIALOGBX.h"
#include "dialogs/DLGUTIL.h"
#include "gridgen/GRIDCHECK.h"
#include "platform/dialog.h"
#include "platform/user.h"
#include "shell/main_window_fixture.h"
#include "views/ROTATE.h"

namespace {

std::vector<float> Heights() {
    std::vector<float> heights;
    for (int j = 0; j < Zgrid.ysize(); ++j)
        for (int i = 0; i < Zgrid.xsize(); ++i) heights.push_back(Zgrid.z(i, j));
    return heights;
}

// The test data's 10 x 10 grid has its lines at 1, 2, ..., 10; its z offset
// is 0, so z values show as stored.
class PointInfoTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        LoadTestDataGrid();
    }
    HWND RightClick(float x, float y) {
        Click(WM_RBUTTONDOWN, DeviceOf(x, y));
        return hGridLocationDlgBox;
    }
    int GenerationsStarted() const {
        int count = 0;
        for (const auto& [window, record] : platform->windows)
            if (record.request.title == "Grid Generation in Progress") ++count;
        return count;
    }
    void Press(HWND dialog, int id) {
        PostMessage(dialog, WM_COMMAND, WPARAM(id), 0);
        Run();
    }
};

TEST_F(PointInfoTest, PointTenShowsItsValuesItsCommentAndItsCheckedBox) {
    DrawingOptions.DataPoints = 1;
    HWND dialog = RightClick(2.2f, 1.8f);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(platform->windows[dialog].request.title, "Information for");
    EXPECT_TRUE(platform->windows[dialog].visible);
    EXPECT_EQ(Text(dialog, IdInfoKind), "Data Point:");
    EXPECT_EQ(Text(dialog, IdInfoFirst), "10");
    EXPECT_EQ(Text(dialog, IdInfoSecond), " ");
    EXPECT_EQ(Text(dialog, IdInfoX), "2.2");
    EXPECT_EQ(Text(dialog, IdInfoY), "1.8");
    EXPECT_EQ(Text(dialog, IdInfoZ), "7");
    EXPECT_EQ(Text(dialog, IdInfoComment), "Ten - initially ignored");
    EXPECT_EQ(IsDlgButtonChecked(dialog, IdInfoDoNotUse), BST_CHECKED);
    EXPECT_TRUE(platform->boxes.empty());
}

TEST_F(PointInfoTest, UncheckingPointTenRegeneratesTheGridWithIt) {
    DrawingOptions.DataPoints = 1;
    const std::vector<float> without = Heights();
    HWND dialog = RightClick(2.2f, 1.8f);
    const int before = GenerationsStarted();
    CheckDlgButton(dialog, IdInfoDoNotUse, BST_UNCHECKED);
    Press(dialog, IDOK);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(hGridLocationDlgBox, nullptr);
    EXPECT_EQ(ScatterData.flags(9), 0);
    EXPECT_EQ(std::string(ScatterData.comment(9)), "Ten - initially ignored");  // stored again, unchanged
    EXPECT_EQ(GenerationsStarted(), before + 1);
    EXPECT_NE(Heights(), without);

    AutoGenerate = 0;  // the flag changes, the grid waits for "Generate grid now"
    dialog = RightClick(2.2f, 1.8f);
    CheckDlgButton(dialog, IdInfoDoNotUse, BST_CHECKED);
    Press(dialog, IDOK);
    EXPECT_EQ(ScatterData.flags(9), 1);
    EXPECT_EQ(GenerationsStarted(), before + 1);
}

TEST_F(PointInfoTest, AFlagChangedDuringAGenerationRestartsItWithoutAnAssertion) {
    DrawingOptions.DataPoints = 1;
    HWND dialog = RightClick(2.2f, 1.8f);
    PostMessage(main, WM_COMMAND, CmdGenerateGrid, 0);
    int exitCode = 0;
    MessageLoopPass(exitCode);
    MessageLoopPass(exitCode);  // a few nodes
    ASSERT_EQ(DoGenerateGrid, 1);
    const int before = GenerationsStarted();
    CheckDlgButton(dialog, IdInfoDoNotUse, BST_UNCHECKED);
    SendMessage(dialog, WM_COMMAND, IDOK, 0);  // the dialog stays usable while the grid is computed
    Run();
    EXPECT_TRUE(platform->boxes.empty());
    EXPECT_EQ(GenerationsStarted(), before + 1);
    EXPECT_EQ(DoGenerateGrid, 0);
    EXPECT_EQ(hGridgenDlgBox, nullptr);
    EXPECT_EQ(ScatterData.flags(9), 0);
}

TEST_F(PointInfoTest, OKStoresAnEditedCommentAndCancelChangesNothing) {
    DrawingOptions.DataPoints = 1;
    HWND dialog = RightClick(4.0f, 1.5f);
    EXPECT_EQ(Text(dialog, IdInfoFirst), "2");
    platform->SetControlText(dialog, IdInfoComment, "Checked on site");
    Press(dialog, IDCANCEL);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(std::string(ScatterData.comment(1)), "2, - a comment");

    dialog = RightClick(4.0f, 1.5f);
    const int before = GenerationsStarted();
    platform->SetControlText(dialog, IdInfoComment, "Checked on site");
    Press(dialog, IDOK);
    EXPECT_EQ(std::string(ScatterData.comment(1)), "Checked on site");
    EXPECT_EQ(ScatterData.flags(1), 0);
    EXPECT_EQ(GenerationsStarted(), before);  // a comment needs no new grid
}

TEST_F(PointInfoTest, GridLocationShowsIndicesCoordinatesAndHeight) {
    Zgrid.zset(1, 2, 4.0f);  // node at x 2, y 3
    HWND dialog = RightClick(2.1f, 2.9f);
    EXPECT_EQ(Text(dialog, IdInfoKind), "Grid Location:");
    EXPECT_EQ(Text(dialog, IdInfoFirst), "2");
    EXPECT_EQ(Text(dialog, IdInfoSecond), "3");
    EXPECT_EQ(Text(dialog, IdInfoX), "2");
    EXPECT_EQ(Text(dialog, IdInfoY), "3");
    EXPECT_EQ(Text(dialog, IdInfoZ), "4");
    EXPECT_EQ(Text(dialog, IdInfoComment), " ");
    EXPECT_EQ(IsDlgButtonChecked(dialog, IdInfoDoNotUse), BST_UNCHECKED);

    // Shown values take the z offset back out and add the normalization;
    // NOS coordinates show in packed degrees.
    ScatterData.zAdjust(-1.0f);
    NOSData = 1;
    xNormalization = 44.5;
    dialog = RightClick(2.1f, 2.9f);
    EXPECT_EQ(Text(dialog, IdInfoX), "46300000");
    EXPECT_EQ(Text(dialog, IdInfoY), "3000000");
    EXPECT_EQ(Text(dialog, IdInfoZ), "5");
    NOSData = 0;
    xNormalization = 0;
    ScatterData.zAdjust(0);

    Zgrid.zset(1, 2, -99.0f);
    dialog = RightClick(2.1f, 2.9f);
    EXPECT_EQ(Text(dialog, IdInfoZ), "Undefined");
    EXPECT_EQ(Text(dialog, IdInfoContour), "Undefined");
}

TEST_F(PointInfoTest, ClosestContourLevelPrefersTheLowerNumberedOnATie) {
    Zgrid.zset(1, 2, 4.0f);
    struct Case {
        std::vector<float> levels;
        const char* shown;
    };
    const Case cases[] = {
        {{3.5f, 4.5f}, "3.5"},        // halfway: level 0
        {{4.5f, 3.5f}, "4.5"},        // halfway: level 0 again, the higher value
        {{0, 2, 3.9f, 4.2f}, "3.9"},  // the nearest
        {{10}, "10"},                 // a single level
    };
    for (const Case& c : cases) {
        ShownLevels.NumberOfContours = std::int16_t(c.levels.size());
        for (std::size_t k = 0; k < c.levels.size(); ++k) ShownLevels.ContourLines[k] = c.levels[k];
        HWND dialog = RightClick(2.1f, 2.9f);
        EXPECT_EQ(Text(dialog, IdInfoContour), c.shown);
    }
    ShownLevels.NumberOfContours = 10;
}

TEST_F(PointInfoTest, OKOnAGridLocationChangesNoPoint) {
    HWND dialog = RightClick(2.2f, 1.8f);  // the node at (2, 2), not point 10: points are not drawn
    EXPECT_EQ(Text(dialog, IdInfoKind), "Grid Location:");
    const int before = GenerationsStarted();
    CheckDlgButton(dialog, IdInfoDoNotUse, BST_CHECKED);
    platform->SetControlText(dialog, IdInfoComment, "typed over a node");
    Press(dialog, IDOK);
    for (long i = 0; i < ScatterData.Size(); ++i) EXPECT_EQ(ScatterData.flags(i), i == 9 ? 1 : 0) << i;
    EXPECT_EQ(std::string(ScatterData.comment(9)), "Ten - initially ignored");
    EXPECT_EQ(GenerationsStarted(), before);
}

TEST_F(PointInfoTest, ASecondRightClickShowsSearchingFirstThenTheNewLocation) {
    HWND dialog = RightClick(2.0f, 2.0f);
    EXPECT_EQ(Text(dialog, IdInfoFirst), "2");
    PostMessage(main, WM_RBUTTONDOWN, 0, MAKELPARAM(DeviceOf(9, 9).x, DeviceOf(9, 9).y));
    int exitCode = 0;
    MessageLoopPass(exitCode);               // the click: posts 210 to the dialog, then 70 to the window
    MessageLoopPass(exitCode);               // 210
    EXPECT_EQ(hGridLocationDlgBox, dialog);  // reused
    EXPECT_EQ(Text(dialog, IdInfoKind), "Searching...");
    for (int id : {IdInfoFirst, IdInfoSecond, IdInfoX, IdInfoY, IdInfoZ, IdInfoContour, IdInfoComment})
        EXPECT_EQ(Text(dialog, id), " ") << id;
    Run();
    EXPECT_EQ(Text(dialog, IdInfoKind), "Grid Location:");
    EXPECT_EQ(Text(dialog, IdInfoFirst), "9");
    EXPECT_EQ(Text(dialog, IdInfoSecond), "9");
}

TEST_F(PointInfoTest, WithOnlyZLabelsTheDialogKeepsSearchingAndOKChangesNothing) {
    DrawingOptions.HiddenGrid = 0;
    DrawingOptions.LabelZ = 1;
    HWND dialog = RightClick(2.2f, 1.8f);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(platform->boxes.empty());  // an ordinary click, not a program fault
    EXPECT_EQ(Text(dialog, IdInfoKind), "Searching...");
    CheckDlgButton(dialog, IdInfoDoNotUse, BST_CHECKED);
    Press(dialog, IDOK);
    EXPECT_EQ(ScatterData.flags(0), 0);

    DrawingOptions.LabelZ = 0;  // nothing at all to ask about: the click does nothing
    RightClick(2.2f, 1.8f);
    EXPECT_EQ(hGridLocationDlgBox, nullptr);
}

TEST_F(PointInfoTest, OKAfterNewPointsWereReadChangesNoneOfThem) {
    DrawingOptions.DataPoints = 1;
    HWND dialog = RightClick(2.2f, 1.8f);
    AutoGenerate = 0;
    Command(CmdLoadTestData);  // the same points again: point 10 is still the one shown
    ASSERT_TRUE(IsWindow(dialog));
    ScatterData.SetFlags(9, 0);
    ScatterData.Reset();
    for (int k = 0; k < 10; ++k) ScatterData.SetNext(float(k), float(k), 1, "other", 0);
    CheckDlgButton(dialog, IdInfoDoNotUse, BST_CHECKED);
    Press(dialog, IDOK);
    EXPECT_EQ(ScatterData.flags(9), 0);
    EXPECT_EQ(std::string(ScatterData.comment(9)), "other");
}

// A new undefined value moves the z frame of the same data set: the
// point shown is still the point, and OK keeps the edits made to it.
TEST_F(PointInfoTest, OKAfterTheZFrameMovedKeepsTheEdits) {
    DrawingOptions.DataPoints = 1;
    AutoGenerate = 0;
    HWND dialog = RightClick(2.2f, 1.8f);
    ASSERT_EQ(Text(dialog, IdInfoFirst), "10");
    GenerationOptionsOpened opened;
    GenerationOptionsFields fields = GenerationOptionsDialogFields(opened);
    fields.undefinedSet = true;
    fields.undefinedZ = "-5";
    ASSERT_EQ(GenerationOptionsOK(main, fields, opened), DialogOutcome::Close);
    ASSERT_EQ(ScatterData.zAdjust(), 5.0f);
    CheckDlgButton(dialog, IdInfoDoNotUse, BST_UNCHECKED);
    platform->SetControlText(dialog, IdInfoComment, "Ten - checked");
    Press(dialog, IDOK);
    EXPECT_EQ(ScatterData.flags(9), 0);
    EXPECT_EQ(std::string(ScatterData.comment(9)), "Ten - checked");
}

TEST_F(PointInfoTest, HelpAsksForContextOneAndReportsAMissingHelpFile) {
    HWND dialog = RightClick(2.0f, 2.0f);
    Press(dialog, IdInfoHelp);
    ASSERT_EQ(platform->helpRequests.size(), 1u);
    EXPECT_EQ(platform->helpRequests[0].file, "tessoral.hlp");
    EXPECT_EQ(platform->helpRequests[0].data, 1u);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].caption, "Tessoral");
    EXPECT_TRUE(IsWindow(dialog));
}

TEST_F(PointInfoTest, ThreeDHiddenGridRefusesWithMessage23AndClosesTheDialog) {
    HWND dialog = RightClick(2.0f, 2.0f);
    ASSERT_NE(dialog, nullptr);
    Command(CmdView3d);
    ASSERT_EQ(PaintState, PaintState3d);
    Click(WM_RBUTTONDOWN, POINT{300, 300});
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].text,
              "Right button information is not available in 3d hidden grid mode. Use the transparent grid option "
              "instead. ");
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(hGridLocationDlgBox, nullptr);
    long ix = 0, iy = 0;
    GetxyInfo(ix, iy);
    EXPECT_EQ(ix, 1);  // the previous result remains
    EXPECT_EQ(iy, 1);
}

TEST_F(PointInfoTest, ThreeDTransparentGridShowsTheNodeUnderTheClick) {
    Command(CmdView3d);
    Command(CmdTransparentGrid);
    ASSERT_EQ(DrawingOptions.TransparentGrid, 1);
    ASSERT_EQ(DrawingOptions.HiddenGrid, 0);
    for (auto [i, j] : {std::pair{5, 5}, std::pair{2, 1}, std::pair{7, 8}}) {
        ASSERT_GE(Zgrid.z(i, j), 0) << i << "," << j;
        const POINT at = DeviceOfLogical(POINT{std::int16_t(ScreenGrid.x(i, j)), std::int16_t(ScreenGrid.y(i, j))});
        Click(WM_RBUTTONDOWN, at);
        HWND dialog = hGridLocationDlgBox;
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Text(dialog, IdInfoKind), "Grid Location:");
        EXPECT_EQ(Text(dialog, IdInfoFirst), std::to_string(i + 1));
        EXPECT_EQ(Text(dialog, IdInfoSecond), std::to_string(j + 1));
    }
}

TEST_F(PointInfoTest, ZoomClicksRedrawTheSavedContoursWithoutTracingAgain) {
    ASSERT_GT(SavedLines2d.Size(), 0);
    std::vector<int> saved;
    for (long k = 0; k < SavedLines2d.Size(); ++k) saved.push_back(SavedLines2d.x(k));
    for (int i = 0; i < Zgrid.xsize(); ++i) Zgrid.zset(i, 0, 0);  // a trace would now give other lines
    Click(WM_LBUTTONDOWN, DeviceOf(5, 5));
    ASSERT_EQ(Zooming, 1);
    std::vector<int> replayed;
    for (long k = 0; k < SavedLines2d.Size(); ++k) replayed.push_back(SavedLines2d.x(k));
    EXPECT_EQ(replayed, saved);
}

}  // namespace

// Beyond the dialog's own fields: a data point's residuals, and Details...
// with the explanation in the details window.  Point 4 lies on node (3, 3),
// so the grid honours it exactly; left out, the others estimate it.
TEST_F(PointInfoTest, DataPointShowsItsResidualsAndDetailsExplainThem) {
    DrawingOptions.DataPoints = 1;
    DrawingOptions.HiddenGrid = DrawingOptions.TransparentGrid = 0;  // the node under point 4 would win
    HWND dialog = RightClick(3.0f, 3.0f);
    ASSERT_EQ(Text(dialog, IdInfoFirst), "4");
    EXPECT_EQ(Text(dialog, IdInfoResidual), "0");
    const XpandRun run = XpandInit(Zgrid, ScatterData, XpandProgramSettings());
    const PointCheck left = CrossValidationOf(run, ScatterData, RunEntryOfPoint(run, 3));
    ASSERT_TRUE(left.found);
    EXPECT_NE(left.residual, 0);
    EXPECT_EQ(Text(dialog, IdInfoCrossValidation), FloatFieldText(left.residual));

    Press(dialog, IdInfoDetails);
    HWND details = platform->FindWindowTitled("Details");
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(Text(details, IdDetailsText).rfind("Cross-validation of point 4 (x 3, y 3, z 7)", 0), 0u)
        << Text(details, IdDetailsText);

    dialog = RightClick(2.2f, 1.8f);  // point 10, kept out of generation
    EXPECT_EQ(Text(dialog, IdInfoResidual), "not used");
    EXPECT_EQ(Text(dialog, IdInfoCrossValidation), "not used");
    Press(dialog, IdInfoDetails);
    EXPECT_EQ(platform->FindWindowTitled("Details"), details);  // reused
    EXPECT_EQ(Text(details, IdDetailsText).rfind("Point 10 takes no part in grid generation", 0), 0u);
    Press(details, IDOK);
    EXPECT_FALSE(IsWindow(details));

    // Point 4 kept out, the grid not made again: its figures follow the flag.
    AutoGenerate = 0;
    dialog = RightClick(3.0f, 3.0f);
    CheckDlgButton(dialog, IdInfoDoNotUse, BST_CHECKED);
    Press(dialog, IDOK);
    dialog = RightClick(3.0f, 3.0f);
    EXPECT_EQ(Text(dialog, IdInfoResidual), "not used");
}

// The corner node (10, 1) lies beyond the distance cutoff of every point.
TEST_F(PointInfoTest, DetailsOfAnUndefinedNodeSayWhyItIsUndefined) {
    ASSERT_LT(Zgrid.z(9, 0), 0);
    HWND dialog = RightClick(10.0f, 1.0f);
    ASSERT_EQ(Text(dialog, IdInfoKind), "Grid Location:");
    EXPECT_EQ(Text(dialog, IdInfoResidual), " ");
    Press(dialog, IdInfoDetails);
    HWND details = platform->FindWindowTitled("Details");
    ASSERT_NE(details, nullptr);
    const std::string text = Text(details, IdDetailsText);
    EXPECT_EQ(text.rfind("Grid location 10, 1 (x 10, y 1)\nThe grid holds: undefined.\n", 0), 0u) << text;
    EXPECT_NE(text.find("Result: no estimate."), std::string::npos) << text;

    ClearPointInformation(dialog);  // nothing shown: nothing to explain
    const std::size_t beeps = platform->beeps.size();
    Press(dialog, IdInfoDetails);
    EXPECT_EQ(platform->beeps.size(), beeps + 1);
}

// The settings dialogs' OK steps: checks and messages in their order, the
// settings they leave, and whether they repaint or ask for a new grid.
#include <algorithm>

#include "dialogs/DIALOGBX.h"
#include "dialogs/DLGGRID.h"
#include "dialogs/DLGUTIL.h"
#include "dialogs/dialogs_fixture.h"
#include "exports/DXFOUT.h"
#include "exports/dxf_reader.h"
#include "resources/resource_ids.h"

namespace {

const std::string Msg19 = "The increment for generation of the contour lines should be greater than zero. ";
const std::string Msg21 = "The Automatic Grid Size ratio must be a number between 1 and 20. ";
const std::string Msg22 = "The ending value should be greater than the starting value. ";
const std::string Msg25 = "The grid has not been generated yet. Command ignored. ";
const std::string Msg29 =
    "The sample size entered will result in less than 3 data points being eligible for grid generation. Value "
    "ignored. ";
// Builds the message a refused plain number field shows, with the text exactly as it was typed.
std::string Conversion(const std::string& text) {
    return "Error interpreting floating point number '" + text + "'. Try again. ";
}

// z from 10 to 20.
const char* const TenToTwenty = "0 0 10\n10 0 12\n0 10 20\n10 10 15\n5 5 11\n";
// Ten points.
const char* const TenPoints = "0 0 1\n1 0 2\n2 0 3\n3 0 4\n4 0 5\n0 4 6\n1 4 7\n2 4 8\n3 4 9\n4 4 10\n";

// Expects the list returned by Drain. Draining empties the queue, so a test passes the result on
// directly or keeps it, but cannot ask twice about the same OK.
bool Regenerates(const std::vector<WPARAM>& commands) {
    return std::find(commands.begin(), commands.end(), WPARAM(CmdAutomaticGeneration)) != commands.end();
}

}  // namespace

// Starts its tests with a generated grid and the levels that go with it. The data must be loaded
// before Xpand can estimate heights from it, and FinishGeneration follows once the grid is marked
// as generated. The repaint this causes is drained, so the paint count covers only what a test
// does.
class ContourDialogTest : public DialogsTest {
protected:
    void SetUp() override {
        DialogsTest::SetUp();
        LoadPoints(TenToTwenty);
        Xpand(Zgrid, ScatterData);
        GridGeneratedOK = 1;
        FinishGeneration(main, nullptr);
        Drain();
        paints = 0;
    }
};

// The number of lines is compared with the current one first. If it differs, the levels are spread
// over the grid and the three number fields are not even read; if it is still 10, start, increment
// and end set the levels.
TEST_F(ContourDialogTest, OkChecksInOrderAndSetsLevelsAndHighlight) {
    struct Case {
        UINT lines;
        const char *start, *increment, *end;
        UINT highlight;
        DialogOutcome outcome;
        std::vector<std::string> messages;
        int count;         // levels after OK
        double first;      // first level in input units; -1: spread over the grid (or unchanged)
        int highlightNow;  // PenHighLite after OK
    };
    // 250 lines are held to 100 and highlight 0 to 1. Start 1, increment 2 and end 7 give the
    // levels 1, 3, 5 and 7, so the count becomes 4. A refused number counts as 0 in the later
    // checks: increment "z" also brings message 19, and end "x" also brings message 22 after a
    // start of 1. After a start of -1, an end of 0 is in order, so the conversion message stands
    // alone, but the dialog still stays open.
    const Case cases[] = {
        {250, "x", "0", "y", 0, DialogOutcome::Close, {}, 100, -1, 1},  // a new count ignores the rest
        {10, "1", "2", "7", 500, DialogOutcome::Close, {}, 4, 1, 100},
        {10, "3", "1", "3", 7, DialogOutcome::Close, {}, 1, 3, 7},  // end equal to start
        {10, "1", "0", "7", 5, DialogOutcome::StayOpen, {Msg19}, 10, -1, 5},
        {10, "1", "z", "7", 5, DialogOutcome::StayOpen, {Conversion("z"), Msg19}, 10, -1, 5},
        {10, "7", "1", "1", 5, DialogOutcome::StayOpen, {Msg22}, 10, -1, 5},
        {10, "1", "1", "x", 5, DialogOutcome::StayOpen, {Conversion("x"), Msg22}, 10, -1, 5},
        {10, "-1", "1", "x", 5, DialogOutcome::StayOpen, {Conversion("x")}, 10, -1, 5},
        {10, "nan", "1", "5", 5, DialogOutcome::StayOpen, {Conversion("nan")}, 10, -1, 5},
        {10, "1", "1e-300", "5", 5, DialogOutcome::StayOpen, {Msg19}, 10, -1, 5},  // no float step
        {10, "-1", "1", "1e39", 5, DialogOutcome::StayOpen, {Conversion("1e39")}, 10, -1, 5},
    };
    // The lowest height, 10, is stored as 0. An input height is the stored one less zAdjust, so a
    // stored level of 3 means 13.
    const float za = ScatterData.zAdjust();
    EXPECT_EQ(za, -10.0f);
    for (const Case& c : cases) {
        ShownLevels.NumberOfContours = 10;
        ShownLevels.PenHighLite = 5;
        ContourLinesSet(ShownLevels);
        // Remembers the first evenly spread level, which has to be unchanged after a refused OK.
        const float spread = ShownLevels.ContourLines[0];
        platform->boxes.clear();
        paints = 0;
        const ContourFields fields{c.lines, c.start, c.increment, c.end, c.highlight};
        EXPECT_EQ(ContourLinesOK(main, fields, ShownLevels), c.outcome) << c.start << " " << c.increment;
        // Paints are counted while Drain dispatches them, so it has to run before the count is
        // checked.
        Drain();
        EXPECT_EQ(BoxTexts(), c.messages) << c.start << " " << c.increment;
        EXPECT_EQ(ShownLevels.NumberOfContours, c.count);
        // A hundred levels lie 0.09 apart, which puts 99 * 0.09 = 8.91 between the first and the
        // last. The other rows compare the first level in input units.
        if (c.first < 0 && c.count == 100)
            EXPECT_NEAR(ShownLevels.ContourLines[99] - ShownLevels.ContourLines[0], 99 * 0.09, 1e-4);
        else
            EXPECT_FLOAT_EQ(ShownLevels.ContourLines[0] - za, c.first < 0 ? spread - za : float(c.first));
        EXPECT_EQ(ShownLevels.PenHighLite, c.highlightNow);
        EXPECT_EQ(paints, c.outcome == DialogOutcome::Close ? 1 : 0);
    }
}

// More levels asked for where the grid has no range to spread them over:
// the levels, their count and the saved lines stay as they were (entries
// beyond the count, left from an earlier grid, are not drawn).
TEST_F(ContourDialogTest, MoreLevelsOnAFlatGridChangeNothing) {
    const std::vector<float> ten(ShownLevels.ContourLines, ShownLevels.ContourLines + 10);
    Zgrid.Reset();
    // With a single defined node the lowest and highest heights are equal, so there is no range to
    // divide among levels.
    Zgrid.zset(0, 0, 5);  // the range is that of one height
    // Fills the ten entries beyond the current count with heights 0 to 9. Taking the new count
    // without new levels would bring these leftovers into use.
    for (int k = 10; k < 20; ++k) ShownLevels.ContourLines[k] = float(k - 10);
    // A marker entry: if OK dropped the saved lines, the size checked below would be 0.
    SavedLines2d.SetNext(1, 1, 0);
    // 20 differs from the current 10, so the other three fields, though valid, do not come into
    // play.
    const ContourFields fields{20, "1", "1", "5", 5};
    EXPECT_EQ(ContourLinesOK(main, fields, ShownLevels), DialogOutcome::Close);
    EXPECT_EQ(ShownLevels.NumberOfContours, 10);
    EXPECT_EQ(std::vector<float>(ShownLevels.ContourLines, ShownLevels.ContourLines + 10), ten);
    EXPECT_EQ(SavedLines2d.Size(), 1);
    // The saved lines are global, so the marker must not stay behind for other tests.
    SavedLines2d.Reset();
}

TEST_F(ContourDialogTest, DialogShowsTheRangeAndLevelsInInputUnits) {
    RunDialog("CONTOURS", CONTOURSDLGPROC, [&](HWND dialog) {
        EXPECT_EQ(Text(dialog, IdContourLines), "10");
        EXPECT_EQ(Text(dialog, IdContourHighlight), "5");
        // Adding 10 undoes the zAdjust of -10, as the dialog shows input heights and not stored
        // ones.
        EXPECT_EQ(Text(dialog, IdContourFrom), FloatFieldText(Zgrid.zmin() + 10.0));
        EXPECT_EQ(Text(dialog, IdContourStart), FloatFieldText(ShownLevels.ContourLines[0] + 10.0));
        SetDlgItemText(dialog, IdContourIncrement, "0");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);  // message 19, stays open
        EXPECT_TRUE(IsWindow(dialog));
        // The increment field still holds 0, but a changed count bypasses it, so this OK succeeds.
        SetDlgItemText(dialog, IdContourLines, "3");
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Msg19});
    EXPECT_EQ(ShownLevels.NumberOfContours, 3);
}

TEST_F(DialogsTest, ContourCommandWantsAGrid) {
    // SetUp left GridGeneratedOK at 0. The call returns true although the command is turned down,
    // since it was still recognized and answered with a message.
    EXPECT_TRUE(EditMenuCommand(main, CmdContourIntervals));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Msg25});
    EXPECT_EQ(platform->FindWindowTitled("Contour Lines "), nullptr);
}

TEST_F(DialogsTest, RotationTakesAnyAngleAndLettersReadAsZero) {
    RunDialog("ROTATE", ROTATEDLGPROC, [&](HWND dialog) {
        EXPECT_EQ(Text(dialog, IdRotateTilt), "35");
        EXPECT_EQ(Text(dialog, IdRotateTurn), "35");
        EXPECT_EQ(Text(dialog, IdRotateProjection), "5");
        SetDlgItemText(dialog, IdRotateTurn, "-30");
        SetDlgItemText(dialog, IdRotateTilt, "abc");
        // Text that is not a number and numbers that do not fit both end as 0 without a message,
        // unlike the floating point fields.
        SetDlgItemText(dialog, IdRotateProjection, "70000");  // beyond 16 bits: 0
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(Turn, -30.0f);
    EXPECT_EQ(Tilt, 0.0f);
    EXPECT_EQ(Projection, 0.0f);
    Drain();
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(DialogsTest, SampleMustLeaveThreePoints) {
    LoadPoints(TenPoints);
    // Whole division of the ten points decides: a sample of 4 leaves 2 points and is refused, 3
    // leaves 3 and is accepted, and 11 leaves none. 0 is refused as well.
    const std::pair<UINT, bool> cases[] = {{0, false}, {4, false}, {11, false}, {3, true}, {1, true}};
    for (const auto& [sample, accepted] : cases) {
        // 2 is not among the samples tried, so keeping the old value and taking the new one can be
        // told apart.
        XpandSample(2);
        Drain();
        platform->boxes.clear();
        GenerationOptionsOpened opened;
        // The same `opened` goes to the call that makes up the fields and to the OK that follows,
        // so a test keeps the two together.
        GenerationOptionsFields fields = GenerationOptionsDialogFields(opened);
        fields.sample = sample;
        // A refused sample closes the dialog all the same; only the setting and the new generation
        // are withheld.
        EXPECT_EQ(GenerationOptionsOK(main, fields, opened), DialogOutcome::Close);
        EXPECT_EQ(XpandSample(), accepted ? long(sample) : 2L) << sample;
        EXPECT_EQ(BoxTexts(), accepted ? std::vector<std::string>{} : std::vector<std::string>{Msg29});
        EXPECT_EQ(Regenerates(Drain()), accepted) << sample;
    }
}

// The ratio is checked after other settings have been stored. A scan ratio of 20 therefore stays
// in force although 21 is refused, while the grid size ratio keeps its 4 and no generation is
// asked for.
TEST_F(DialogsTest, RatioOutOfRangeKeepsTheDialogOpenWithTheOtherValuesInForce) {
    LoadPoints(TenPoints);
    GenerationOptionsOpened opened;
    GenerationOptionsFields fields = GenerationOptionsDialogFields(opened);
    fields.scanRatio = 20;
    fields.gridSizeRatio = 21;
    EXPECT_EQ(GenerationOptionsOK(main, fields, opened), DialogOutcome::StayOpen);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Msg21});
    EXPECT_EQ(XpandScanRatio(), 20);
    EXPECT_EQ(GridSizeRatio(), 4);
    EXPECT_FALSE(Regenerates(Drain()));
    fields.gridSizeRatio = 0;  // a non-number reads as 0
    EXPECT_EQ(GenerationOptionsOK(main, fields, opened), DialogOutcome::StayOpen);
    // 20 is the upper end of the accepted range and is itself allowed.
    fields.gridSizeRatio = 20;
    EXPECT_EQ(GenerationOptionsOK(main, fields, opened), DialogOutcome::Close);
    EXPECT_EQ(GridSizeRatio(), 20);
}

// Stored heights must not be negative, since a negative one stands for undefined. The shift
// therefore brings the lower of the lowest data height and the undefined value to 0.
TEST_F(DialogsTest, UndefinedHeightShiftsTheDataAndShowsAgainAsTyped) {
    LoadPoints(TenToTwenty);
    struct Case {
        const char* typed;
        float zAdjust;
        float undefined;
    };
    // 5 lies below the lowest height of 10, so the data shift by -5 and the value is stored as 0.
    // 12 lies within the data, so the shift is -10 and the value is stored as 2.
    for (const Case& c : {Case{"5", -5.0f, 0.0f}, Case{"12", -10.0f, 2.0f}}) {
        RunDialog("TECHNICAL", TECHNICALDLGPROC, [&](HWND dialog) {
            CheckDlgButton(dialog, IdTechnicalUndefinedSet, BST_CHECKED);
            SetDlgItemText(dialog, IdTechnicalUndefined, c.typed);
            PostMessage(dialog, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(ScatterData.zAdjust(), c.zAdjust) << c.typed;
        EXPECT_EQ(XpandUndefinedZ(), c.undefined) << c.typed;
        EXPECT_TRUE(Regenerates(Drain()));
        // Opened again it shows the value typed; OK without change asks for nothing.
        RunDialog("TECHNICAL", TECHNICALDLGPROC, [&](HWND dialog) {
            EXPECT_EQ(IsDlgButtonChecked(dialog, IdTechnicalUndefinedSet), BST_CHECKED);
            // The stored value is shown less the shift: 0 + 5 gives 5 and 2 + 10 gives 12.
            EXPECT_EQ(Text(dialog, IdTechnicalUndefined), c.typed);
            PostMessage(dialog, WM_COMMAND, IDOK, 0);
        });
        EXPECT_FALSE(Regenerates(Drain())) << c.typed;
        EXPECT_EQ(ScatterData.zAdjust(), c.zAdjust);
    }
    // Cleared: back to no value and the plain shift.
    RunDialog("TECHNICAL", TECHNICALDLGPROC, [&](HWND dialog) {
        CheckDlgButton(dialog, IdTechnicalUndefinedSet, BST_UNCHECKED);
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(ScatterData.zAdjust(), -10.0f);
    // A negative value means that none is set. The shift was already -10 after the 12, so it is
    // the changed undefined value that calls for a new generation here.
    EXPECT_LT(XpandUndefinedZ(), 0.0f);
    EXPECT_TRUE(Regenerates(Drain()));
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(DialogsTest, UndefinedHeightFarBelowTheDataNotesTheLostDigits) {
    LoadPoints("0 0 10.42547\n10 0 12\n0 10 20\n");
    RunDialog("TECHNICAL", TECHNICALDLGPROC, [&](HWND dialog) {
        CheckDlgButton(dialog, IdTechnicalUndefinedSet, BST_CHECKED);
        // A shift of 99999 puts the heights near 100009, where floats are about 0.008 apart.
        // 10.42547 cannot keep its last decimals there.
        SetDlgItemText(dialog, IdTechnicalUndefined, "-99999");
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    ASSERT_EQ(BoxTexts().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves its ending open.
    EXPECT_EQ(BoxTexts()[0].rfind("Heights are held in single precision: shifting them by 99999", 0), 0u);
    EXPECT_EQ(ScatterData.zAdjust(), 99999.0f);  // the value still applies
    EXPECT_TRUE(Regenerates(Drain()));
}

// The undefined height is read before any setting is stored. The scan ratio of 30 is thus not
// taken either, in contrast to a refused grid size ratio, which leaves the other values in force.
TEST_F(DialogsTest, UnreadableUndefinedHeightChangesNothing) {
    LoadPoints(TenToTwenty);
    GenerationOptionsOpened opened;
    GenerationOptionsFields fields = GenerationOptionsDialogFields(opened);
    fields.undefinedSet = true;
    fields.scanRatio = 30;
    // "inf" is refused as text, while 1e39 is a valid double that does not fit a float. Both get
    // the same message.
    for (const char* text : {"inf", "1e39"}) {
        fields.undefinedZ = text;
        EXPECT_EQ(GenerationOptionsOK(main, fields, opened), DialogOutcome::StayOpen);
    }
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Conversion("inf"), Conversion("1e39")}));
    EXPECT_EQ(ScatterData.zAdjust(), -10.0f);
    EXPECT_EQ(XpandScanRatio(), 16);
    EXPECT_FALSE(Regenerates(Drain()));
}

TEST_F(DialogsTest, GenerationOptionsOkWithoutChangeAsksForNothing) {
    LoadPoints(TenPoints);
    RunDialog("TECHNICAL", TECHNICALDLGPROC, [&](HWND dialog) {
        EXPECT_EQ(Text(dialog, IdTechnicalScan), "16");
        // With no undefined value set, the field shows 0 and not the negative number stored for
        // it; the check box tells the two cases apart.
        EXPECT_EQ(Text(dialog, IdTechnicalUndefined), "0");
        EXPECT_EQ(IsDlgButtonChecked(dialog, IdTechnicalUndefinedSet), BST_UNCHECKED);
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_FALSE(Regenerates(Drain()));
    EXPECT_EQ(paints, 0);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(DialogsTest, PointOptionsRepaintOnlyWhenSomethingChanged) {
    DataPointFields fields = DataPointOptionsFields();
    EXPECT_TRUE(fields.marks);
    // The fields go back just as they were read, so there is no difference and no repaint.
    DataPointOptionsOK(main, fields);
    Drain();
    EXPECT_EQ(paints, 0);
    // Three options change together, yet they cause a single repaint.
    fields.marks = false;
    fields.labelZ = true;
    fields.connect = true;
    DataPointOptionsOK(main, fields);
    Drain();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(DrawingOptions.PointMarks, 0);
    EXPECT_EQ(DrawingOptions.LabelZ, 1);
    EXPECT_EQ(DrawingOptions.ConnectPoints, 1);
    EXPECT_EQ(DrawingOptions.LabelXY, 0);
}

TEST_F(DialogsTest, ZRatioRepaintsTheThreeDimensionalViewOnly) {
    ZRatioOK(main, 60);  // unchanged
    Drain();
    EXPECT_EQ(paints, 0);
    // The value is stored in the 2d view too, so it is in force when the 3d view is next drawn.
    ZRatioOK(main, 80);  // the 2d view does not show it
    Drain();
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(PaintSurfaceRatio(), 80);
    PaintState = PaintState3d;
    // 500 is held to the upper limit of 200, which still differs from 80 and so repaints.
    ZRatioOK(main, 500);
    Drain();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(PaintSurfaceRatio(), 200);
}

TEST_F(DialogsTest, TitleAndInputOptionsTakeTheirFields) {
    // Titles are cut to 254 characters, and the dialog then shows the cut text.
    TitleOK(std::string(300, 'a'));
    EXPECT_EQ(std::string(szTitle), std::string(254, 'a'));
    RunDialog("TITLE", TITLEDLGPROC, [&](HWND dialog) {
        EXPECT_EQ(Text(dialog, IdTitleText), std::string(254, 'a'));
        SetDlgItemText(dialog, IdTitleText, "North field");
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_STREQ(szTitle, "North field");

    DataInputOptionsOK(DataInputFields{false, 0});
    EXPECT_EQ(IgnoreZzero(), 0);
    EXPECT_EQ(KeepEveryNth(), 1);  // the setter's limit
    RunDialog("DATAINPUTOPTIONS", DATAINPUTOPTIONSDLGPROC, [&](HWND dialog) {
        EXPECT_EQ(IsDlgButtonChecked(dialog, IdInputIgnoreZero), BST_UNCHECKED);
        SetDlgItemText(dialog, IdInputEveryNth, "3");
        // The 3 typed above is discarded, so the value stays at the 1 checked earlier.
        PostMessage(dialog, WM_CLOSE, 0, 0);  // the system menu's Close changes nothing
    });
    EXPECT_EQ(KeepEveryNth(), 1);
    Drain();
    // Neither the title nor the input options ask for a repaint.
    EXPECT_EQ(paints, 0);
}

TEST_F(DialogsTest, HelpButtonsShowTheirContextAndStayOpen) {
    struct Case {
        const char* name;
        DLGPROC procedure;
        unsigned long context;
    };
    const Case cases[] = {
        {"CONTOURS", CONTOURSDLGPROC, 2},
        {"ROTATE", ROTATEDLGPROC, 3},
        {"NEWGRIDLINES", NEWGRIDLINESDLGPROC, 4},
        {"TECHNICAL", TECHNICALDLGPROC, 5},
        {"TITLE", TITLEDLGPROC, 7},
        {"ZRATIO", ZRATIODLGPROC, 8},
        {"VIEWDATAPOINTOPTIONS", VIEWDATAPOINTOPTIONSDLGPROC, 9},
    };
    for (const Case& c : cases) {
        platform->boxes.clear();
        RunDialog(c.name, c.procedure, [&](HWND dialog) {
            SendMessage(dialog, WM_COMMAND, IdDialogHelp, 0);
            EXPECT_TRUE(IsWindow(dialog)) << c.name;
            PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        // Requests pile up over the cases, so the last one belongs to the button just pressed. The
        // boxes are cleared for each case instead.
        EXPECT_EQ(platform->helpRequests.back().file, "tessoral.hlp") << c.name;
        EXPECT_EQ(platform->helpRequests.back().data, c.context) << c.name;
        ASSERT_EQ(platform->boxes.size(), 1u) << c.name;  // no help file: message 1
    }
}

// Until the next generation (none comes while the dialog stays open, or
// without automatic generation) the grid keeps its heights in input units,
// within its range.
TEST_F(DialogsTest, GridHeightsFollowTheDataIntoTheNewFrame) {
    LoadPoints(TenToTwenty);
    Xpand(Zgrid, ScatterData);
    // Returns the node heights in input units, which do not depend on the shift. Undefined nodes
    // become -1 whatever negative number they hold, so they compare equal before and after. It
    // also checks that zmin and zmax moved along with the heights.
    auto inputHeights = [] {
        std::vector<float> heights;
        for (int j = 0; j < Zgrid.ysize(); ++j)
            for (int i = 0; i < Zgrid.xsize(); ++i) {
                const float z = Zgrid.z(i, j);
                EXPECT_TRUE(z < 0 || (z >= Zgrid.zmin() && z <= Zgrid.zmax())) << i << "," << j << ": " << z;
                heights.push_back(z < 0 ? -1.0f : z - ScatterData.zAdjust());
            }
        return heights;
    };
    const std::vector<float> generated = inputHeights();
    auto expectSameHeights = [&] {
        const std::vector<float> now = inputHeights();
        ASSERT_EQ(now.size(), generated.size());
        // Shifting a float and undoing the shift can each round, so the heights are compared
        // within a small tolerance.
        for (std::size_t k = 0; k < now.size(); ++k) EXPECT_NEAR(now[k], generated[k], 1e-5) << k;
    };
    GenerationOptionsOpened opened;
    GenerationOptionsFields fields = GenerationOptionsDialogFields(opened);
    fields.undefinedSet = true;
    fields.undefinedZ = "5";
    // The undefined height is stored before the ratio is refused. This leaves the data shifted by
    // -5 while no new grid is coming, which is the state to be checked.
    fields.gridSizeRatio = 21;  // message 21: the dialog stays open, no new grid
    EXPECT_EQ(GenerationOptionsOK(main, fields, opened), DialogOutcome::StayOpen);
    EXPECT_EQ(ScatterData.zAdjust(), -5.0f);
    expectSameHeights();

    // The fields are read afresh because the old ones still hold the refused ratio of 21; the
    // setting itself never changed.
    fields = GenerationOptionsDialogFields(opened);
    fields.undefinedSet = false;
    EXPECT_EQ(GenerationOptionsOK(main, fields, opened), DialogOutcome::Close);
    EXPECT_EQ(ScatterData.zAdjust(), -10.0f);
    expectSameHeights();
}

namespace {
// The contour lines of the 2d view's DXF drawing: how many segments each
// level has, in the order of the levels.
std::vector<int> ContourSegmentsPerLevel() {
    const std::string path = ScratchFolder() + "/contours.dxf";
    // An ASSERT needs a function returning void, so a failed write is noted here and the counting
    // goes on.
    EXPECT_EQ(WriteDXFfile(path.c_str(), DrawingOptions, PaintState2d, ShownLevels), 1);
    std::vector<int> counts;
    std::string layer;
    for (const DxfEntity& entity : DxfEntities(ReadWholeFile(path))) {
        if (entity.layer.rfind("CONTOUR", 0) != 0) continue;
        // The name starts out empty, so the first contour entity always opens a count before the
        // increment below uses it.
        if (entity.layer != layer) counts.push_back(0);
        layer = entity.layer;
        ++counts.back();
    }
    return counts;
}
}  // namespace

// Without a new grid, the levels move with the heights: the dialog, the
// picture and the DXF show the same contours in either z frame.
TEST_F(DialogsTest, ContourLevelsFollowTheHeightsIntoTheNewFrame) {
    LoadPoints(TenToTwenty);
    Xpand(Zgrid, ScatterData);
    GridGeneratedOK = 1;
    FinishGeneration(main, nullptr);
    // Taken as the dialog's texts in input units, which must read the same after the shift.
    const ContourFields levels = ContourLinesFields(ShownLevels);
    const std::vector<int> segments = ContourSegmentsPerLevel();
    // Makes sure there are enough levels with segments, as two nearly empty drawings would match
    // without proving much.
    ASSERT_GT(segments.size(), 5u);
    // 5 changes the shift from -10 to -5 and -20 changes it to 20, so the stored levels have to
    // move up twice. The grid is not generated again in between, which leaves the same heights to
    // be contoured.
    for (const char* undefined : {"5", "-20"}) {
        GenerationOptionsOpened opened;
        GenerationOptionsFields fields = GenerationOptionsDialogFields(opened);
        fields.undefinedSet = true;
        fields.undefinedZ = undefined;
        EXPECT_EQ(GenerationOptionsOK(main, fields, opened), DialogOutcome::Close);
        const ContourFields now = ContourLinesFields(ShownLevels);
        EXPECT_EQ(now.start, levels.start) << undefined;
        EXPECT_EQ(now.increment, levels.increment) << undefined;
        EXPECT_EQ(now.end, levels.end) << undefined;
        EXPECT_EQ(ContourSegmentsPerLevel(), segments) << undefined;
        EXPECT_EQ(SavedLines2d.Size(), 0);  // the picture is traced afresh
    }
}

// Nodes the generation filled with an undefined value inside the data's
// range are undefined again once the box is cleared; estimated nodes stay.
TEST_F(DialogsTest, ClearingTheUndefinedValueUndefinesTheNodesFilledWithIt) {
    LoadPoints(TenPoints);  // z 1 ... 10
    GenerationOptionsOpened opened;
    GenerationOptionsFields fields = GenerationOptionsDialogFields(opened);
    fields.undefinedSet = true;
    fields.undefinedZ = "5";
    ASSERT_EQ(GenerationOptionsOK(main, fields, opened), DialogOutcome::Close);
    // The lowest height, 1, is below the undefined value of 5 and sets the shift, so filled nodes
    // hold 5 - 1 = 4.
    ASSERT_EQ(ScatterData.zAdjust(), -1.0f);
    Xpand(Zgrid, ScatterData);
    std::vector<float> generated;
    int filled = 0;
    for (int j = 0; j < Zgrid.ysize(); ++j)
        for (int i = 0; i < Zgrid.xsize(); ++i) {
            generated.push_back(Zgrid.z(i, j));
            if (Zgrid.filled(i, j)) {
                ++filled;
                EXPECT_EQ(Zgrid.z(i, j), 4.0f);
            }
        }
    // Filled and estimated nodes must both occur, or one half of the checks below would have
    // nothing to test.
    ASSERT_GT(filled, 0);
    ASSERT_LT(filled, int(generated.size()));

    fields = GenerationOptionsDialogFields(opened);
    fields.undefinedSet = false;
    ASSERT_EQ(GenerationOptionsOK(main, fields, opened), DialogOutcome::Close);
    // The lowest height sets the shift with or without the undefined value, so estimated nodes
    // must keep exactly the same numbers.
    ASSERT_EQ(ScatterData.zAdjust(), -1.0f);
    std::size_t k = 0;
    for (int j = 0; j < Zgrid.ysize(); ++j)
        for (int i = 0; i < Zgrid.xsize(); ++i, ++k) {
            // An estimated node could also happen to hold 4. If it were wrongly made undefined,
            // this line would pass over it, but the total at the end would then exceed the number
            // of filled nodes.
            if (generated[k] == 4.0f && Zgrid.z(i, j) < 0) continue;  // a filled node
            EXPECT_EQ(Zgrid.z(i, j), generated[k]) << i << "," << j;
        }
    int undefinedNow = 0;
    for (int j = 0; j < Zgrid.ysize(); ++j)
        for (int i = 0; i < Zgrid.xsize(); ++i) undefinedNow += Zgrid.z(i, j) < 0;
    EXPECT_EQ(undefinedNow, filled);
}

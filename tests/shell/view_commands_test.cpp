// The View menu's choice of view and the switches whose repaint depends on it.
#include <gtest/gtest.h>

#include "platform/menu.h"
#include "platform/window_object.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "shell/main_window_fixture.h"

namespace {

// Commands run directly on the main window, so its invalid flag shows whether the command itself
// asked for a repaint. The flag stays set until it is cleared, so it must be clear before a step
// whose repaint is checked.
class ViewCommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window = main;
        // Starts each test with the flag clear, after the base class has made the window.
        Validate();
    }
    void Validate() { LiveWindow(window)->invalid = false; }
    bool Invalidated() const { return LiveWindow(window)->invalid; }
    // Reads the check mark through CheckMenuItem, which returns the state it replaces: the item is
    // checked for a moment, then given its former state again.
    bool Checked(UINT id) {
        HMENU menu = GetMenu(window);
        const UINT state = CheckMenuItem(menu, id, MF_BYCOMMAND | MF_CHECKED);
        CheckMenuItem(menu, id, MF_BYCOMMAND | state);
        return state == MF_CHECKED;
    }
    void Choose(UINT id) { MainWindowCommand(window, id); }  // at once, without the paint that follows

    HWND window = nullptr;
};

TEST_F(ViewCommandsTest, SwitchingViewsMovesTheCheckMarkAndResetsTheZoom) {
    // Set by hand to show that choosing the view already shown keeps the zoom, while a real switch
    // clears it.
    Zooming = 1;
    Choose(CmdView2d);  // already shown: nothing
    EXPECT_EQ(Zooming, 1);
    EXPECT_FALSE(Invalidated());

    Choose(CmdView3d);
    EXPECT_EQ(PaintState, PaintState3d);
    EXPECT_EQ(Zooming, 0);
    EXPECT_TRUE(Checked(CmdView3d));
    EXPECT_FALSE(Checked(CmdView2d));
    EXPECT_TRUE(Invalidated());

    Validate();
    Choose(CmdView2d);
    EXPECT_EQ(PaintState, PaintState2d);
    EXPECT_TRUE(Checked(CmdView2d));
    EXPECT_FALSE(Checked(CmdView3d));
    EXPECT_TRUE(Invalidated());
}

TEST_F(ViewCommandsTest, ContoursOnTheSurfaceRepaintOnlyTheThreeDimensionalView) {
    Choose(CmdContours3d);
    EXPECT_EQ(DrawingOptions.Contours3d, 1);
    EXPECT_TRUE(Checked(CmdContours3d));
    EXPECT_FALSE(Invalidated());
    // Set directly, since choosing CmdView3d would invalidate the window itself and hide what the
    // next command does.
    PaintState = PaintState3d;
    Choose(CmdContours3d);
    EXPECT_EQ(DrawingOptions.Contours3d, 0);
    EXPECT_TRUE(Invalidated());
}

TEST_F(ViewCommandsTest, GridStylesExcludeEachOther) {
    Choose(CmdTransparentGrid);  // hidden grid was on: the map shows grid lines either way
    EXPECT_EQ(DrawingOptions.TransparentGrid, 1);
    EXPECT_EQ(DrawingOptions.HiddenGrid, 0);
    EXPECT_TRUE(Checked(CmdTransparentGrid));
    EXPECT_FALSE(Checked(CmdHiddenGrid));
    EXPECT_FALSE(Invalidated());

    Choose(CmdTransparentGrid);  // the checked style again: neither is on, the map loses its grid lines
    EXPECT_EQ(DrawingOptions.TransparentGrid, 0);
    EXPECT_EQ(DrawingOptions.HiddenGrid, 0);
    EXPECT_TRUE(Invalidated());

    Validate();
    PaintState = PaintState3d;
    // Neither style is on at this point, so the command switches the hidden grid on rather than
    // off.
    Choose(CmdHiddenGrid);
    EXPECT_EQ(DrawingOptions.HiddenGrid, 1);
    EXPECT_TRUE(Checked(CmdHiddenGrid));
    EXPECT_TRUE(Invalidated());
}

TEST_F(ViewCommandsTest, CornerCoordinatesWithTheHiddenSurfaceShowTheNoteAndDoNotRepaint) {
    PaintState = PaintState3d;
    Choose(CmdCornerCoords);
    EXPECT_EQ(DrawingOptions.CornerCoords, 1);
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0], "Note: This option will not display in 3d hidden surface mode.");
    EXPECT_FALSE(Invalidated());

    Choose(CmdCornerCoords);  // switched off: no note, still no repaint
    // BoxTexts gathers the boxes of the whole test, so an unchanged size means no new note.
    EXPECT_EQ(BoxTexts().size(), 1u);
    EXPECT_FALSE(Invalidated());

    PaintState = PaintState2d;
    // The third choice switches the option on again; in the map view it repaints and shows no
    // note.
    Choose(CmdCornerCoords);
    EXPECT_EQ(BoxTexts().size(), 1u);
    EXPECT_TRUE(Invalidated());
}

}  // namespace

// NEWGRIDLINES, the grid line dialog: the data's extent for reference, then
// the grid lines, in an x and a y column.
// Labels stand left of their fields, buttons share the bottom row, and the
// controls come in reading order, which is the order Tab moves through them.
#include "platform/resource_types.h"
#include "platform/user.h"
#include "resources/resource_ids.h"

namespace {

// Lays out the grid line dialog as a table with an x and a y column, both placed by the constants
// here, so a column moves as a whole. An x column from 98, 66 wide, ends at 164 and leaves 6
// before the y column at 170, which ends at 236, inside the group boxes' right edge at 4 + 238 =
// 242.
constexpr short colX = 98, colY = 170, colW = 66;
// Headings and read-only values start 3 right of the column, at 101 and 173, while the edit fields
// start on it. In each row the x control comes before the y control, so Tab goes across before it
// goes down. Edit rows are 17 apart, at 83, 100, 117 and 134; the last ends at 147, inside the box
// that ends at 70 + 84 = 154.
constexpr ControlTemplate gridControls[] = {
    {IDC_STATIC, ControlKind::LeftText, "X ", colX + 3, 4, colW, 9},
    {IDC_STATIC, ControlKind::LeftText, "Y", colY + 3, 4, colW, 9},
    {IDC_STATIC, ControlKind::GroupBox, "Input Data", 4, 14, 238, 52},
    {IDC_STATIC, ControlKind::LeftText, "Minimum:", 10, 27, 84, 9},
    {IdGridDataXMin, ControlKind::LeftText, "", colX + 3, 27, colW, 9},
    {IdGridDataYMin, ControlKind::LeftText, "", colY + 3, 27, colW, 9},
    {IDC_STATIC, ControlKind::LeftText, "Maximum:", 10, 39, 84, 9},
    {IdGridDataXMax, ControlKind::LeftText, "", colX + 3, 39, colW, 9},
    {IdGridDataYMax, ControlKind::LeftText, "", colY + 3, 39, colW, 9},
    {IDC_STATIC, ControlKind::LeftText, "Range: ", 10, 51, 84, 9},
    {IdGridDataXRange, ControlKind::LeftText, "", colX + 3, 51, colW, 9},
    {IdGridDataYRange, ControlKind::LeftText, "", colY + 3, 51, colW, 9},
    {IDC_STATIC, ControlKind::GroupBox, "Grid Lines", 4, 70, 238, 84},
    {IDC_STATIC, ControlKind::LeftText, "Number of grid lines:", 10, 83, 86, 13},
    {IdGridXLines, ControlKind::Edit, "", colX, 83, colW, 13},
    {IdGridYLines, ControlKind::Edit, "", colY, 83, colW, 13},
    {IDC_STATIC, ControlKind::LeftText, "Start:", 10, 100, 84, 13},
    {IdGridXStart, ControlKind::Edit, "", colX, 100, colW, 13},
    {IdGridYStart, ControlKind::Edit, "", colY, 100, colW, 13},
    {IDC_STATIC, ControlKind::LeftText, "Increment:", 10, 117, 84, 13},
    {IdGridXIncrement, ControlKind::Edit, "", colX, 117, colW, 13},
    {IdGridYIncrement, ControlKind::Edit, "", colY, 117, colW, 13},
    {IDC_STATIC, ControlKind::LeftText, "End:", 10, 134, 84, 13},
    {IdGridXEnd, ControlKind::Edit, "", colX, 134, colW, 13},
    {IdGridYEnd, ControlKind::Edit, "", colY, 134, colW, 13},
    {IdGridEncloseView, ControlKind::PushButton, "Set grid lines to enclose the current (2d) view", 8, 160, 230, 15},
    {IdGridEncloseData, ControlKind::PushButton, "Set grid lines to enclose all input data", 8, 177, 230, 15},
    {IdGridIncrementFromLines, ControlKind::PushButton, "Calculate new Increment from # lines", 8, 194, 230, 15},
    {IdGridLinesFromIncrement, ControlKind::PushButton, "Show # lines required for Start,Increment,End. ", 8, 211, 230,
     15},
    {IDOK, ControlKind::DefPushButton, "OK", 28, 236, 56, 15},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 95, 236, 56, 15},
    {IdDialogHelp, ControlKind::PushButton, "Help", 162, 236, 56, 15},
};

}  // namespace

// `extern` gives the constant external linkage. The height 260 leaves 9 below the bottom buttons,
// which end at 236 + 15 = 251.
extern const DialogTemplate gridLinesDialog{
    "NEWGRIDLINES", "Grid Line Coordinates", 20, 10, 246, 260, DialogModalFrame | DialogCloseBox, gridControls};

// CONTOURS, the contour lines dialog.
// Labels stand left of their fields, buttons share the bottom row, and the
// controls come in reading order, which is the order Tab moves through them.
#include "platform/resource_types.h"
#include "platform/user.h"
#include "resources/resource_ids.h"

namespace {

// Lays out the contour dialog as constant data: each row gives a control's id, kind, text, left,
// top, width and height. Fixed labels share IDC_STATIC, while a control the program must address
// has an id of its own. The range values are LeftText and cannot be typed into; the five Edit rows
// can.
constexpr ControlTemplate contoursControls[] = {
    {IDC_STATIC, ControlKind::GroupBox, "Data Range ", 6, 4, 196, 32},
    {IDC_STATIC, ControlKind::LeftText, "From: ", 14, 19, 26, 10},
    {IdContourFrom, ControlKind::LeftText, "", 42, 19, 58, 10},
    {IDC_STATIC, ControlKind::LeftText, "To:", 108, 19, 16, 10},
    {IdContourTo, ControlKind::LeftText, "", 126, 19, 70, 10},
    {IDC_STATIC, ControlKind::LeftText, "Number of lines:", 10, 40, 70, 13},
    {IdContourLines, ControlKind::Edit, "", 84, 40, 40, 13},
    {IDC_STATIC, ControlKind::LeftText, "Change either the #lines above or", 10, 60, 190, 9},
    {IDC_STATIC, ControlKind::LeftText, "the values below, but not both. ", 10, 69, 190, 9},
    {IDC_STATIC, ControlKind::LeftText, "Start: ", 10, 84, 70, 13},
    {IdContourStart, ControlKind::Edit, "", 84, 84, 80, 13},
    {IDC_STATIC, ControlKind::LeftText, "Increment:", 10, 101, 70, 13},
    {IdContourIncrement, ControlKind::Edit, "", 84, 101, 80, 13},
    {IDC_STATIC, ControlKind::LeftText, "End: ", 10, 118, 70, 13},
    {IdContourEnd, ControlKind::Edit, "", 84, 118, 80, 13},
    {IDC_STATIC, ControlKind::LeftText, "Highlight every ", 10, 138, 66, 13},
    {IdContourHighlight, ControlKind::Edit, "", 78, 138, 28, 13},
    {IDC_STATIC, ControlKind::LeftText, "'th line. ", 110, 138, 50, 13},
    {IDOK, ControlKind::DefPushButton, "OK", 20, 162, 50, 15},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 80, 162, 50, 15},
    {IdDialogHelp, ControlKind::PushButton, "Help", 140, 162, 50, 15},
};

}  // namespace

// A const at namespace scope is local to its file unless declared `extern`, which lets other files
// link to it. The button row ends at 162 + 15 = 177 of the height 186, so a row added above means
// moving the buttons and raising the height.
extern const DialogTemplate contoursDialog{
    "CONTOURS", "Contour Lines ", 30, 20, 208, 186, DialogModalFrame | DialogCloseBox, contoursControls};

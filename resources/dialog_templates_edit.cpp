// Templates of the Edit menu's dialogs.  Labels stand left of their fields,
// buttons share the bottom row, and controls come in reading order, which is
// also the order Tab moves through them.  Positions in dialog units (a
// character is about 4 wide and 8 high).
#include "platform/user.h"
#include "resources/dialog_template_lists.h"
#include "resources/resource_ids.h"

namespace {

// Describes eight settings dialogs as constant tables and hands them out as one list. Each dialog
// is an array of controls, with id, kind, text, position and size, followed by a template that
// adds the dialog's name, caption, place, size and style and refers to that array. The ids come
// from resource_ids.h and are what ties a control to the code that reads or fills it, while labels
// that nothing addresses share IDC_STATIC. The templates are gathered in one array, which
// EditDialogTemplates returns as a span. The style below is shared by all eight, so a change to it
// alters every dialog here.
constexpr UINT modal = DialogModalFrame | DialogCloseBox;

// CONTOURS.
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
// The data range is shown in plain texts with ids, so it can be filled in but not edited by the
// user. "Highlight every", the field and "'th line." are three controls that read as one sentence:
// the label ends at 76, the field runs from 78 to 106 and the rest starts at 110, so widening the
// field means moving the last text.
constexpr DialogTemplate contours{"CONTOURS", "Contour Lines ", 30, 20, 208, 186, modal, contoursControls};

// ROTATE.
constexpr ControlTemplate rotateControls[] = {
    {IDC_STATIC, ControlKind::LeftText, "Angle Above Grid", 10, 10, 96, 13},
    {IdRotateTilt, ControlKind::Edit, "", 110, 10, 44, 13},
    {IDC_STATIC, ControlKind::LeftText, "Angle About Grid", 10, 28, 96, 13},
    {IdRotateTurn, ControlKind::Edit, "", 110, 28, 44, 13},
    {IDC_STATIC, ControlKind::LeftText, "Perspective Projection", 10, 46, 96, 13},
    {IdRotateProjection, ControlKind::Edit, "", 110, 46, 44, 13},
    {IDOK, ControlKind::DefPushButton, "OK", 8, 70, 50, 15},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 62, 70, 50, 15},
    {IdDialogHelp, ControlKind::PushButton, "Help", 116, 70, 50, 15},
};
// Rows are 18 units apart and 13 high. A fourth row at 64 would reach down to 77 and run into the
// buttons at 70, so adding one means moving the buttons and raising the height of 94 by 18 as
// well.
constexpr DialogTemplate rotate{"ROTATE", "3d Rotation Parameters", 40, 30, 174, 94, modal, rotateControls};

// TECHNICAL.
constexpr ControlTemplate technicalControls[] = {
    {IDC_STATIC, ControlKind::LeftText, "Automatic grid size ratio: ", 10, 10, 114, 13},
    {IdTechnicalGridRatio, ControlKind::Edit, "", 128, 10, 50, 13},
    {IDC_STATIC, ControlKind::LeftText, "Sample every n'th point:", 10, 28, 114, 13},
    {IdTechnicalSample, ControlKind::Edit, "", 128, 28, 50, 13},
    {IDC_STATIC, ControlKind::LeftText, "Scan bandwidth cutoff: ", 10, 46, 114, 13},
    {IdTechnicalScan, ControlKind::Edit, "", 128, 46, 50, 13},
    {IDC_STATIC, ControlKind::LeftText, "Distance cutoff [%]: ", 10, 64, 114, 13},
    {IdTechnicalDistance, ControlKind::Edit, "", 128, 64, 50, 13},
    {IDC_STATIC, ControlKind::LeftText, "Edge Sensitivity (%):", 10, 82, 114, 13},
    {IdTechnicalEdge, ControlKind::Edit, "", 128, 82, 50, 13},
    {IdTechnicalUndefinedSet, ControlKind::CheckBox, "Set undefined grid loc'n to:", 8, 101, 118, 11},
    {IdTechnicalUndefined, ControlKind::Edit, "", 128, 100, 50, 13},
    {IDOK, ControlKind::DefPushButton, "OK", 14, 124, 50, 15},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 68, 124, 50, 15},
    {IdDialogHelp, ControlKind::PushButton, "Help", 122, 124, 50, 15},
};
// The last row pairs a check box with the field for its value. The box is 11 high at 101 and the
// field 13 high at 100, so both have their middle at 106.5; shift them together. The box comes
// before its field in the array, so Tab reaches it first.
constexpr DialogTemplate technical{"TECHNICAL", "Grid Generation Options ", 30, 20, 188, 148, modal,
                                   technicalControls};

// TITLE.
constexpr ControlTemplate titleControls[] = {
    {IdTitleText, ControlKind::Edit, "", 8, 10, 224, 13},
    {IDOK, ControlKind::DefPushButton, "OK", 40, 32, 50, 15},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 95, 32, 50, 15},
    {IdDialogHelp, ControlKind::PushButton, "Help", 150, 32, 50, 15},
};
// There is no label here: the caption "Enter new title" tells the user what to type. The field
// leaves 8 units on either side of the 240 wide dialog, and the three buttons, from 40 to 200,
// leave 40.
constexpr DialogTemplate title{"TITLE", "Enter new title", 30, 40, 240, 56, modal, titleControls};

// DATAINPUTOPTIONS.
constexpr ControlTemplate inputControls[] = {
    {IdInputIgnoreZero, ControlKind::CheckBox, "Ignore points with z value equal to", 8, 8, 184, 11},
    {IDC_STATIC, ControlKind::LeftText, "zero (for DCA data input only). ", 21, 19, 170, 9},
    {IDC_STATIC, ControlKind::LeftText, "Sample only every ", 10, 38, 72, 13},
    {IdInputEveryNth, ControlKind::Edit, "", 84, 38, 32, 13},
    {IDC_STATIC, ControlKind::LeftText, "'th data point. ", 120, 38, 70, 13},
    {IDC_STATIC, ControlKind::LeftText, "during data input (1 means keep them all).", 10, 54, 184, 9},
    {IDOK, ControlKind::DefPushButton, "OK", 46, 74, 50, 15},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 104, 74, 50, 15},
};
// The check box caption runs on in a separate static text below it, indented to 21, so rewording
// one means rewording the other. This dialog has no Help button; OK and Cancel span 46 to 154,
// which centres the pair in the width of 200.
constexpr DialogTemplate input{"DATAINPUTOPTIONS", "Data Input Options ", 30, 30, 200, 98, modal, inputControls};

// VIEWDATAPOINTOPTIONS.
constexpr ControlTemplate pointControls[] = {
    {IdPointMarks, ControlKind::CheckBox, "Display marks", 12, 8, 140, 11},
    {IdPointLabelXY, ControlKind::CheckBox, "X, Y coordinates", 12, 22, 140, 11},
    {IdPointLabelZ, ControlKind::CheckBox, "Z Coordinates", 12, 36, 140, 11},
    {IdPointLabelComments, ControlKind::CheckBox, "Comments", 12, 50, 140, 11},
    {IdPointConnect, ControlKind::CheckBox, "Connect data points", 12, 64, 140, 11},
    {IDOK, ControlKind::DefPushButton, "OK", 8, 86, 50, 15},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 62, 86, 50, 15},
    {IdDialogHelp, ControlKind::PushButton, "Help", 116, 86, 50, 15},
};
// The five check boxes are independent, so any combination can be ticked. Their ids are 501 to 504
// and then 506: a loop that counts from the first id to the last would also ask for 505, which
// this dialog does not have.
constexpr DialogTemplate points{"VIEWDATAPOINTOPTIONS", "View Data Point Options", 40, 30, 174, 110, modal,
                                pointControls};

// ZRATIO.
constexpr ControlTemplate zratioControls[] = {
    {IDC_STATIC, ControlKind::LeftText, "Surface Z-Ratio ", 20, 10, 70, 13},
    {IdZRatio, ControlKind::Edit, "", 94, 10, 44, 13},
    {IDOK, ControlKind::DefPushButton, "OK", 8, 34, 50, 15},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 62, 34, 50, 15},
    {IdDialogHelp, ControlKind::PushButton, "Help", 116, 34, 50, 15},
};
// The buttons stand at 8, 62 and 116 in a width of 174, as in ROTATE and VIEWDATAPOINTOPTIONS, so
// a change to the button row here should be matched in those two.
constexpr DialogTemplate zratio{"ZRATIO", "Change Surface Z-Ratio", 40, 40, 174, 58, modal, zratioControls};

// NEWGRIDLINES: the data's extent for reference, then the grid lines, in
// an x and a y column.
constexpr short colX = 98, colY = 170, colW = 66;
// The x column covers 98 to 164 and the y column 170 to 236. Plain texts start 3 units further
// right than the edit fields, at 101 and 173. Within a row the x entry comes before the y entry,
// so Tab goes across the row before it goes down. A colW of 76 would end the x fields at 174, past
// the start of the y fields at 170, so colY has to grow with it.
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
    {IdGridLinesFromIncrement, ControlKind::PushButton, "Show # lines required for Start,Increment,End. ", 8, 211,
     230, 15},
    {IDOK, ControlKind::DefPushButton, "OK", 28, 236, 56, 15},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 95, 236, 56, 15},
    {IdDialogHelp, ControlKind::PushButton, "Help", 162, 236, 56, 15},
};
// The width of 246 leaves 4 units on either side of the group boxes, which run from 4 to 242. The
// columns are not tied to it: moving colY to the right also means widening both boxes and this
// dialog.
constexpr DialogTemplate gridLines{"NEWGRIDLINES", "Grid Line Coordinates", 20, 10, 246, 260, modal, gridControls};

// A template is handed out only if its address is listed here. The pointers are themselves
// constant, which matches the element type of the span below.
constexpr const DialogTemplate* templates[] = {&contours, &rotate, &technical, &title,
                                               &input,    &points, &zratio,    &gridLines};

}  // namespace

// The span takes its length, 8, from the array and copies nothing. It refers to static data, so it
// stays valid for the whole run and the caller owns nothing. The templates are private to this
// file, which makes this function the way to reach them from elsewhere.
std::span<const DialogTemplate* const> EditDialogTemplates() { return templates; }

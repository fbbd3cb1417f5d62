// GRIDCOORDINATEINFO, the point information dialog: what lies under a right
// click, the comment to edit and the flag that keeps a point out of grid
// generation; beside x, y and z a data point's residuals and the "Details..."
// button.
#include "platform/resource_types.h"
#include "platform/user.h"
#include "resources/resource_ids.h"

namespace {

constexpr ControlTemplate gridCoordinateInfoControls[] = {
    {IdInfoKind, ControlKind::LeftText, "Data point/...", 8, 8, 72, 10},
    {IdInfoFirst, ControlKind::LeftText, " ", 84, 8, 60, 10},
    {IdInfoSecond, ControlKind::LeftText, " ", 148, 8, 60, 10},
    {IDC_STATIC, ControlKind::RightText, "x", 8, 24, 12, 10},
    {IdInfoX, ControlKind::LeftText, " ", 26, 24, 100, 10},
    {IDC_STATIC, ControlKind::RightText, "y", 8, 36, 12, 10},
    {IdInfoY, ControlKind::LeftText, " ", 26, 36, 100, 10},
    {IDC_STATIC, ControlKind::RightText, "z", 8, 48, 12, 10},
    {IdInfoZ, ControlKind::LeftText, " ", 26, 48, 100, 10},
    {IDC_STATIC, ControlKind::LeftText, "Residual:", 132, 24, 66, 10},
    {IdInfoResidual, ControlKind::LeftText, " ", 198, 24, 54, 10},
    {IDC_STATIC, ControlKind::LeftText, "Cross-validation:", 132, 36, 66, 10},
    {IdInfoCrossValidation, ControlKind::LeftText, " ", 198, 36, 54, 10},
    {IdInfoDetails, ControlKind::PushButton, "Details...", 198, 47, 50, 14},
    {IDC_STATIC, ControlKind::LeftText, "Closest contour line: (in \"z\" direction only)", 8, 64, 176, 10},
    {IdInfoContour, ControlKind::LeftText, " ", 186, 64, 62, 10},
    {IdInfoComment, ControlKind::Edit, " ", 8, 80, 240, 40, ControlMultiLine},
    {IdInfoDoNotUse, ControlKind::CheckBox, "Do not use for grid generation", 8, 126, 160, 12},
    {IDC_STATIC, ControlKind::LeftText,
     "Use CAUTION interpreting the closest contour line value.  See Help facility for details. ", 8, 142, 240, 20},
    {IDOK, ControlKind::DefPushButton, "OK", 36, 168, 50, 14},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 103, 168, 50, 14},
    {IdInfoHelp, ControlKind::PushButton, "Help", 170, 168, 50, 14},
};

}  // namespace

extern const DialogTemplate gridCoordinateInfoBox{
    "GRIDCOORDINATEINFO",           "Information for",         60, 30, 256, 190,
    DialogVisible | DialogCloseBox, gridCoordinateInfoControls};

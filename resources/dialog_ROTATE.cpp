// ROTATE, the 3d rotation dialog.
// Labels stand left of their fields, buttons share the bottom row, and the
// controls come in reading order, which is the order Tab moves through them.
#include "platform/resource_types.h"
#include "platform/user.h"
#include "resources/resource_ids.h"

namespace {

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

}  // namespace

extern const DialogTemplate rotateDialog{
    "ROTATE", "3d Rotation Parameters", 40, 30, 174, 94, DialogModalFrame | DialogCloseBox, rotateControls};

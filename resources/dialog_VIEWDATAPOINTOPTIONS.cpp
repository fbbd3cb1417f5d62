// VIEWDATAPOINTOPTIONS, the data point display dialog.
// Labels stand left of their fields, buttons share the bottom row, and the
// controls come in reading order, which is the order Tab moves through them.
#include "platform/resource_types.h"
#include "platform/user.h"
#include "resources/resource_ids.h"

namespace {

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

}  // namespace

extern const DialogTemplate pointsDialog{
    "VIEWDATAPOINTOPTIONS", "View Data Point Options", 40, 30, 174, 110, DialogModalFrame | DialogCloseBox,
    pointControls};

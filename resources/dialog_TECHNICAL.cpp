// TECHNICAL, the grid generation options dialog.
// Labels stand left of their fields, buttons share the bottom row, and the
// controls come in reading order, which is the order Tab moves through them.
#include "platform/resource_types.h"
#include "platform/user.h"
#include "resources/resource_ids.h"

namespace {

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

}  // namespace

extern const DialogTemplate technicalDialog{
    "TECHNICAL", "Grid Generation Options ", 30, 20, 188, 148, DialogModalFrame | DialogCloseBox, technicalControls};

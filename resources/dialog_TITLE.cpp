// TITLE, the map title dialog.
// Labels stand left of their fields, buttons share the bottom row, and the
// controls come in reading order, which is the order Tab moves through them.
#include "platform/resource_types.h"
#include "platform/user.h"
#include "resources/resource_ids.h"

namespace {

constexpr ControlTemplate titleControls[] = {
    {IdTitleText, ControlKind::Edit, "", 8, 10, 224, 13},
    {IDOK, ControlKind::DefPushButton, "OK", 40, 32, 50, 15},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 95, 32, 50, 15},
    {IdDialogHelp, ControlKind::PushButton, "Help", 150, 32, 50, 15},
};

}  // namespace

extern const DialogTemplate titleDialog{
    "TITLE", "Enter new title", 30, 40, 240, 56, DialogModalFrame | DialogCloseBox, titleControls};

// ZRATIO, the surface z-ratio dialog.
// Labels stand left of their fields, buttons share the bottom row, and the
// controls come in reading order, which is the order Tab moves through them.
#include "platform/resource_types.h"
#include "platform/user.h"
#include "resources/resource_ids.h"

namespace {

constexpr ControlTemplate zratioControls[] = {
    {IDC_STATIC, ControlKind::LeftText, "Surface Z-Ratio ", 20, 10, 70, 13},
    {IdZRatio, ControlKind::Edit, "", 94, 10, 44, 13},
    {IDOK, ControlKind::DefPushButton, "OK", 8, 34, 50, 15},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 62, 34, 50, 15},
    {IdDialogHelp, ControlKind::PushButton, "Help", 116, 34, 50, 15},
};

}  // namespace

extern const DialogTemplate zratioDialog{
    "ZRATIO", "Change Surface Z-Ratio", 40, 40, 174, 58, DialogModalFrame | DialogCloseBox, zratioControls};

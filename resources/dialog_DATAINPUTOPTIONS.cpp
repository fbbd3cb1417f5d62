// DATAINPUTOPTIONS, the data input options dialog.
// Labels stand left of their fields, buttons share the bottom row, and the
// controls come in reading order, which is the order Tab moves through them.
#include "platform/resource_types.h"
#include "platform/user.h"
#include "resources/resource_ids.h"

namespace {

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

}  // namespace

extern const DialogTemplate inputDialog{
    "DATAINPUTOPTIONS", "Data Input Options ", 30, 30, 200, 98, DialogModalFrame | DialogCloseBox, inputControls};

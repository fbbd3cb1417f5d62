// COORDINATESYSTEM, the coordinate system of the GeoTIFF and the GIS
// contours: one field for an EPSG code, a PROJ string or WKT.
#include "platform/resource_types.h"
#include "platform/user.h"
#include "resources/resource_ids.h"

namespace {

constexpr ControlTemplate coordinateSystemControls[] = {
    {IDC_STATIC, ControlKind::LeftText, "EPSG code, PROJ string or WKT (empty for none):", 8, 8, 284, 10},
    {IdCoordinateSystemText, ControlKind::Edit, "", 8, 20, 284, 13},
    {IDC_STATIC, ControlKind::LeftText, "For example EPSG:32610, or +proj=utm +zone=10 +datum=WGS84", 8, 37, 284, 10},
    {IDOK, ControlKind::DefPushButton, "OK", 70, 54, 50, 15},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 125, 54, 50, 15},
    {IdDialogHelp, ControlKind::PushButton, "Help", 180, 54, 50, 15},
};

}  // namespace

extern const DialogTemplate coordinateSystemDialog{
    "COORDINATESYSTEM",      "Coordinate System", 30, 40, 300, 78, DialogModalFrame | DialogCloseBox,
    coordinateSystemControls};

// The coordinate system check through the GDAL plugin.
#include "files/coordinate_system_check.h"

#include "base/UTILITYS.h"
#include "files/gdal_loader.h"
#include "plugins/gdal_plugin.h"
#include "resources/message_ids.h"

// Passes the text to the plugin's check_crs and reports a refusal together with the plugin's own
// error text.
int CheckCoordinateSystem(const std::string& crs) {
    const TessoralGdalPlugin* gdal = LoadGdalPlugin("Checking a coordinate system");
    // LoadGdalPlugin has already notified the user on every null return, so no second box here.
    if (gdal == nullptr) return 0;
    char name[TESSORAL_GDAL_ERROR_ROOM] = "", error[TESSORAL_GDAL_ERROR_ROOM] = "";
    if (gdal->check_crs(crs.c_str(), name, error)) return 1;
    NotifyUser(Message::CoordinateSystemRefused, {crs, error});
    return 0;
}

// Whether GDAL reads a text as a coordinate system, and the name it gives it.
#include <cstring>

#include "plugins/gdal/plugin_support.h"
#include "plugins/gdal/plugin_table.h"

namespace gdalplugin {

int CheckCoordinateSystem(const char* crs, char* name, char* error) {
    RegisterDrivers();
    std::string why;
    OGRSpatialReferenceH srs = ReadCoordinateSystem(crs, why);
    if (srs == nullptr) return Fail(error, why.empty() ? "no coordinate system is given" : why);
    const char* known = OSRGetName(srs);
    Fail(name, known != nullptr ? known : "");
    OSRDestroySpatialReference(srs);
    return 1;
}

}  // namespace gdalplugin

// Whether GDAL reads a text as a coordinate system, asked of the GDAL plugin.
#pragma once

#include <string>

// 1 when GDAL reads `crs` (an EPSG code, a PROJ string, WKT, ...); 0 after a
// box has said why not, or what to install when GDAL cannot be loaded.
int CheckCoordinateSystem(const std::string& crs);

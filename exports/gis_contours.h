// Contour lines for GIS: every line the tracer draws for the contour levels,
// one feature per traced polyline (a closed line ends at its first point),
// written through the GDAL plugin (files/gdal_loader.h).
//
// The layer "contour" holds line strings in map coordinates (normalization
// added back, as the DXF file's) with two fields: `level`, the line's level
// in input z units (the z offset taken back out) to seven significant
// digits, the number of the level's DXF layer name; and `highlight`, 1
// for a level drawn with the highlight pen, else 0.  The format follows the
// file's extension: .shp a Shapefile (with its .shx, .dbf and, with a
// coordinate system, .prj beside it), .geojson or .json GeoJSON, .fgb
// FlatGeobuf, and anything else a GeoPackage.
#pragma once

#include <string>

#include "platform/types.h"
#include "views/PAINTCON_levels.h"

// Writes the lines of `levels` over Zgrid to `path`, with the coordinate
// system `crs` (anything GDAL takes; empty for none).  1 when written;
// otherwise a box has said why and 0 is returned.
int WriteGisContours(const char* path, const ContourLevels& levels, const std::string& crs);
// Prompts for a file, the formats as the prompt's filters, then writes it;
// 0 when cancelled or not written.
int OutputGisContours(HWND& window, const ContourLevels& levels, const std::string& crs);

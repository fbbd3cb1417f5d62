// The save and export commands of the File menu, with the name from the
// command line in place of the file prompt.
#pragma once

#include <string>

#include "views/PAINTCON_levels.h"

namespace batch {

enum class OutputKind { GridFile, Xyz, ErMapper };

// Message 25 when no grid has been generated; otherwise the writer.  Returns
// 1 when the output was written, 0 when a failure was reported.
int SaveGridOutput(OutputKind kind, const std::string& path);

// "Generate a DXF file..." with the drawing switches and view in force and
// the contour `levels`: message 25 without a grid; 1 when the file was written.
int DxfOutput(const std::string& path, const ContourLevels& levels);
// The grid as a GeoTIFF (message 25 without a grid); 1 when written.
int GeoTiffOutput(const std::string& path, const std::string& crs);
// "Save contours for GIS..." with the contour `levels` (message 25 without a
// grid); 1 when written.
int GisContoursOutput(const std::string& path, const ContourLevels& levels, const std::string& crs);

}  // namespace batch

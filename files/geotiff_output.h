// The grid as a single-band float GeoTIFF, written through the GDAL plugin
// (files/gdal_loader.h), which is loaded the first time one is written.
//
// One pixel per node, the top row the highest y grid line.  The file is
// registered pixel-is-point: each node's map coordinates are the centre of
// its pixel, so the pixel corners lie half a cell beyond the outer grid
// lines.  Heights are in input units (the z offset taken back out), undefined
// nodes hold -99999, the band's nodata value.  A coordinate system the
// GeoTIFF keys cannot hold goes into GDAL's side file PATH.aux.xml, written
// with the file; a later file of that name without one takes it away.
#pragma once

#include <string>

#include "platform/types.h"

// Writes Zgrid to `path`, recording the coordinate system `crs` (anything GDAL
// takes, e.g. "EPSG:32610"; empty for none).  1 when written; otherwise a
// box has said why (the "Write failure", or what to install when GDAL
// cannot be loaded) and 0 is returned.  The grid lines must be evenly
// spaced, as a raster's pixels are.
int WriteGeoTiffFile(const char* path, const std::string& crs);
// Prompts for a file, then writes it; 0 when cancelled or not written.
int OutputGeoTiffFile(HWND& window, const std::string& crs);

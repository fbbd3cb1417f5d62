// The grid as a single-band float GeoTIFF, written through GDAL.  Built only
// where GDAL is installed, and linked only into the batch tool.
//
// One pixel per node, the top row the highest y grid line.  The file is
// registered pixel-is-point: each node's map coordinates are the centre of
// its pixel, so the pixel corners lie half a cell beyond the outer grid
// lines.  Heights are in input units (the z offset taken back out), undefined
// nodes hold -99999, the band's nodata value.
#pragma once

// Writes Zgrid to `path`, recording the coordinate system `crs` (anything GDAL
// takes, e.g. "EPSG:32610"; empty for none).  1 when written; otherwise a
// "Write failure" box has said why and 0 is returned.  The grid lines must be
// evenly spaced, as a raster's pixels are.
int WriteGeoTiffFile(const char* path, const char* crs);

// The functions behind the plugin's table (plugins/gdal_plugin.h), one file each.
#pragma once

#include "plugins/gdal_plugin.h"

namespace gdalplugin {

// Declares what the exported table's guarded wrappers call. Two functions stand alone; a line
// output runs OpenLines, then AddLine for each line, then either FinishLines or DiscardLines,
// which both free it.
int CheckCoordinateSystem(const char* crs, char* name, char* error);
int WriteGeoTiff(const TessoralRaster* raster, TessoralFileSink sink, void* context, char* error);
TessoralLines* OpenLines(const char* driver, const char* fileName, const char* layer, const char* crs, char* error);
int AddLine(TessoralLines* lines, double level, int highlight, const double* xy, size_t points, char* error);
int FinishLines(TessoralLines* lines, TessoralFileSink sink, void* context, char* error);
void DiscardLines(TessoralLines* lines);

}  // namespace gdalplugin

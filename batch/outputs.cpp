/*
 * Hands the program's current grid to the writer of the wanted format, once RequireGrid has
 * confirmed that there is one. The grid is program state and not an argument, so it must be loaded
 * or generated before these calls.
 */
#include "batch/outputs.h"

#include "base/TESSORAL.h"
#include "exports/DXFOUT.h"
#include "exports/gis_contours.h"
#include "files/ERWRITE.h"
#include "files/GRIDFILE.h"
#include "files/geotiff_output.h"
#include "shell/TESSORAL_actions.h"
#include "views/PAINTCON_options.h"

namespace batch {

int SaveGridOutput(OutputKind kind, const std::string& path) {
    if (!RequireGrid()) return 0;
    switch (kind) {
    case OutputKind::GridFile: return WriteGridFile(path.c_str());
    case OutputKind::Xyz: return WriteXYZfile(path.c_str());
    case OutputKind::ErMapper: return WriteERMapperFile(ERMapperHeaderName(path).c_str());
    }
    // Reached only by a value outside the enumeration, which counts as not written.
    return 0;
}

int DxfOutput(const std::string& path, const ContourLevels& levels) {
    if (!RequireGrid()) return 0;
    // The switches and the view are read at this moment, so they must be set before the call.
    return WriteDXFfile(path.c_str(), DrawingOptions, unsigned(PaintState), levels);
}

int GeoTiffOutput(const std::string& path, const std::string& crs) {
    if (!RequireGrid()) return 0;
    return WriteGeoTiffFile(path.c_str(), crs);
}

int GisContoursOutput(const std::string& path, const ContourLevels& levels, const std::string& crs) {
    if (!RequireGrid()) return 0;
    return WriteGisContours(path.c_str(), levels, crs);
}

}  // namespace batch

#include "batch/outputs.h"

#include <cstdio>

#include "base/TESSORAL.h"
#include "batch/progress.h"
#include "exports/DXFOUT.h"
#include "files/ERWRITE.h"
#include "files/GRIDFILE.h"
#include "shell/TESSORAL_actions.h"
#include "views/PAINTCON_options.h"
#if TESSORAL_HAVE_GDAL
#include "files/geotiff/geotiff_output.h"
#endif

namespace batch {

int SaveGridOutput(OutputKind kind, const std::string& path) {
    if (!RequireGrid()) return 0;
    switch (kind) {
    case OutputKind::GridFile: return WriteGridFile(path.c_str());
    case OutputKind::Xyz: return WriteXYZfile(path.c_str());
    case OutputKind::ErMapper: return WriteERMapperFile(ERMapperHeaderName(path).c_str());
    }
    return 0;
}

int DxfOutput(const std::string& path, const ContourLevels& levels) {
    if (!RequireGrid()) return 0;
    return WriteDXFfile(path.c_str(), DrawingOptions, unsigned(PaintState), levels);
}

int GeoTiffOutput(const std::string& path, const std::string& crs) {
    if (!RequireGrid()) return 0;
#if TESSORAL_HAVE_GDAL
    return WriteGeoTiffFile(path.c_str(), crs.c_str());
#else
    (void)crs;
    ProgressClear();
    std::fprintf(stderr, "tessoral-batch: cannot write %s: this build has no GeoTIFF support (GDAL)\n", path.c_str());
    return 0;
#endif
}

}  // namespace batch

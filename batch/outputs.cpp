#include "batch/outputs.h"

#include <cstdio>

#include "base/UTILITYS.h"
#include "batch/progress.h"
#include "files/DXFOUT.h"
#include "files/ERWRITE.h"
#include "files/GRIDFILE.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_options.h"
#if TESSORAL_HAVE_GDAL
#include "files/geotiff/geotiff_output.h"
#endif

namespace batch {

int SaveGridOutput(HWND& window, BatchBackend& backend, OutputKind kind, const std::string& path) {
    if (GridGeneratedOK == 0) {
        NotifyUser(25);
        return 0;
    }
    backend.fileAnswers.clear();
    backend.fileAnswers.push_back(path);
    const std::size_t promptsBefore = backend.prompts.size();
    int written = 0;
    switch (kind) {
        case OutputKind::GridFile: written = SaveGridData(window); break;
        case OutputKind::Xyz: written = OutputXYZfile(window); break;
        case OutputKind::ErMapper: written = OutputERMapperFile(window); break;
    }
    backend.fileAnswers.clear();
    // A prompt refuses a name in a folder that does not exist, and the writer
    // then stops as if the user had cancelled: say so, since nobody saw it.
    if (!written && backend.prompts.size() > promptsBefore && !backend.prompts.back().answer) {
        ProgressClear();
        std::fprintf(stderr, "tessoral-batch: cannot write %s: its folder does not exist\n", path.c_str());
    }
    return written;
}

void ApplyPicture(const PictureRequest& picture) {
    PaintState = picture.view3d ? PaintState3d : PaintState2d;
    DrawingOptions.Contours3d = picture.contours3d;
    DrawingOptions.HiddenGrid = picture.grid == 1;
    DrawingOptions.TransparentGrid = picture.grid == 2;
    DrawingOptions.DataPoints = picture.dataPoints;
    DrawingOptions.LabelXY = picture.labelXY;
    DrawingOptions.LabelZ = picture.labelZ;
    DrawingOptions.LabelComments = picture.labelComments;
}

int DxfOutput(const std::string& path) {
    if (GridGeneratedOK == 0) {
        NotifyUser(25);
        return 0;
    }
    return WriteDXFfile(path.c_str(), DrawingOptions, unsigned(PaintState));
}

int GeoTiffOutput(const std::string& path, const std::string& crs) {
    if (GridGeneratedOK == 0) {
        NotifyUser(25);
        return 0;
    }
#if TESSORAL_HAVE_GDAL
    return WriteGeoTiffFile(path.c_str(), crs.c_str());
#else
    (void)crs;
    ProgressClear();
    std::fprintf(stderr, "tessoral-batch: cannot write %s: this build has no GeoTIFF support (GDAL)\n",
                 path.c_str());
    return 0;
#endif
}

}  // namespace batch

// The GeoTIFF's pixels and georeferencing, made by the GDAL plugin.
#include "files/geotiff_output.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "files/gdal_loader.h"
#include "files/output_file.h"
#include "files/plugin_output.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "model/coordinate_text.h"
#include "model/survey_mode.h"
#include "plugins/gdal_plugin.h"

namespace {

constexpr double NoData = UndefinedHeight;  // the undefined marker of every other output
constexpr const char* FailureStart = "Error writing GeoTIFF output to the file ";

int ReportFailure(const char* path, const std::string& why) {
    ReportFileFailure(FileFailure::Write, FailureStart + std::string(path) + " (" + why + ")" + OutputTerminated);
    return 0;
}

// A grid line in map units; large surveys take it as their text outputs
// write it.
double MapCoordinate(float line, double offset) {
    return CurrentSurveyMode().large ? WrittenCoordinate(line, offset) : double(line) + offset;
}

// First line and spacing of evenly spaced grid lines, in map units; false
// when a line lies more than a thousandth of a cell off its place.
template <typename Line>
bool EvenSpacing(int count, double offset, Line line, double& first, double& step) {
    first = MapCoordinate(line(0), offset);
    step = CurrentSurveyMode().large ? (MapCoordinate(line(count - 1), offset) - first) / (count - 1)
                                     : (double(line(count - 1)) - line(0)) / (count - 1);
    if (!(step > 0) || !std::isfinite(step)) return false;
    for (int k = 0; k < count; ++k)
        if (std::fabs(double(line(k)) - line(0) - k * step) > 1e-3 * step) return false;
    return true;
}

}  // namespace

int WriteGeoTiffFile(const char* path, const std::string& crs) {
    Zgrid.zratio(0);
    const int nx = Zgrid.xsize(), ny = Zgrid.ysize();
    double x0 = 0, dx = 0, y0 = 0, dy = 0;
    if (nx < 2 || ny < 2 ||
        !EvenSpacing(
            nx, xNormalization, [](int i) { return Zgrid.x(i); }, x0, dx) ||
        !EvenSpacing(
            ny, yNormalization, [](int j) { return Zgrid.y(j); }, y0, dy))
        return ReportFailure(path, "the grid lines are not evenly spaced");
    const TessoralGdalPlugin* gdal = LoadGdalPlugin("Writing a GeoTIFF");
    if (gdal == nullptr) return 0;

    const double zAdjust = ScatterData.zAdjust();
    std::vector<float> pixels(std::size_t(nx) * std::size_t(ny));
    for (int row = 0; row < ny; ++row) {
        const int j = ny - 1 - row;
        for (int i = 0; i < nx; ++i) {
            const float z = Zgrid.z(i, j);
            pixels[std::size_t(row) * nx + i] = z >= 0 ? float(double(z) - zAdjust) : float(NoData);
        }
    }
    // The geotransform names the top left pixel's corner, half a cell before
    // the first node; pixel-is-point makes GDAL store the tie point at the
    // node itself.
    const std::string name = FileNameOf(path);
    const double yTop = y0 + (ny - 1) * dy;
    const TessoralRaster raster = {
        name.c_str(), nx, ny, pixels.data(), {x0 - dx / 2, dx, 0, yTop + dy / 2, 0, -dy}, 1, NoData, crs.c_str()};
    MadeFiles made;
    char error[TESSORAL_GDAL_ERROR_ROOM] = "";
    if (!gdal->write_geotiff(&raster, &KeepMadeFile, &made, error))
        return ReportFailure(path, made.outOfMemory ? "out of memory" : error);
    return WriteMadeFiles(path, made, {name + ".aux.xml"}, FailureStart);
}

int OutputGeoTiffFile(HWND& window, const std::string& crs) {
    char file[FilePathSize];
    if (!GetSaveFileOfType(file, window, "Save grid as GeoTIFF", "GeoTIFF\0*.tif\0", "tif")) return 0;
    return WriteGeoTiffFile(file, crs);
}

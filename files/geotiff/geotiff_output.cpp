// GeoTIFF output through GDAL's C interface.
#include "files/geotiff/geotiff_output.h"

#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <ogr_srs_api.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "files/output_file.h"
#include "files/standard_streams.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"

namespace {

constexpr double NoData = UndefinedHeight;  // the undefined marker of every other output

int ReportFailure(const char* path, const std::string& why) {
    ReportFileFailure(FileFailure::Write, std::string("Error writing GeoTIFF output to the file ") + path + " (" + why +
                                              ")" + OutputTerminated);
    return 0;
}

// First line and spacing of evenly spaced grid lines, in map units; false
// when a line lies more than a thousandth of a cell off its place.
template <typename Line>
bool EvenSpacing(int count, double offset, Line line, double& first, double& step) {
    first = double(line(0)) + offset;
    step = (double(line(count - 1)) - line(0)) / (count - 1);
    if (!(step > 0) || !std::isfinite(step)) return false;
    for (int k = 0; k < count; ++k)
        if (std::fabs(double(line(k)) - line(0) - k * step) > 1e-3 * step) return false;
    return true;
}

// GDAL's own messages, kept instead of printed.
struct QuietGdal {
    QuietGdal() {
        CPLPushErrorHandler(CPLQuietErrorHandler);
        CPLErrorReset();
    }
    ~QuietGdal() { CPLPopErrorHandler(); }
    static bool Failed() { return CPLGetLastErrorType() >= CE_Failure; }
    static std::string Message() { return CPLGetLastErrorMsg(); }
};

// The bytes of a file of GDAL's memory file system, which is removed; empty
// when there is none.
std::string TakeMemoryFile(const std::string& name) {
    vsi_l_offset length = 0;
    GByte* data = VSIGetMemFileBuffer(name.c_str(), &length, TRUE);
    if (data == nullptr) return {};
    std::string bytes(reinterpret_cast<const char*>(data), std::size_t(length));
    VSIFree(data);
    return bytes;
}

}  // namespace

int WriteGeoTiffFile(const char* path, const char* crs) {
    Zgrid.zratio(0);
    const int nx = Zgrid.xsize(), ny = Zgrid.ysize();
    double x0 = 0, dx = 0, y0 = 0, dy = 0;
    if (nx < 2 || ny < 2 ||
        !EvenSpacing(
            nx, xNormalization, [](int i) { return Zgrid.x(i); }, x0, dx) ||
        !EvenSpacing(
            ny, yNormalization, [](int j) { return Zgrid.y(j); }, y0, dy))
        return ReportFailure(path, "the grid lines are not evenly spaced");

    GDALAllRegister();
    QuietGdal quiet;
    OGRSpatialReferenceH srs = nullptr;
    if (crs != nullptr && crs[0] != '\0') {
        srs = OSRNewSpatialReference(nullptr);
        if (OSRSetFromUserInput(srs, crs) != OGRERR_NONE) {
            OSRDestroySpatialReference(srs);
            return ReportFailure(path, std::string("unknown coordinate system ") + crs);
        }
    }
    // GDAL writes into its memory file system; the file and the side file
    // it adds for what GeoTIFF keys cannot hold are then written as outputs
    // are, put in place together under the final name and beside it.
    static unsigned counter = 0;
    const std::string memory = "/vsimem/tessoral-" + std::to_string(++counter) + ".tif";
    GDALDriverH driver = GDALGetDriverByName("GTiff");
    GDALDatasetH dataset =
        driver != nullptr ? GDALCreate(driver, memory.c_str(), nx, ny, 1, GDT_Float32, nullptr) : nullptr;
    bool good = dataset != nullptr;
    if (dataset != nullptr) {
        // The geotransform names the top left pixel's corner, half a cell
        // before the first node; "Point" makes GDAL store the tie point at the
        // node itself.
        GDALSetMetadataItem(dataset, "AREA_OR_POINT", "Point", nullptr);
        const double yTop = y0 + (ny - 1) * dy;
        double transform[6] = {x0 - dx / 2, dx, 0, yTop + dy / 2, 0, -dy};
        good = GDALSetGeoTransform(dataset, transform) == CE_None;
        if (srs != nullptr) good = GDALSetSpatialRef(dataset, srs) == CE_None && good;
        GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
        good = GDALSetRasterNoDataValue(band, NoData) == CE_None && good;

        const double zAdjust = ScatterData.zAdjust();
        std::vector<float> pixels(std::size_t(nx) * std::size_t(ny));
        for (int row = 0; row < ny; ++row) {
            const int j = ny - 1 - row;
            for (int i = 0; i < nx; ++i) {
                const float z = Zgrid.z(i, j);
                pixels[std::size_t(row) * nx + i] = z >= 0 ? float(double(z) - zAdjust) : float(NoData);
            }
        }
        good = GDALRasterIO(band, GF_Write, 0, 0, nx, ny, pixels.data(), nx, ny, GDT_Float32, 0, 0) == CE_None && good;
        GDALClose(dataset);  // the data and the side file are complete here
        good = good && !QuietGdal::Failed();
    }
    if (srs != nullptr) OSRDestroySpatialReference(srs);
    const std::string tiff = TakeMemoryFile(memory);
    const std::string side = TakeMemoryFile(memory + ".aux.xml");
    if (!good || tiff.empty()) {
        const std::string why = QuietGdal::Message();
        return ReportFailure(path, why.empty() ? "GDAL could not make the file" : why);
    }

    const auto bytes = [](const std::string& content) {
        return [&content](OutputFile& out) { return out.Append(content.data(), content.size()); };
    };
    const bool standardOutput = IsStandardStream(path);
    if (!side.empty() && standardOutput)
        return ReportFailure(path, "the coordinate system needs a side file, which standard output cannot carry");
    const std::string sidePath = std::string(path) + ".aux.xml";
    if (!side.empty())
        return WriteOutputFiles({{path, bytes(tiff)}, {sidePath.c_str(), bytes(side)}}, OutputTerminated,
                                "Error writing GeoTIFF output to the file ");
    const int written =
        WriteOutputFiles({{path, bytes(tiff)}}, OutputTerminated, "Error writing GeoTIFF output to the file ");
    // A side file of the replaced file would lend the new one what the old held.
    struct stat info;
    if (written && !standardOutput && ::lstat(sidePath.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        ::unlink(sidePath.c_str());
    return written;
}

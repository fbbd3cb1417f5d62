// The raster as a GeoTIFF in GDAL's memory file system.
#include <gdal.h>

#include "plugins/gdal/plugin_support.h"
#include "plugins/gdal/plugin_table.h"

namespace gdalplugin {

// Builds a one-band GTiff in a private MemoryFolder and passes its files to the sink. The
// coordinate system is read before anything is created, so a text GDAL cannot read fails early,
// while an empty or null one just leaves the raster without a reference. After that `good` gathers
// each step's result without returning, so closing the data set and freeing `srs` happen on one
// path.
int WriteGeoTiff(const TessoralRaster* raster, TessoralFileSink sink, void* context, char* error) {
    RegisterDrivers();
    std::string why;
    OGRSpatialReferenceH srs = ReadCoordinateSystem(raster->crs, why);
    if (srs == nullptr && raster->crs != nullptr && raster->crs[0] != '\0')
        return Fail(error, std::string("unknown coordinate system ") + raster->crs);

    GdalMessages messages;
    MemoryFolder folder;
    const std::string path = folder.Path(raster->file_name);
    GDALDriverH driver = GDALGetDriverByName("GTiff");
    GDALDatasetH dataset =
        driver != nullptr ? GDALCreate(driver, path.c_str(), raster->width, raster->height, 1, GDT_Float32, nullptr)
                          : nullptr;
    bool good = dataset != nullptr;
    if (dataset != nullptr) {
        if (raster->pixel_is_point) GDALSetMetadataItem(dataset, "AREA_OR_POINT", "Point", nullptr);
        double transform[6];
        for (int k = 0; k < 6; ++k) transform[k] = raster->transform[k];
        good = GDALSetGeoTransform(dataset, transform) == CE_None;
        // The call stands left of `&& good`, so it runs even when an earlier step failed; swapped,
        // it would be skipped.
        if (srs != nullptr) good = GDALSetSpatialRef(dataset, srs) == CE_None && good;
        GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
        good = GDALSetRasterNoDataValue(band, raster->nodata) == CE_None && good;
        good = GDALRasterIO(band, GF_Write, 0, 0, raster->width, raster->height, const_cast<float*>(raster->pixels),
                            raster->width, raster->height, GDT_Float32, 0, 0) == CE_None &&
               good;
        GDALClose(dataset);  // the data and the side file are complete here
    }
    if (srs != nullptr) OSRDestroySpatialReference(srs);
    // GDALClose's result is not kept, so a failure while closing shows only through the collected
    // messages or a file that is not there.
    if (!good || messages.Failed() || !folder.Holds(raster->file_name))
        return Fail(error, messages.Why("GDAL could not make the file"));
    return folder.HandOver(raster->file_name, sink, context) ? 1 : Fail(error, "");
}

}  // namespace gdalplugin

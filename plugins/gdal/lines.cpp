// Line strings with a level and a highlight, in a new vector data set of
// GDAL's memory file system.
#include <gdal.h>
#include <ogr_api.h>

#include <climits>
#include <memory>

#include "plugins/gdal/plugin_support.h"
#include "plugins/gdal/plugin_table.h"

// Carries one vector data set from OpenLines through the AddLine calls to FinishLines or
// DiscardLines; either of these frees it, so the pointer is dead afterwards. The destructor's body
// closes the data set before the `folder` member removes the files, so GDAL still finds them while
// it closes. FinishLines closes it earlier, because the files must be complete before they are
// handed over.
struct TessoralLines {
    gdalplugin::MemoryFolder folder;
    std::string fileName;
    GDALDatasetH dataset = nullptr;
    OGRLayerH layer = nullptr;
    int levelField = -1, highlightField = -1;
    bool inTransaction = false;

    ~TessoralLines() {
        if (dataset != nullptr) GDALClose(dataset);
    }
};

namespace gdalplugin {

namespace {

// The layer copies the definition, so the local one is destroyed whether or not the field was
// added. TRUE lets a driver settle for a near type where the format lacks the exact one.
bool AddField(OGRLayerH layer, const char* name, OGRFieldType type) {
    OGRFieldDefnH field = OGR_Fld_Create(name, type);
    const bool added = OGR_L_CreateField(layer, field, TRUE) == OGRERR_NONE;
    OGR_Fld_Destroy(field);
    return added;
}

}  // namespace

TessoralLines* OpenLines(const char* driverName, const char* fileName, const char* layerName, const char* crs,
                         char* error) {
    RegisterDrivers();
    std::string why;
    OGRSpatialReferenceH srs = ReadCoordinateSystem(crs, why);
    if (srs == nullptr && crs != nullptr && crs[0] != '\0') {
        Fail(error, std::string("unknown coordinate system ") + crs);
        return nullptr;
    }
    // x (easting or longitude) first, whatever order the definition gives its axes.
    if (srs != nullptr) OSRSetAxisMappingStrategy(srs, OAMS_TRADITIONAL_GIS_ORDER);

    GdalMessages messages;
    // Owned from here on, so each early return closes the data set and removes the folder. It is
    // declared after `messages`, hence destroyed first, and what closing reports is still caught.
    auto lines = std::make_unique<TessoralLines>();
    lines->fileName = fileName;
    GDALDriverH driver = GDALGetDriverByName(driverName);
    if (driver != nullptr)
        lines->dataset = GDALCreate(driver, lines->folder.Path(fileName).c_str(), 0, 0, 0, GDT_Unknown, nullptr);
    if (lines->dataset != nullptr)
        lines->layer = GDALDatasetCreateLayer(lines->dataset, layerName, srs, wkbLineString, nullptr);
    // Freed ahead of the checks below, so none of their returns has to do it; the layer keeps its
    // own hold on the system.
    if (srs != nullptr) OSRDestroySpatialReference(srs);
    if (driver == nullptr) {
        Fail(error, std::string("this GDAL has no ") + driverName + " driver");
        return nullptr;
    }
    // The order matters: a null layer ends the test before AddField could use it.
    if (lines->layer == nullptr || !AddField(lines->layer, "level", OFTReal) ||
        !AddField(lines->layer, "highlight", OFTInteger) || messages.Failed()) {
        Fail(error, messages.Why("GDAL could not make the file"));
        return nullptr;
    }
    OGRFeatureDefnH definition = OGR_L_GetLayerDefn(lines->layer);
    lines->levelField = OGR_FD_GetFieldIndex(definition, "level");
    lines->highlightField = OGR_FD_GetFieldIndex(definition, "highlight");
    // One transaction for all features where the format has them (GeoPackage).
    lines->inTransaction = GDALDatasetTestCapability(lines->dataset, ODsCTransactions) &&
                           GDALDatasetStartTransaction(lines->dataset, FALSE) == OGRERR_NONE;
    return lines.release();
}

int AddLine(TessoralLines* lines, double level, int highlight, const double* xy, size_t points, char* error) {
    // OGR_G_SetPoints takes the count as an int, so a larger one must be refused before the cast.
    if (points > size_t(INT_MAX)) return Fail(error, "a line of too many points");
    GdalMessages messages;
    OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(lines->layer));
    OGR_F_SetFieldDouble(feature, lines->levelField, level);
    OGR_F_SetFieldInteger(feature, lines->highlightField, highlight);
    OGRGeometryH line = OGR_G_CreateGeometry(wkbLineString);
    // x and y alternate in one array, so both strides span two doubles and y starts one further
    // on: for three points x reads xy[0], xy[2], xy[4] and y reads xy[1], xy[3], xy[5]. There is
    // no z.
    OGR_G_SetPoints(line, int(points), xy, int(2 * sizeof(double)), xy + 1, int(2 * sizeof(double)), nullptr, 0);
    // The feature takes over the geometry, so destroying the feature frees both.
    OGR_F_SetGeometryDirectly(feature, line);
    const bool added = OGR_L_CreateFeature(lines->layer, feature) == OGRERR_NONE;
    OGR_F_Destroy(feature);
    if (!added || messages.Failed()) return Fail(error, messages.Why("GDAL could not add a line"));
    return 1;
}

int FinishLines(TessoralLines* lines, TessoralFileSink sink, void* context, char* error) {
    const std::unique_ptr<TessoralLines> owned(lines);
    GdalMessages messages;
    // Commits before closing, and only where OpenLines started a transaction; a failed commit
    // still goes on to the close.
    bool good = !lines->inTransaction || GDALDatasetCommitTransaction(lines->dataset) == OGRERR_NONE;
    GDALClose(lines->dataset);  // every file is complete here
    // Keeps the destructor from closing the data set a second time.
    lines->dataset = nullptr;
    good = good && !messages.Failed() && lines->folder.Holds(lines->fileName.c_str());
    if (!good) return Fail(error, messages.Why("GDAL could not make the file"));
    return lines->folder.HandOver(lines->fileName.c_str(), sink, context) ? 1 : Fail(error, "");
}

void DiscardLines(TessoralLines* lines) {
    GdalMessages messages;  // what closing a data set left unfinished may say
    delete lines;
}

}  // namespace gdalplugin

// The GIS contours: the format by the file's extension, every level through
// the tracer into the sink, and the files the plugin made written as
// outputs are.
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/UTILITYS.h"
#include "contour/CONTOUR.h"
#include "exports/gis_contours.h"
#include "exports/gis_contours_sink.h"
#include "files/gdal_loader.h"
#include "files/output_file.h"
#include "files/plugin_output.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "model/number_format.h"

namespace {

constexpr const char* FailureStart = "Error writing GIS contours to the file ";

struct GisFormat {
    const char* extensions;  // those that choose the format, each followed by a blank
    const char* driver;      // GDAL's name of it
    // Files a replaced data set of this format may have beside it, by
    // extension; those the new one lacks are removed.
    std::vector<const char*> companions;
};

// The first is the default.
const GisFormat formats[] = {
    {"gpkg ", "GPKG", {}},
    {"shp ", "ESRI Shapefile", {"shx", "dbf", "prj", "cpg", "qix", "sbn", "sbx"}},
    {"geojson json ", "GeoJSON", {}},
    {"fgb ", "FlatGeobuf", {}},
};

// The extension of a file name without the dot, or "" when it has none.
std::string ExtensionOf(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot + 1);
}

const GisFormat& FormatOf(const std::string& name) {
    std::string extension = ExtensionOf(name);
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const GisFormat& format : formats)
        if (!extension.empty() && std::string(format.extensions).find(extension + " ") != std::string::npos)
            return format;
    return formats[0];
}

// The companions' file names: the name with each companion extension in
// place of its own, in its letter case.
std::vector<std::string> CompanionsOf(const GisFormat& format, const std::string& name) {
    const std::string extension = ExtensionOf(name);
    const std::string stem = name.substr(0, name.size() - extension.size());
    const bool upper = !extension.empty() && std::isupper(static_cast<unsigned char>(extension[0]));
    std::vector<std::string> names;
    for (const char* companion : format.companions) {
        std::string added = companion;
        if (upper)
            for (char& c : added) c = char(std::toupper(static_cast<unsigned char>(c)));
        names.push_back(stem + added);
    }
    return names;
}

// A level as written: in input z units and to seven significant digits, the
// number its DXF layer name gives (a level stepped up in single precision
// to 4.2799997 is written 4.28, as the layer CONTOUR4_28 has it).
double WrittenLevel(float level, float zAdjust) {
    return std::strtod(FormatScientific(float(double(level) - double(zAdjust))).c_str(), nullptr);
}

int ReportFailure(const char* path, const std::string& why) {
    ReportFileFailure(FileFailure::Write, FailureStart + std::string(path) + " (" + why + ")" + OutputTerminated);
    return 0;
}

}  // namespace

int WriteGisContours(const char* path, const ContourLevels& levels, const std::string& crs) {
    const TessoralGdalPlugin* gdal = LoadGdalPlugin("Writing contours for GIS");
    if (gdal == nullptr) return 0;
    const std::string name = FileNameOf(path);
    const GisFormat& format = FormatOf(name);
    char error[TESSORAL_GDAL_ERROR_ROOM] = "";
    const auto discard = [gdal](TessoralLines* lines) { gdal->lines_discard(lines); };
    std::unique_ptr<TessoralLines, decltype(discard)> lines(
        gdal->lines_open(format.driver, name.c_str(), "contour", crs.c_str(), error), discard);
    if (lines == nullptr) return ReportFailure(path, error);

    Zgrid.zratio(0);
    const float zAdjust = ScatterData.zAdjust();
    gis::ContourSink sink(*gdal, lines.get());
    for (int k = 0; k < levels.NumberOfContours && !sink.Failed(); ++k) {
        sink.SetLevel(WrittenLevel(levels.ContourLines[k], zAdjust), levels.Highlighted(k));
        Contour(Zgrid, levels.ContourLines[k], sink);
    }
    if (!sink.Finish()) return ReportFailure(path, sink.Why());
    MadeFiles made;
    if (!gdal->lines_finish(lines.release(), &KeepMadeFile, &made, error))
        return ReportFailure(path, made.outOfMemory ? "out of memory" : error);
    return WriteMadeFiles(path, made, CompanionsOf(format, name), FailureStart);
}

int OutputGisContours(HWND& window, const ContourLevels& levels, const std::string& crs) {
    char file[FilePathSize];
    if (!GetSaveFileOfType(file, window, "Save contours for GIS",
                           "GeoPackage\0*.gpkg\0Shapefile\0*.shp\0GeoJSON\0*.geojson\0FlatGeobuf\0*.fgb\0", "gpkg"))
        return 0;
    return WriteGisContours(file, levels, crs);
}

// The plugin's one exported function and its table.  No exception leaves the
// plugin: running out of memory is a failure like any other.
#include <gdal.h>

#include <new>

#include "plugins/gdal/plugin_support.h"
#include "plugins/gdal/plugin_table.h"

namespace {

// Runs an action and turns an exception into an error text plus a failure value, so none crosses
// the plain C boundary. The functions below have the table's signatures and pass their arguments
// unchanged to the gdalplugin functions through it. The program reaches them only through the
// table that the exported function returns.
template <class Action>
auto Guarded(char* error, Action action) -> decltype(action()) {
    try {
        return action();
    } catch (const std::bad_alloc&) {
        gdalplugin::Fail(error, "out of memory");
    } catch (...) {
        gdalplugin::Fail(error, "an unexpected error");
    }
    // Reached only after an exception: the value-initialised result is 0 for int, null for a
    // pointer and nothing for void.
    return decltype(action())();
}

int CheckCrs(const char* crs, char* name, char* error) {
    return Guarded(error, [&] { return gdalplugin::CheckCoordinateSystem(crs, name, error); });
}

int WriteGeoTiff(const TessoralRaster* raster, TessoralFileSink sink, void* context, char* error) {
    return Guarded(error, [&] { return gdalplugin::WriteGeoTiff(raster, sink, context, error); });
}

TessoralLines* OpenLines(const char* driver, const char* file, const char* layer, const char* crs, char* error) {
    return Guarded(error, [&] { return gdalplugin::OpenLines(driver, file, layer, crs, error); });
}

int AddLine(TessoralLines* lines, double level, int highlight, const double* xy, size_t points, char* error) {
    return Guarded(error, [&] { return gdalplugin::AddLine(lines, level, highlight, xy, points, error); });
}

int FinishLines(TessoralLines* lines, TessoralFileSink sink, void* context, char* error) {
    return Guarded(error, [&] { return gdalplugin::FinishLines(lines, sink, context, error); });
}

void DiscardLines(TessoralLines* lines) {
    // lines_discard has no error parameter, so a text from Guarded lands here and is dropped.
    char ignored[TESSORAL_GDAL_ERROR_ROOM];
    Guarded(ignored, [&] { gdalplugin::DiscardLines(lines); });
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const TessoralGdalPlugin* tessoral_gdal_plugin(unsigned version) {
    // Static, so the returned pointer stays good while the library is loaded; it is filled on the
    // first call.
    static const TessoralGdalPlugin table = {
        TESSORAL_GDAL_PLUGIN_VERSION,
        GDALVersionInfo("RELEASE_NAME"),
        &CheckCrs,
        &WriteGeoTiff,
        &OpenLines,
        &AddLine,
        &FinishLines,
        &DiscardLines,
    };
    // Only an exact match gets the table.
    return version == TESSORAL_GDAL_PLUGIN_VERSION ? &table : nullptr;
}

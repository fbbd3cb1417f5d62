// What every function of the GDAL plugin shares: GDAL's messages kept while
// it runs, the error text handed back, the coordinate system read from text,
// and the folder of GDAL's memory file system an output is made in.
#pragma once

#include <cpl_error.h>
#include <ogr_srs_api.h>

#include <string>

#include "plugins/gdal_plugin.h"

namespace gdalplugin {

// Registers GDAL's drivers once.
void RegisterDrivers();

// GDAL's messages from construction to destruction: kept instead of printed.
// The first failure is the one that says why; later ones tend to repeat it
// in general terms.
class GdalMessages {
public:
    GdalMessages();
    ~GdalMessages();
    GdalMessages(const GdalMessages&) = delete;
    GdalMessages& operator=(const GdalMessages&) = delete;

    bool Failed() const { return !first.empty() || failed; }
    // The first failure's text, or `otherwise` when GDAL gave none.
    std::string Why(const char* otherwise) const { return first.empty() ? otherwise : first; }

private:
    static void CPL_STDCALL Handler(CPLErr kind, CPLErrorNum number, const char* text);
    std::string first;
    bool failed = false;
};

// Copies `text` into the caller's error buffer, cut to fit; returns 0, the
// failed functions' result.
int Fail(char* error, const std::string& text);

// The coordinate system `crs` reads as, or null with the reason in `why`
// (also null without a reason for an empty text).
OGRSpatialReferenceH ReadCoordinateSystem(const char* crs, std::string& why);

// A folder of its own in GDAL's memory file system, removed with everything
// in it when the object goes.
class MemoryFolder {
public:
    MemoryFolder();
    ~MemoryFolder();
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;

    // The memory path of the file `name` in the folder.
    std::string Path(const char* name) const { return folder + "/" + name; }
    // Whether the folder holds the file `name`.
    bool Holds(const char* name) const;
    // Hands every file of the folder to `sink`, `first` before the others
    // (they in name order), each taken out of the folder; false when the
    // sink stopped.
    bool HandOver(const char* first, TessoralFileSink sink, void* context);

private:
    std::string folder;
};

}  // namespace gdalplugin

// GDAL's messages, the error text, coordinate systems and memory folders.
#include "plugins/gdal/plugin_support.h"

#include <cpl_conv.h>
#include <cpl_string.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace gdalplugin {

// Gives the output functions their common steps: register the drivers once, read the coordinate
// system, collect GDAL's failures in a GdalMessages, and build the files in a MemoryFolder that
// hands them over. Error handlers form a stack, so collectors must end in reverse order of their
// start, and the innermost one gets the messages.
void RegisterDrivers() {
    static std::once_flag once;
    std::call_once(once, [] {
        CPLPushErrorHandler(CPLQuietErrorHandler);  // a driver that cannot load is none of our business
        GDALAllRegister();
        CPLPopErrorHandler();
    });
}

// GDAL keeps `this` as the handler's user data, so the object must stay at its address until the
// destructor pops the handler. The handler stack belongs to the thread, so both must run on the
// same one.
GdalMessages::GdalMessages() {
    CPLPushErrorHandlerEx(&GdalMessages::Handler, this);
    CPLErrorReset();
}

GdalMessages::~GdalMessages() { CPLPopErrorHandler(); }

void CPL_STDCALL GdalMessages::Handler(CPLErr kind, CPLErrorNum, const char* text) {
    // Debug messages and warnings rank below CE_Failure and do not count.
    if (kind < CE_Failure) return;
    auto* self = static_cast<GdalMessages*>(CPLGetErrorHandlerUserData());
    // Set apart from the text, so a failure that comes without one still counts.
    self->failed = true;
    if (self->first.empty() && text != nullptr) self->first = text;
}

int Fail(char* error, const std::string& text) {
    if (error != nullptr) {
        // Leaves a byte for the terminator: with room for 512, a text of 600 bytes keeps its first
        // 511.
        const std::size_t kept = std::min<std::size_t>(text.size(), TESSORAL_GDAL_ERROR_ROOM - 1);
        std::memcpy(error, text.data(), kept);
        error[kept] = '\0';
    }
    return 0;
}

// The caller owns the handle returned and must free it with OSRDestroySpatialReference.
OGRSpatialReferenceH ReadCoordinateSystem(const char* crs, std::string& why) {
    why.clear();
    if (crs == nullptr || crs[0] == '\0') return nullptr;
    GdalMessages messages;
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    // A URL would have GDAL fetch the definition: a dialog's OK or an output
    // waiting on the network.  A file's name (a .prj) is read as GDAL reads it.
    const char* const offline[] = {"ALLOW_NETWORK_ACCESS=NO", nullptr};
    if (OGRSpatialReference::FromHandle(srs)->SetFromUserInput(crs, offline) != OGRERR_NONE) {
        OSRDestroySpatialReference(srs);
        why = messages.Why("unrecognised text");
        return nullptr;
    }
    return srs;
}

MemoryFolder::MemoryFolder() {
    static std::atomic<unsigned> counter{0};
    // The atomic count gives each folder its own name, so outputs made at the same time do not
    // mix.
    folder = "/vsimem/tessoral-" + std::to_string(++counter);
    VSIMkdir(folder.c_str(), 0755);
}

MemoryFolder::~MemoryFolder() { VSIRmdirRecursive(folder.c_str()); }

bool MemoryFolder::Holds(const char* name) const {
    VSIStatBufL status;
    return VSIStatL(Path(name).c_str(), &status) == 0;
}

bool MemoryFolder::HandOver(const char* first, TessoralFileSink sink, void* context) {
    std::vector<std::string> names;
    char** listing = VSIReadDir(folder.c_str());
    for (char** entry = listing; entry != nullptr && *entry != nullptr; ++entry)
        if (std::strcmp(*entry, ".") != 0 && std::strcmp(*entry, "..") != 0) names.emplace_back(*entry);
    CSLDestroy(listing);
    std::sort(names.begin(), names.end());
    const auto given = std::find(names.begin(), names.end(), first);
    // Moves `first` to the front and keeps the rest sorted: c.dbf, c.shp, c.shx with c.shp first
    // becomes c.shp, c.dbf, c.shx.
    if (given != names.end()) std::rotate(names.begin(), given, given + 1);
    for (const std::string& name : names) {
        vsi_l_offset length = 0;
        // TRUE takes the file out of the folder and makes the buffer ours, so it is freed before
        // the sink's answer is looked at.
        GByte* data = VSIGetMemFileBuffer(Path(name.c_str()).c_str(), &length, TRUE);
        if (data == nullptr) return false;
        const int kept = sink(context, name.c_str(), data, std::size_t(length));
        VSIFree(data);
        if (!kept) return false;
    }
    return true;
}

}  // namespace gdalplugin

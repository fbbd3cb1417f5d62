// Finding, loading and checking the GDAL plugin.
#include "files/gdal_loader.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/UTILITYS.h"
#include "plugins/gdal_plugin.h"
#include "resources/message_ids.h"

// The Debian package of the GDAL library the plugin was linked with; empty
// when the build had no GDAL and made no plugin.
#ifndef TESSORAL_GDAL_PACKAGE
#define TESSORAL_GDAL_PACKAGE ""
#endif

namespace {

const TessoralGdalPlugin* loaded = nullptr;
std::vector<std::string> testFolders;

bool IsFile(const std::string& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string ExecutableFolder() {
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ".";
    const std::string executable(path, std::size_t(length));
    const std::size_t slash = executable.rfind('/');
    return slash == std::string::npos ? "." : executable.substr(0, slash);
}

}  // namespace

std::vector<std::string> GdalPluginCandidates(const std::string& executableFolder) {
    std::vector<std::string> candidates = {executableFolder + "/" TESSORAL_GDAL_PLUGIN_FILE,
                                           executableFolder + "/../lib/tessoral/" TESSORAL_GDAL_PLUGIN_FILE};
    for (const std::string& folder : testFolders) candidates.push_back(folder + "/" TESSORAL_GDAL_PLUGIN_FILE);
    return candidates;
}

void AddGdalPluginFolder(const std::string& folder) { testFolders.push_back(folder); }

const TessoralGdalPlugin* LoadGdalPlugin(const char* output) {
    if (loaded != nullptr) return loaded;
    const std::string package = TESSORAL_GDAL_PACKAGE;
    for (const std::string& candidate : GdalPluginCandidates(ExecutableFolder())) {
        if (!IsFile(candidate)) continue;
        // Kept loaded for the rest of the run: GDAL is not made to be unloaded.
        // Every symbol bound now, so that a GDAL that lacks one is reported
        // here rather than failing in the middle of a write.
        void* library = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            const char* why = ::dlerror();
            NotifyUser(Message::GdalNotLoaded, {output, why != nullptr ? why : "", package});
            return nullptr;
        }
        const auto entry = reinterpret_cast<TessoralGdalPluginEntry>(::dlsym(library, TESSORAL_GDAL_PLUGIN_ENTRY));
        loaded = entry != nullptr ? entry(TESSORAL_GDAL_PLUGIN_VERSION) : nullptr;
        if (loaded != nullptr) return loaded;
        ::dlclose(library);
        NotifyUser(Message::GdalPluginMismatch, {output, candidate});
        return nullptr;
    }
    NotifyUser(package.empty() ? Message::GdalNotBuilt : Message::GdalPluginMissing, {output});
    return nullptr;
}

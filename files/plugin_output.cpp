// Writing what a plugin made.
#include "files/plugin_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>

#include "base/UTILITYS.h"
#include "files/output_file.h"
#include "files/standard_streams.h"

int KeepMadeFile(void* context, const char* name, const void* data, std::size_t size) {
    auto& made = *static_cast<MadeFiles*>(context);
    // The plugin calling this sees a plain 0 when memory runs out, and outOfMemory keeps the
    // reason; the exception goes no further.
    try {
        made.files.push_back({name, std::string(static_cast<const char*>(data), size)});
        return 1;
    } catch (const std::bad_alloc&) {
        made.outOfMemory = true;
        return 0;
    }
}

std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int WriteMadeFiles(const std::string& path, const MadeFiles& made, const std::vector<std::string>& companions,
                   const char* failureStart) {
    // Standard output carries one file and has no folder to tidy.
    const bool standardOutput = IsStandardStream(path.c_str());
    if (standardOutput && made.files.size() > 1) {
        ReportFileFailure(FileFailure::Write, failureStart + path + " (it needs " + made.files[1].name +
                                                  " beside it, which standard output cannot carry)" + OutputTerminated);
        return 0;
    }
    // Keeps the closing slash, so names can be appended directly: "out/a.grd" gives "out/", a bare
    // "a.grd" gives an empty folder.
    const std::string folder = path.substr(0, path.size() - FileNameOf(path).size());
    // Filled completely before parts is built, because each part holds a c_str() pointer that a
    // growing vector could leave dangling.
    std::vector<std::string> paths;
    for (std::size_t k = 0; k < made.files.size(); ++k) paths.push_back(k == 0 ? path : folder + made.files[k].name);
    std::vector<OutputPart> parts;
    for (std::size_t k = 0; k < made.files.size(); ++k) {
        const std::string& bytes = made.files[k].bytes;
        parts.push_back(
            {paths[k].c_str(), [&bytes](OutputFile& out) { return out.Append(bytes.data(), bytes.size()); }});
    }
    if (!WriteOutputFiles(parts, OutputTerminated, failureStart)) return 0;
    if (standardOutput) return 1;
    // Reached only after the new files are in place, so a failed write leaves the old companions
    // with the old file.
    for (const std::string& name : companions) {
        const bool madeNow = std::any_of(made.files.begin(), made.files.end(),
                                         [&name](const MadeFile& file) { return file.name == name; });
        struct stat info;
        const std::string old = folder + name;
        // lstat does not follow links, so a symbolic link, like a folder or a device, stays; just
        // regular files are removed.
        if (!madeNow && ::lstat(old.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(old.c_str());
    }
    return 1;
}

// The GDAL plugin (plugins/gdal_plugin.h), loaded the first time an output
// that needs GDAL asks for it, so that the program and the batch tool start
// without GDAL and a run that writes none of its outputs never loads it.
//
// The plugin is looked for beside the executable (where the build puts it,
// so the programs of a build tree find theirs) and in ../lib/tessoral from
// it (where cmake --install puts it).
#pragma once

#include <string>
#include <vector>

struct TessoralGdalPlugin;

// The plugin's table; loaded on the first call and kept.  Null when it cannot
// be loaded, after a box has said that `output` (what needs it, as the
// start of a sentence: "Writing a GeoTIFF") needs GDAL and what to install.
const TessoralGdalPlugin* LoadGdalPlugin(const char* output);

// Where the plugin of an executable in `executableFolder` may be, in the
// order they are tried.
std::vector<std::string> GdalPluginCandidates(const std::string& executableFolder);

// For tests, whose executables lie elsewhere: `folder` is tried after the
// executable's own places.
void AddGdalPluginFolder(const std::string& folder);

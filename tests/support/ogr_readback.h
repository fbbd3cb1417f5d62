// Reads a written file back with GDAL's command-line tools (gdal-bin), an
// independent reader of DXF and GeoTIFF.
#pragma once

#include <cstdio>
#include <map>
#include <string>

// Output of `command` (stderr left alone); empty when it could not run.
inline std::string CommandOutput(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

struct OgrDxf {
    std::map<std::string, int> counts;            // "LINE GRID", "POINT SCATDATA", "TEXT SCATDATA" -> entities
    std::map<std::string, std::string> lastText;  // layer -> text of its last TEXT
    int features = 0;
};

// The DXF's entities as `ogrinfo` sees them: a LINE is a line string, a TEXT a
// point with a text, a POINT a point without one.
inline OgrDxf ReadDxfWithOgr(const std::string& path) {
    OgrDxf result;
    const std::string listing = CommandOutput("ogrinfo -ro -al -q '" + path + "'");
    std::string layer, text;
    std::size_t start = 0;
    while (start < listing.size()) {
        std::size_t end = listing.find('\n', start);
        if (end == std::string::npos) end = listing.size();
        const std::string line = listing.substr(start, end - start);
        start = end + 1;
        auto field = [&line](const std::string& name, std::string& value) {
            const std::string prefix = "  " + name + " (String) = ";
            if (line.rfind(prefix, 0) != 0) return false;
            value = line.substr(prefix.size());
            return true;
        };
        if (line.rfind("OGRFeature(", 0) == 0) {
            layer.clear();
            text.clear();
            ++result.features;
        } else if (field("Layer", layer) || field("Text", text)) {
        } else if (line.rfind("  LINESTRING", 0) == 0) {
            result.counts["LINE " + layer] += 1;
        } else if (line.rfind("  POINT", 0) == 0) {
            result.counts[(text.empty() ? "POINT " : "TEXT ") + layer] += 1;
            if (!text.empty()) result.lastText[layer] = text;
        }
    }
    return result;
}

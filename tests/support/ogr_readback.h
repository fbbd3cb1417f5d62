// Reads a written file back with GDAL's command-line tools (gdal-bin), an
// independent reader of DXF, GeoTIFF and the GIS formats.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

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

// One feature of a layer of lines with the GIS contours' fields.
struct OgrLine {
    double level = 0;
    int highlight = -1;
    std::vector<std::pair<double, double>> points;
};

// The features of the first layer of `path` as `ogr2ogr` converts them to
// GeoJSON (one feature a line), in the order the file gives them.
inline std::vector<OgrLine> ReadLinesWithOgr(const std::string& path) {
    std::vector<OgrLine> lines;
    const std::string json = CommandOutput("ogr2ogr -f GeoJSON /vsistdout/ '" + path + "'");
    std::size_t start = 0;
    while (start < json.size()) {
        std::size_t end = json.find('\n', start);
        if (end == std::string::npos) end = json.size();
        const std::string line = json.substr(start, end - start);
        start = end + 1;
        if (line.find("\"type\": \"Feature\"") == std::string::npos) continue;
        OgrLine feature;
        const auto number = [&line](const char* key) {
            const std::size_t at = line.find(key);
            return at == std::string::npos ? -1.0 : std::strtod(line.c_str() + at + std::strlen(key), nullptr);
        };
        feature.level = number("\"level\": ");
        feature.highlight = int(number("\"highlight\": "));
        const std::size_t coordinates = line.find("\"coordinates\": [");
        if (coordinates != std::string::npos) {
            const char* p = line.c_str() + coordinates + std::strlen("\"coordinates\": [");
            while (const char* open = std::strchr(p, '[')) {
                char* after = nullptr;
                const double x = std::strtod(open + 1, &after);
                const double y = std::strtod(std::strchr(after, ',') + 1, &after);
                feature.points.emplace_back(x, y);
                p = after;
            }
        }
        lines.push_back(std::move(feature));
    }
    return lines;
}

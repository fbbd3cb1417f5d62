/*
 * Turns a tile plan into JSON text and reads it back, so that a tile run works from the very
 * numbers the planning run held. The reader is no general JSON parser: it searches the text for
 * each key the writer puts out, so the order of keys is free but their spelling must agree in both
 * functions. Numbers must survive the trip bit for bit, because the tile run compares them with ==
 * against its own.
 */
#include "batch/tile_plan.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace batch {

namespace {

constexpr const char* Format = "tessoral-tile-plan";

// Numbers that read back exactly: 17 digits for doubles, 9 for floats.
std::string Number(double value, int digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

std::string Lines(const std::vector<float>& lines) {
    std::string text = "[";
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // A line break comes before every eighth value: k = 8, 16 and so on. ReadLines skips it
        // like a space.
        if (k > 0) text += k % 8 == 0 ? ",\n    " : ", ";
        text += Number(lines[k], 9);
    }
    return text + "]";
}

// The value after "key": in `text`, or null.
const char* ValueOf(const std::string& text, const char* key) {
    // The quotes and the colon belong to the search, so a key matches only as a whole name with
    // the colon right behind it.
    const std::string quoted = std::string("\"") + key + "\":";
    const std::size_t at = text.find(quoted);
    if (at == std::string::npos) return nullptr;
    // Points into `text` itself, so it holds only while that string lives unchanged.
    const char* value = text.c_str() + at + quoted.size();
    while (*value == ' ' || *value == '\n') ++value;
    return value;
}

bool ReadNumber(const std::string& text, const char* key, double& number) {
    const char* value = ValueOf(text, key);
    if (value == nullptr) return false;
    char* end = nullptr;
    number = std::strtod(value, &end);
    // Fails when no digits were read, and on overflow, infinity or NaN. What follows the number is
    // not looked at.
    return end != value && std::isfinite(number);
}

template <class T>
bool Read(const std::string& text, const char* key, T& into) {
    double number = 0;
    if (!ReadNumber(text, key, number)) return false;
    // A whole-number field drops any fraction: 3.7 read into a long gives 3.
    into = T(number);
    return true;
}

bool ReadLines(const std::string& text, const char* key, std::vector<float>& lines) {
    const char* value = ValueOf(text, key);
    if (value == nullptr || *value != '[') return false;
    ++value;
    lines.clear();
    for (;;) {
        while (*value == ' ' || *value == '\n' || *value == ',') ++value;
        // A grid needs two lines a side, so "[]" and "[5]" are refused.
        if (*value == ']') return lines.size() >= 2;
        char* end = nullptr;
        const double line = std::strtod(value, &end);
        // Text that ends before the "]" stops here too, since strtod then consumes nothing.
        if (end == value || !std::isfinite(line)) return false;
        lines.push_back(float(line));
        value = end;
    }
}

}  // namespace

std::string TilePointsPath(const std::string& plan, int i, int j) {
    return plan + "." + std::to_string(i) + "_" + std::to_string(j) + ".points";
}

std::string TilePlanText(const TilePlan& p) {
    std::string t = "{\n";
    t += std::string("  \"format\": \"") + Format + "\",\n";
    t += "  \"points\": " + std::to_string(p.points) + ",\n";
    t += "  \"sample\": " + std::to_string(p.sample) + ",\n";
    t += "  \"x_origin\": " + Number(p.xOrigin, 17) + ",\n";
    t += "  \"y_origin\": " + Number(p.yOrigin, 17) + ",\n";
    t += "  \"z_adjust\": " + Number(p.zAdjust, 9) + ",\n";
    t += "  \"x_min\": " + Number(p.xMin, 9) + ",\n";
    t += "  \"x_max\": " + Number(p.xMax, 9) + ",\n";
    t += "  \"y_min\": " + Number(p.yMin, 9) + ",\n";
    t += "  \"y_max\": " + Number(p.yMax, 9) + ",\n";
    t += "  \"z_min\": " + Number(p.zMin, 9) + ",\n";
    t += "  \"z_max\": " + Number(p.zMax, 9) + ",\n";
    t += "  \"distance_cutoff_squared\": " + Number(p.distanceCutoff2, 9) + ",\n";
    t += "  \"tiles_x\": " + std::to_string(p.tilesX) + ",\n";
    t += "  \"tiles_y\": " + std::to_string(p.tilesY) + ",\n";
    t += "  \"nx\": " + std::to_string(p.xLines.size()) + ",\n";
    t += "  \"ny\": " + std::to_string(p.yLines.size()) + ",\n";
    t += "  \"x_lines\": " + Lines(p.xLines) + ",\n";
    t += "  \"y_lines\": " + Lines(p.yLines) + "\n}\n";
    return t;
}

bool ParseTilePlan(const std::string& text, TilePlan& p) {
    const char* format = ValueOf(text, "format");
    // The 20 characters include both quotes, so a longer format name does not pass.
    if (format == nullptr || std::strncmp(format, "\"tessoral-tile-plan\"", 20) != 0) return false;
    long nx = 0, ny = 0;
    // Reading stops at the first failure, which leaves `p` partly filled. The counts catch a list
    // that lost or gained lines, and the sample must be at least 1 because the tile run divides by
    // it.
    return Read(text, "points", p.points) && Read(text, "sample", p.sample) && Read(text, "x_origin", p.xOrigin) &&
           Read(text, "y_origin", p.yOrigin) && Read(text, "z_adjust", p.zAdjust) && Read(text, "x_min", p.xMin) &&
           Read(text, "x_max", p.xMax) && Read(text, "y_min", p.yMin) && Read(text, "y_max", p.yMax) &&
           Read(text, "z_min", p.zMin) && Read(text, "z_max", p.zMax) &&
           Read(text, "distance_cutoff_squared", p.distanceCutoff2) && Read(text, "tiles_x", p.tilesX) &&
           Read(text, "tiles_y", p.tilesY) && Read(text, "nx", nx) && Read(text, "ny", ny) &&
           ReadLines(text, "x_lines", p.xLines) && ReadLines(text, "y_lines", p.yLines) &&
           long(p.xLines.size()) == nx && long(p.yLines.size()) == ny && p.sample >= 1;
}

}  // namespace batch

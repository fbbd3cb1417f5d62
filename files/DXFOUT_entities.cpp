// The DXF entities and the level layer names.
#include <string>

#include "files/DXFOUT.h"
#include "files/DXFOUT_state.h"
#include "model/SCATDATA.h"
#include "model/number_format.h"

namespace dxf {

namespace {

void AppendValue(std::string& out, const char* groupCode, double value) {
    out += groupCode;
    AppendScientific(out, value);
    out += "\r\n";
}

void AppendXY(std::string& out, const char* xCode, const char* yCode, float x, float y) {
    AppendValue(out, xCode, double(x) + xNormalization);
    AppendValue(out, yCode, double(y) + yNormalization);
}

// A label on one value line: a point's comment may hold line breaks, which
// would end the value early and shift every group after it.
void AppendOneLine(std::string& out, const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\r' && c[1] == '\n') ++c;
        out += (*c == '\r' || *c == '\n') ? ' ' : *c;
    }
}

}  // namespace

void AppendLine(std::string& out, const std::string& layer, float x1, float y1, float z1, float x2, float y2,
                float z2) {
    out += "  0\r\nLINE\r\n  8\r\n";
    out += layer;
    out += "\r\n";
    AppendXY(out, " 10\r\n", " 20\r\n", x1, y1);
    AppendValue(out, " 30\r\n", z1);
    AppendXY(out, " 11\r\n", " 21\r\n", x2, y2);
    AppendValue(out, " 31\r\n", z2);
}

void AppendPoint(std::string& out, float x, float y, float z) {
    out += "  0\r\nPOINT\r\n  8\r\nSCATDATA\r\n";
    AppendXY(out, " 10\r\n", " 20\r\n", x, y);
    AppendValue(out, " 30 \r\n", z);
}

void AppendText(std::string& out, float x, float y, float z, float height, const char* label) {
    out += "  0\r\nTEXT\r\n  8\r\nSCATDATA\r\n";
    AppendXY(out, " 10\r\n", " 20\r\n", x, y);
    AppendValue(out, " 30\r\n", z);
    AppendValue(out, " 40\r\n", height);
    out += "  1\r\n";
    AppendOneLine(out, label);
    out += "\r\n";
}

}  // namespace dxf

std::string LevelLayerSuffix(float level) {
    std::string text = FormatScientific(level);
    const std::size_t unitExponent = text.find("e+00");
    if (unitExponent != std::string::npos) text.erase(unitExponent);
    auto replaceFirst = [&text](char from, char to) {
        const std::size_t at = text.find(from);
        if (at != std::string::npos) text[at] = to;
    };
    replaceFirst('.', '_');
    replaceFirst('-', 'm');
    replaceFirst('-', 'm');
    replaceFirst('+', '_');
    return text;
}

// The DXF entities and the level layer names.
#include <cstring>
#include <string>
#include <string_view>

#include "files/DXFOUT.h"
#include "files/DXFOUT_state.h"
#include "model/SCATDATA.h"
#include "model/number_format.h"

namespace dxf {

using namespace std::string_view_literals;

namespace {

// An entity's lines gathered on the stack and appended in one piece (or in
// more, should a piece not fit).
class Lines {
public:
    explicit Lines(std::string& out) : out(out) {}
    ~Lines() { out.append(text, std::size_t(end - text)); }
    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;

    void Put(std::string_view piece) {
        if (piece.size() > std::size_t(text + sizeof text - end)) {  // beyond the room: what is gathered goes first
            out.append(text, std::size_t(end - text));
            end = text;
            if (piece.size() > sizeof text) {
                out.append(piece);
                return;
            }
        }
        std::memcpy(end, piece.data(), piece.size());
        end += piece.size();
    }
    // The group code line (with its line end), then the value line.
    void Group(std::string_view groupCode, const Number& value) {
        Put(groupCode);
        Put(value.View());
        Put("\r\n"sv);
    }

private:
    std::string& out;
    char text[768];
    char* end = text;
};

// A label on one value line: a point's comment may hold line breaks, which
// would end the value early and shift every group after it.
void AppendOneLine(std::string& out, const char* text) {
    const std::size_t plain = std::strcspn(text, "\r\n");
    out.append(text, plain);
    for (const char* c = text + plain; *c != '\0'; ++c) {
        if (*c == '\r' && c[1] == '\n') ++c;
        out += (*c == '\r' || *c == '\n') ? ' ' : *c;
    }
}

}  // namespace

void SetX(Number& n, float x) { n.Set(double(x) + xNormalization); }
void SetY(Number& n, float y) { n.Set(double(y) + yNormalization); }

void AppendLine(std::string& out, const std::string& layer, const Number& x1, const Number& y1, const Number& z1,
                const Number& x2, const Number& y2, const Number& z2) {
    Lines lines(out);
    lines.Put("  0\r\nLINE\r\n  8\r\n"sv);
    lines.Put(layer);
    lines.Put("\r\n"sv);
    lines.Group(" 10\r\n"sv, x1);
    lines.Group(" 20\r\n"sv, y1);
    lines.Group(" 30\r\n"sv, z1);
    lines.Group(" 11\r\n"sv, x2);
    lines.Group(" 21\r\n"sv, y2);
    lines.Group(" 31\r\n"sv, z2);
}

void AppendPoint(std::string& out, const Number& x, const Number& y, const Number& z) {
    Lines lines(out);
    lines.Put("  0\r\nPOINT\r\n  8\r\nSCATDATA\r\n"sv);
    lines.Group(" 10\r\n"sv, x);
    lines.Group(" 20\r\n"sv, y);
    lines.Group(" 30 \r\n"sv, z);
}

void AppendText(std::string& out, const Number& x, const Number& y, const Number& z, const Number& height,
                const char* label) {
    {
        Lines lines(out);
        lines.Put("  0\r\nTEXT\r\n  8\r\nSCATDATA\r\n"sv);
        lines.Group(" 10\r\n"sv, x);
        lines.Group(" 20\r\n"sv, y);
        lines.Group(" 30\r\n"sv, z);
        lines.Group(" 40\r\n"sv, height);
        lines.Put("  1\r\n"sv);
    }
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

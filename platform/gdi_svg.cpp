// The SVG writer.  It follows the recording as a context would: the mapping
// calls change the transform of the group the next drawing goes into, pens
// and brushes the attributes, and the MoveTo / LineTo calls made with one pen
// become the commands of one path, in their order.  Pen widths and the text size are device sizes, so they are
// written divided by the scale of the transform in force.
#include "platform/gdi_svg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/gdi_device.h"
#include "platform/isotropic_mapping.h"
#include "platform/utf8.h"

namespace {

std::string Number(double value) {
    if (std::fabs(value) < 1e-9) value = 0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 8);
    return std::string(buffer, result.ptr);
}

std::string Colour(COLORREF colour) {
    static const char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (int value : {GetRValue(colour), GetGValue(colour), GetBValue(colour)}) {
        text += digits[value >> 4];
        text += digits[value & 15];
    }
    return text;
}

// Text as XML character data: UTF-8 (bytes of another encoding are taken
// as Latin-1), markup characters escaped, control characters dropped.
std::string Escaped(const std::string& text) {
    const bool utf8 = ValidUtf8(text);
    std::string out;
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20) continue;
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            if (c < 0x80 || utf8) {
                out += ch;
            } else {
                out += char(0xC0 | (c >> 6));
                out += char(0x80 | (c & 0x3F));
            }
        }
    }
    return out;
}

class SvgWriter {
public:
    SvgWriter(const SvgFrame& frame) : frame(frame) {
        if (frame.fitWindow) {
            mapMode = MM_ISOTROPIC;
            mapping.viewportExtentX = std::max(1, int(std::lround(frame.width)));
            mapping.viewportExtentY = std::max(1, int(std::lround(frame.height)));
        }
        const std::string unit = frame.millimetres ? "mm" : "";
        const double scale = frame.millimetres ? 0.01 : 1;
        out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Number(frame.width * scale) +
               unit + "\" height=\"" + Number(frame.height * scale) + unit + "\" viewBox=\"0 0 " + Number(frame.width) +
               " " + Number(frame.height) + "\">\n";
    }

    std::string Finish() {
        EndPath();
        CloseGroups();
        out += "</svg>\n";
        return std::move(out);
    }

    void Play(const MetafileCall& call) {
        switch (call.kind) {
        case MetafileCall::Kind::SetMapMode:
            if (call.a == MM_TEXT || call.a == MM_ISOTROPIC) MappingChanged([&] { mapMode = call.a; });
            break;
        case MetafileCall::Kind::SetWindowExt:
            if (call.a != 0 && call.b != 0)
                MappingChanged([&] { mapping.windowExtentX = call.a, mapping.windowExtentY = call.b; });
            break;
        case MetafileCall::Kind::SetWindowOrg:
            MappingChanged([&] { mapping.windowOriginX = call.a, mapping.windowOriginY = call.b; });
            break;
        case MetafileCall::Kind::SetViewportExt:
            if (call.a != 0 && call.b != 0)
                MappingChanged([&] { mapping.viewportExtentX = call.a, mapping.viewportExtentY = call.b; });
            break;
        case MetafileCall::Kind::SetViewportOrg:
            MappingChanged([&] { mapping.viewportOriginX = call.a, mapping.viewportOriginY = call.b; });
            break;
        case MetafileCall::Kind::SelectPen:
            EndPath();
            penStyle = call.a;
            penWidth = call.b;
            penColour = call.colour;
            break;
        case MetafileCall::Kind::SelectBrush: brushColour = call.colour; break;
        case MetafileCall::Kind::MoveTo:
            x = call.a;
            y = call.b;
            break;
        case MetafileCall::Kind::LineTo:
            if (call.a == x && call.b == y) break;  // a line to its start draws nothing
            if (path.empty() || x != pathX || y != pathY) path += "M" + Number(x) + " " + Number(y);
            path += "L" + Number(call.a) + " " + Number(call.b);
            x = pathX = call.a;
            y = pathY = call.b;
            break;
        case MetafileCall::Kind::Polygon: {
            EndPath();
            OpenGroups();
            std::string points;
            for (const POINT& point : call.points)
                points += (points.empty() ? "" : " ") + Number(point.x) + "," + Number(point.y);
            out += "<polygon points=\"" + points + "\" fill=\"" + Colour(brushColour) + "\"" + Stroke() + "/>\n";
            break;
        }
        case MetafileCall::Kind::SetTextAlign: align = UINT(call.a); break;
        case MetafileCall::Kind::SetTextHeight: textHeight = call.a; break;
        case MetafileCall::Kind::TextOut: {
            if (call.text.empty()) break;
            EndPath();
            OpenGroups();
            // The point is the corner of the text's box that the alignment
            // names; dy moves the baseline below a top point or above a bottom
            // one by the font's ascent or descent (DejaVu Sans), which every
            // renderer follows, unlike the baseline properties.
            out += "<text x=\"" + Number(call.a) + "\" y=\"" + Number(call.b) + "\"" + Font() + " text-anchor=\"" +
                   ((align & TA_RIGHT) ? "end" : "start") + "\" dy=\"" +
                   ((align & TA_BOTTOM) ? "-" + Number(FontDescentEm) : Number(FontAscentEm)) + "em\">" +
                   Escaped(call.text) + "</text>\n";
            break;
        }
        case MetafileCall::Kind::RotatedTextOut: {
            if (call.text.empty()) break;
            EndPath();
            OpenGroups();
            // Centred on the point: the baseline lies half the font's ascent
            // less its descent below it.  The turn is counter-clockwise as
            // shown, so against the transform's own sense when it mirrors.
            const bool mirrored = ScaleX() * ScaleYValue() < 0;
            const double degrees = (mirrored ? 1 : -1) * call.c / 10.0;
            out += "<text x=\"" + Number(call.a) + "\" y=\"" + Number(call.b) + "\"" + Font() +
                   " text-anchor=\"middle\" dy=\"" + Number((FontAscentEm - FontDescentEm) / 2) +
                   "em\" transform=\"rotate(" + Number(degrees) + " " + Number(call.a) + " " + Number(call.b) + ")\">" +
                   Escaped(call.text) + "</text>\n";
            break;
        }
        case MetafileCall::Kind::FillRect: {
            EndPath();
            OpenGroups();
            const int left = std::min(call.a, call.c), right = std::max(call.a, call.c);
            const int top = std::min(call.b, call.d), bottom = std::max(call.b, call.d);
            if (right > left && bottom > top)
                out += "<rect x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" + Number(right - left) +
                       "\" height=\"" + Number(bottom - top) + "\" fill=\"" + Colour(call.colour) + "\"/>\n";
            break;
        }
        case MetafileCall::Kind::SelectClipRgn:
            EndPath();
            CloseGroups();
            clipped = call.clipped;
            clip = RECT{std::int16_t(call.a), std::int16_t(call.b), std::int16_t(call.c), std::int16_t(call.d)};
            break;
        }
    }

private:
    template <typename Change>
    void MappingChanged(Change change) {
        EndPath();
        change();
        if (transformOpen) {
            out += "</g>\n";
            transformOpen = false;
        }
    }

    double ScaleX() const { return mapMode == MM_ISOTROPIC ? mapping.ScaleX() : 1.0; }
    double ScaleYValue() const { return mapMode == MM_ISOTROPIC ? mapping.ScaleY() : 1.0; }
    double Scale() const {
        const double s = std::fabs(ScaleX());
        return s > 0 ? s : 1.0;
    }

    // The font attributes of a text.  The size is the device's (a screen's
    // pixels in the frame), or a height in logical units set by the recording.
    std::string Font() const {
        const double size = textHeight > 0 ? textHeight / FontLineEm : DefaultFontPixels * frame.pixel / Scale();
        return " font-family=\"DejaVu Sans, sans-serif\" font-size=\"" + Number(size) + "\" fill=\"#000000\"";
    }

    void OpenGroups() {
        if (clipped && !clipOpen) {
            const std::string id = "clip" + std::to_string(++clipCount);
            out += "<clipPath id=\"" + id + "\"><rect x=\"" + Number(clip.left) + "\" y=\"" + Number(clip.top) +
                   "\" width=\"" + Number(clip.right - clip.left) + "\" height=\"" + Number(clip.bottom - clip.top) +
                   "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
            clipOpen = true;
        }
        if (!transformOpen) {
            const double sx = ScaleX(), sy = ScaleYValue();
            const double ox = mapMode == MM_ISOTROPIC ? mapping.viewportOriginX - mapping.windowOriginX * sx
                                                      : mapping.viewportOriginX - mapping.windowOriginX;
            const double oy = mapMode == MM_ISOTROPIC ? mapping.viewportOriginY - mapping.windowOriginY * sy
                                                      : mapping.viewportOriginY - mapping.windowOriginY;
            out += "<g transform=\"matrix(" + Number(sx) + " 0 0 " + Number(sy) + " " + Number(ox) + " " + Number(oy) +
                   ")\" stroke-linejoin=\"miter\">\n";
            transformOpen = true;
        }
    }

    void CloseGroups() {
        if (transformOpen) out += "</g>\n";
        if (clipOpen) out += "</g>\n";
        transformOpen = clipOpen = false;
    }

    // Widths are device sizes written in logical units: a width-0 pen is one
    // pixel of the picture, a wider pen its scaled width but never less.
    // (Non-scaling strokes would keep hairlines at one screen pixel when a
    // viewer zooms, but renderers that ignore them, as common image viewers
    // do, would then draw them a fraction of a pixel wide.)
    std::string Stroke() const {
        std::string text = " stroke=\"" + Colour(penColour) + "\"";
        const double scale = Scale();
        const double device = penWidth == 0 ? frame.pixel : std::max(frame.pixel, penWidth * scale);
        text += " stroke-width=\"" + Number(device / scale) + "\"";
        if (penStyle == PS_DOT)
            text +=
                " stroke-dasharray=\"" + Number(3 * frame.pixel / scale) + " " + Number(3 * frame.pixel / scale) + "\"";
        return text;
    }

    void EndPath() {
        if (path.empty()) return;
        OpenGroups();
        out += "<path d=\"" + path + "\" fill=\"none\"" + Stroke() + "/>\n";
        path.clear();
    }

    SvgFrame frame;
    std::string out;
    int mapMode = MM_TEXT;
    IsotropicMapping mapping;
    bool transformOpen = false;
    bool clipOpen = false;
    bool clipped = false;
    RECT clip;
    int clipCount = 0;
    int penStyle = PS_SOLID, penWidth = 0;
    COLORREF penColour = RGB(0, 0, 0);
    COLORREF brushColour = RGB(255, 255, 255);
    UINT align = 0;
    int textHeight = 0;  // logical units; 0: the device's default size
    int x = 0, y = 0;
    std::string path;          // the lines drawn since the pen or the group last changed
    int pathX = 0, pathY = 0;  // where the path's last line ended
};

}  // namespace

std::string MetafileToSvg(const MetafileRecording& recording, const SvgFrame& frame) {
    SvgWriter writer(frame);
    for (const MetafileCall& call : recording.calls) writer.Play(call);
    return writer.Finish();
}

void FitIntoSquare(int wx, int wy, double side, double& width, double& height) {
    const double ax = std::abs(wx), ay = std::abs(wy);
    const double longer = std::max(ax, ay);
    if (longer <= 0) {
        width = height = side;
        return;
    }
    width = side * ax / longer;
    height = side * ay / longer;
}

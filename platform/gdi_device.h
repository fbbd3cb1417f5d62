// The drawing device behind a device context: a surface that draws
// primitives already mapped to device units.
//
// The context (platform/gdi.h) does the mapping, the pen widths and the
// current position; a device only draws segments, polygons, text at a point
// with an alignment, filled rectangles, and keeps a clip rectangle.  The Qt
// backend's devices rasterise (window image, PNG, printer page, PDF); the
// recorder (platform/gdi_device_recorder.h) keeps the primitives for tests.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi.h"

struct DevicePoint {
    double x = 0;
    double y = 0;
    bool operator==(const DevicePoint&) const = default;
};

struct DeviceRect {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const DeviceRect&) const = default;
};

struct DevicePen {
    bool dotted = false;
    double width = 1;       // device units, at least 1
    bool hairline = false;  // width 0: the thinnest line the device draws
    COLORREF colour = RGB(0, 0, 0);
    bool operator==(const DevicePen&) const = default;
};

// The size of the default font, in device units of a screen (pixels at 96
// per inch).  Every surface shows text at this size in its own terms: a
// screen and a PNG in pixels, a printer or PDF at the same point size.
constexpr double DefaultFontPixels = 13.0;
constexpr double ScreenUnitsPerInch = 96.0;
// The font's ascent and descent in ems (DejaVu Sans): a line of text is
// their sum.
constexpr double FontAscentEm = 0.928;
constexpr double FontDescentEm = 0.236;
constexpr double FontLineEm = FontAscentEm + FontDescentEm;

// Takes a document's bytes as a device produces them; false once they could
// not be kept (the device's document then fails).
using DocumentSink = std::function<bool(const char* data, std::size_t size)>;

class DrawingDevice {
public:
    virtual ~DrawingDevice() = default;

    // Size of the surface in device units, and its resolution.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual int UnitsPerInch() const { return int(ScreenUnitsPerInch); }

    virtual void Segment(DevicePoint from, DevicePoint to, const DevicePen& pen) = 0;
    // Connected segments of one pen through count points; by default one
    // Segment per pair.  Contexts hand over runs of LineTo this way.
    virtual void Polyline(const DevicePoint* points, std::size_t count, const DevicePen& pen) {
        for (std::size_t k = 1; k < count; ++k) Segment(points[k - 1], points[k], pen);
    }
    virtual void Polygon(const std::vector<DevicePoint>& points, const DevicePen& pen, COLORREF fill) = 0;
    // align: TA_* of platform/gdi.h, the point being that corner of the text's
    // box; size: the font's em in device units.
    virtual void Text(DevicePoint at, const std::string& text, UINT align, double size) = 0;
    // Text centred on `centre`, its baseline turned `degrees` counter-clockwise
    // as the surface shows it (device y growing downwards); size as Text's.
    virtual void RotatedText(DevicePoint centre, const std::string& text, double degrees, double size) = 0;
    virtual void FillRectangle(const DeviceRect& area, COLORREF colour) = 0;
    // Limits drawing to area; nullptr lifts the limit.
    virtual void Clip(const DeviceRect* area) = 0;
    // Everything drawn so far reaches the surface (devices may batch segments).
    virtual void Flush() {}

    // Print jobs; false when the surface failed.  Surfaces without pages
    // accept them and do nothing.
    virtual bool StartDocument(const std::string&) { return true; }
    virtual bool EndPage() { return true; }
    virtual bool EndDocument() { return true; }
    // The file the device writes, empty for none.
    virtual std::string OutputFile() const { return {}; }
    // A device that writes a file hands its bytes to `sink` rather than
    // opening the file itself; given before StartDocument.  False when the
    // device cannot (it has no file, or writes it by other means).
    virtual bool SendDocumentTo(DocumentSink) { return false; }
};

// The size (em, device units) of the default font on a device.
inline double DefaultFontSize(const DrawingDevice& device) {
    return DefaultFontPixels * device.UnitsPerInch() / ScreenUnitsPerInch;
}

// A context drawing on `device`, in the default state (MM_TEXT, black pen,
// white brush, alignment 0).  With `owned` the context deletes the device
// with itself (DeleteDC); otherwise the device outlives the context.
HDC CreateDeviceContext(DrawingDevice* device, bool owned);
// The device a context draws on (nullptr for a metafile context).
DrawingDevice* ContextDevice(HDC dc);

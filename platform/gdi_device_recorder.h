// A drawing device that keeps the primitives it is given, in device units:
// the headless backend's window and printer pages, and what tests inspect.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi_device.h"

class RecordingDevice : public DrawingDevice {
public:
    struct Primitive {
        enum class Kind { Segment, Polygon, Text, RotatedText, Fill, Clip, Unclip };
        Kind kind = Kind::Segment;
        std::vector<DevicePoint> points;  // segment: from, to; polygon: its corners
        DevicePen pen;                    // segment, polygon
        COLORREF colour = 0;              // polygon fill, rectangle fill
        DeviceRect area;                  // fill, clip
        std::string text;                 // text, at points[0] (rotated text: its centre)
        UINT align = 0;                   // text
        double size = 0;                  // text: the font's em in device units
        double degrees = 0;               // rotated text: counter-clockwise
    };

    RecordingDevice(int width, int height, int unitsPerInch = 96)
        : width(width), height(height), unitsPerInch(unitsPerInch) {}

    std::vector<Primitive> primitives;
    std::vector<std::string> documents;  // names of the print jobs started
    int pagesEnded = 0;
    int documentsEnded = 0;
    bool failDocuments = false;  // EndDocument reports a failure (a file that cannot be written)
    std::string outputFile;

    int Width() const override { return width; }
    int Height() const override { return height; }
    int UnitsPerInch() const override { return unitsPerInch; }
    void Resize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
    }

    void Segment(DevicePoint from, DevicePoint to, const DevicePen& pen) override;
    void Polygon(const std::vector<DevicePoint>& points, const DevicePen& pen, COLORREF fill) override;
    void Text(DevicePoint at, const std::string& text, UINT align, double size) override;
    void RotatedText(DevicePoint centre, const std::string& text, double degrees, double size) override;
    void FillRectangle(const DeviceRect& area, COLORREF colour) override;
    void Clip(const DeviceRect* area) override;
    bool StartDocument(const std::string& name) override;
    bool EndPage() override;
    bool EndDocument() override;
    std::string OutputFile() const override { return outputFile; }

    // Bounds of everything drawn (segments, polygons, text points; not fills).
    bool DrawnBounds(DeviceRect& bounds) const;

private:
    int width, height, unitsPerInch;
};

/*
 * Appends one Primitive to a list for each drawing call, in calling order, so the list can be read
 * back or redrawn later. Points, pens and colours are stored as they arrive, with no clipping or
 * mapping. Document and page calls add no primitive; they only keep names and counts. DrawnBounds
 * reads the finished list. None of these methods empties it, so it grows until its owner clears
 * it.
 */
#include "platform/gdi_device_recorder.h"

#include <algorithm>

void RecordingDevice::Segment(DevicePoint from, DevicePoint to, const DevicePen& pen) {
    Primitive primitive;
    primitive.kind = Primitive::Kind::Segment;
    primitive.points = {from, to};
    primitive.pen = pen;
    primitives.push_back(std::move(primitive));
}

void RecordingDevice::Polygon(const std::vector<DevicePoint>& points, const DevicePen& pen, COLORREF fill) {
    Primitive primitive;
    primitive.kind = Primitive::Kind::Polygon;
    primitive.points = points;
    primitive.pen = pen;
    primitive.colour = fill;
    primitives.push_back(std::move(primitive));
}

void RecordingDevice::Text(DevicePoint at, const std::string& text, UINT align, double size) {
    Primitive primitive;
    primitive.kind = Primitive::Kind::Text;
    primitive.points = {at};
    primitive.text = text;
    primitive.align = align;
    primitive.size = size;
    primitives.push_back(std::move(primitive));
}

void RecordingDevice::RotatedText(DevicePoint centre, const std::string& text, double degrees, double size) {
    Primitive primitive;
    primitive.kind = Primitive::Kind::RotatedText;
    primitive.points = {centre};
    primitive.text = text;
    primitive.size = size;
    primitive.degrees = degrees;
    primitives.push_back(std::move(primitive));
}

void RecordingDevice::FillRectangle(const DeviceRect& area, COLORREF colour) {
    Primitive primitive;
    primitive.kind = Primitive::Kind::Fill;
    primitive.area = area;
    primitive.colour = colour;
    primitives.push_back(std::move(primitive));
}

void RecordingDevice::Clip(const DeviceRect* area) {
    Primitive primitive;
    // A null area asks for the clip to be lifted; it is kept as an Unclip primitive whose area
    // stays at its default.
    primitive.kind = area ? Primitive::Kind::Clip : Primitive::Kind::Unclip;
    // Copied by value, because the pointer may not outlive the call: SelectClipRgn passes the
    // address of a local.
    if (area) primitive.area = *area;
    primitives.push_back(std::move(primitive));
}

bool RecordingDevice::StartDocument(const std::string& name) {
    documents.push_back(name);
    return true;
}

bool RecordingDevice::EndPage() {
    ++pagesEnded;
    return true;
}

bool RecordingDevice::EndDocument() {
    ++documentsEnded;
    // The count above rises even when this returns false, so documentsEnded counts attempts, not
    // successes.
    return !failDocuments;
}

// Returns false and leaves bounds untouched when no point was drawn. A single segment from (10,
// 40) to (30, 5) gives left 10, top 5, right 30, bottom 40. Pen widths and the extent of the
// letters are not added.
bool RecordingDevice::DrawnBounds(DeviceRect& bounds) const {
    bool any = false;
    for (const Primitive& primitive : primitives) {
        if (primitive.kind == Primitive::Kind::Fill || primitive.kind == Primitive::Kind::Clip ||
            primitive.kind == Primitive::Kind::Unclip)
            continue;
        for (const DevicePoint& point : primitive.points) {
            // The first point replaces whatever the caller had in bounds, so old contents cannot
            // widen the result.
            if (!any) bounds = DeviceRect{point.x, point.y, point.x, point.y};
            bounds.left = std::min(bounds.left, point.x);
            bounds.top = std::min(bounds.top, point.y);
            bounds.right = std::max(bounds.right, point.x);
            bounds.bottom = std::max(bounds.bottom, point.y);
            any = true;
        }
    }
    return any;
}

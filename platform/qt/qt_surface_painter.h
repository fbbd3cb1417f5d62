// The drawing device on a QPainter, shared by the image, PDF and printer
// surfaces.  Connected segments of one pen are gathered into a polyline and
// drawn together, which is what keeps replaying thousands of contour points
// near the cost of bare polyline drawing.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <string>

#include "platform/gdi_device.h"

class PainterDevice : public DrawingDevice {
public:
    void Segment(DevicePoint from, DevicePoint to, const DevicePen& pen) override;
    void Polyline(const DevicePoint* points, std::size_t count, const DevicePen& pen) override;
    void Polygon(const std::vector<DevicePoint>& points, const DevicePen& pen, COLORREF fill) override;
    void Text(DevicePoint at, const std::string& text, UINT align) override;
    void FillRectangle(const DeviceRect& area, COLORREF colour) override;
    void Clip(const DeviceRect* area) override;
    void Flush() override;

protected:
    // Starts drawing on `painter` (already begun on its surface).
    void Attach(QPainter* painter);
    // Draws what is pending and lets go of the painter.
    void Detach();
    bool Attached() const { return painter != nullptr; }
    // Width-0 pens: true draws them one image pixel wide (screens, PNG);
    // false one device unit (pages, whose units are printer dots).
    bool cosmeticHairlines = true;

private:
    QPen PenOf(const DevicePen& pen) const;
    // The Qt pen of the last device pen drawn with, kept while it stays the same.
    const QPen& CachedPen(const DevicePen& pen);
    DevicePen cachedDevicePen;
    QPen cachedPen;
    bool cachedPenValid = false;
    QPainter* painter = nullptr;
    QFont font;
    QPolygonF pending;
    DevicePen pendingPen;
    double pendingEndX = 0, pendingEndY = 0;  // the last point of `pending`
};

QColor ColourOf(COLORREF colour);
QString TextOf(const std::string& text);  // UTF-8, or Latin-1 when it is not valid UTF-8

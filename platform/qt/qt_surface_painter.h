// The drawing device on a QPainter, shared by the image, PDF and printer
// surfaces.  Connected segments of one pen are gathered into a polyline and
// drawn together, which is what keeps replaying thousands of contour points
// near the cost of bare polyline drawing.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <string>
#include <vector>

#include "platform/gdi_device.h"

class PainterDevice : public DrawingDevice {
public:
    void Segment(DevicePoint from, DevicePoint to, const DevicePen& pen) override;
    void Polyline(const DevicePoint* points, std::size_t count, const DevicePen& pen) override;
    void Polygon(const std::vector<DevicePoint>& points, const DevicePen& pen, COLORREF fill) override;
    void Text(DevicePoint at, const std::string& text, UINT align, double size) override;
    void RotatedText(DevicePoint centre, const std::string& text, double degrees, double size) override;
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
    // Sets the painter's pen unless it is the one set last.
    void UsePen(const DevicePen& pen);
    // The font at `size` (em, device units) on the painter.
    void UseFontSize(double size);
    QPainter* painter = nullptr;
    QFont font;
    QPolygonF pending;
    DevicePen pendingPen;
    DevicePoint pendingEnd;  // the last point of the pending polyline
    // What the painter has set, so that runs of polygons of one pen and one
    // fill set them once.  Only polygons use the brush.
    bool penKnown = false;
    DevicePen painterPen;
    bool brushKnown = false;
    COLORREF painterFill = 0;
    std::vector<QPointF> polygon;  // reused by every polygon
};

QColor ColourOf(COLORREF colour);
QString TextOf(const std::string& text);  // UTF-8, or Latin-1 when it is not valid UTF-8
